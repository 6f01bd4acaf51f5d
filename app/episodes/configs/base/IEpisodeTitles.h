/*
 * Gives the text key of an episode's title rather than the text itself.
 */
#pragma once

#include "app/texts/TextKey.h"

namespace Kavu::Brask::Application::Episodes::Configs::Base {

struct IEpisodeTitles {
    virtual ~IEpisodeTitles() = default;

    virtual Texts::TextKey Title() const = 0;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs::Base
