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

    // Lenient where no data can be lost: unknown members are ignored, the trailing upgrade objects are applied onto
    // those of "UpgradeProgress" member by member, and the six trailing integers are not read. Strict elsewhere
    // (ProgressFileError): each of the five parts and every member in them must be there, of its type, in its
    // field's range and inside ProgressLimits, so that a file the game could not have saved never passes for a
    // progress.
    static std::shared_ptr<GameProgress> Read(std::string_view text);
};

}  // namespace Kavu::Brask::Application::Progresses::Storages
