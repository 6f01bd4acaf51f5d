#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/texts/ITextProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Texts {

// The one English text table. Widgets are scene components made by the engine, so they reach it through
// Instance() rather than through injection.
class TextProvider : public virtual ITextProvider, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<ITextProvider>;

    TextProvider();

    // Built at its first use and never changed, so it may outlive any engine.
    static const std::shared_ptr<TextProvider>& Instance();

    // A number that is no key has no entry: OutOfRangeError, as a dictionary lookup fails.
    std::string GetText(TextKey key) const override;

private:
    std::map<TextKey, std::string> _texts;
};

}  // namespace Kavu::Brask::Application::Texts
