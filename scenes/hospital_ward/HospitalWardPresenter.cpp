/*
 * Reads the playthrough only at the start, creates the scenario keyed by it and holds that
 * scenario until its play ends.
 */
#include "scenes/hospital_ward/HospitalWardPresenter.h"

namespace Kavu::Brask::HospitalWard {

Platform::Async::Task<> HospitalWardPresenter::StartAsync(Platform::Async::CancellationToken) {
    const auto playthrough = _playthroughProvider()->Playthrough();
    const auto scenario = _cutsceneScenarioFactory->Create(playthrough);
    co_await scenario->PlayAsync();
}

}  // namespace Kavu::Brask::HospitalWard
