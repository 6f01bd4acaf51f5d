/*
 * Tells whether an episode is the last, the next to last or a tutorial.
 */
#pragma once

namespace Kavu::Brask::Application::Episodes::Configs::Base {

struct INavigation {
    virtual ~INavigation() = default;

    virtual bool IsLast() const = 0;
    virtual bool IsNextToLast() const = 0;
    virtual bool IsTutorial() const = 0;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs::Base
