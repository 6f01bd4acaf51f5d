/*
 * Collects one menu record and sends it to the game log. The constructor sets the subject and the
 * leading menu field, the add calls append in call order, and Record ends the chain.
 */
#include "app/ui/menus/MenuOffer.h"

#include <utility>

#include "core/utils/logs/GameLog.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Application::UI::Menus {

MenuOffer::MenuOffer(const Platform::Engine::SceneObject& menu, std::string_view name)
    : _subject(menu.Path()), _fields{{std::string(MenuField), std::string(name)}} {}

MenuOffer& MenuOffer::Add(std::string_view kind, const Platform::Engine::Component& touched) {
    _fields.emplace_back(std::string(kind), touched.SceneObject().Path());
    return *this;
}

// Call it right after the Add of the same kind, as only order and name link the two fields.
MenuOffer& MenuOffer::AddText(std::string_view kind, std::string_view textKey) {
    _fields.emplace_back(std::string(kind) + std::string(TextSuffix), std::string(textKey));
    return *this;
}

// Moves the contents out, so an offer is good for one record.
void MenuOffer::Record() {
    Kavu::Brask::Core::Utils::Logs::GameLog::Record(std::move(_subject), OfferedVerb, std::move(_fields));
}

}  // namespace Kavu::Brask::Application::UI::Menus
