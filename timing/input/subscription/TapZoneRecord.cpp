/*
 * Writes a log record that a tap zone is armed, under the path the controller reports.
 */
#include "timing/input/subscription/TapZoneRecord.h"

#include <string>

#include "core/utils/logs/GameLog.h"
#include "timing/input/IUserInputSubscriber.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Subscription {

void RecordTapZoneArmed(const Controllers::IUserInputController& controller, std::string_view zone) {
    auto path = controller.TapPath();
    if (path.empty()) {
        return;
    }
    // The field name and the zone are copied into strings, so the record is not built on the
    // caller's view.
    Core::Utils::Logs::GameLog::Record(std::move(path), IUserInputSubscriber::TapZoneArmedVerb,
                                       {{std::string(IUserInputSubscriber::ZoneField), std::string(zone)}});
}

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Subscription
