#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/progresses/GameProgress.h"
#include "app/progresses/IGameProgress.h"

namespace Kavu::Brask::Application::Progresses::Storages {

// The text cannot be taken as a progress; what() is the reason, fit for the error line.
class ProgressFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text of the progress file: one compact JSON object of 14 members whose names and order are the file's
// contract with every copy of the game already installed.
class ProgressFile {
public:
    static constexpr std::size_t MaxBytes = 64 * 1024;

    static std::string Write(const IGameProgress& progress);

    // Lenient where the game always was: unknown members are ignored, a missing integer reads 0, and the trailing
    // upgrade objects are applied onto those of "UpgradeProgress". Strict where leniency would lose data silently:
    // a part or upgrade object that is missing takes its value from `fresh`, and a member of the wrong type or out
    // of its field's range makes the whole text unreadable (ProgressFileError) instead of wrapping.
    static std::shared_ptr<GameProgress> Read(std::string_view text, const IGameProgress& fresh);
};

}  // namespace Kavu::Brask::Application::Progresses::Storages
