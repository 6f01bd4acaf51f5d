/*
 * Cancels the skip button and returns a finished task, having nothing to wait for.
 */
#include "scenes/hospital_ward/HospitalWardUIController.h"

namespace Kavu::Brask::HospitalWard {

Platform::Async::Task<> HospitalWardUIController::CloseAsync() {
    skipButton->Cancel();
    return Platform::Async::CompletedTask();
}

}  // namespace Kavu::Brask::HospitalWard
