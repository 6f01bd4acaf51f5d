/*
 * Maps a text key to its text, returned by value as the caller's own string.
 */
#pragma once

#include <string>

#include "app/texts/TextKey.h"

namespace Kavu::Brask::Application::Texts {

struct ITextProvider {
    virtual ~ITextProvider() = default;

    virtual std::string GetText(TextKey key) const = 0;
};

}  // namespace Kavu::Brask::Application::Texts
