// Feeds arbitrary bytes to the progress reader. A text is either refused with ProgressFileError or read into a
// progress that writes a text which reads back to the very same bytes; anything else (a crash, another exception,
// a sanitizer report, an unstable rewrite) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/progresses/GameProgress.h"
#include "app/progresses/storages/ProgressFile.h"

namespace {

namespace Progresses = Kavu::Brask::Application::Progresses;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<Progresses::GameProgress> progress;
    try {
        progress = Progresses::Storages::ProgressFile::Read(text);
    } catch (const Progresses::Storages::ProgressFileError&) {
        return 0;
    }
    const auto written = Progresses::Storages::ProgressFile::Write(*progress);
    const auto reread = Progresses::Storages::ProgressFile::Read(written);
    if (Progresses::Storages::ProgressFile::Write(*reread) != written) {
        std::abort();
    }
    return 0;
}
