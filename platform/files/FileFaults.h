#pragma once

#include <cstdint>
#include <string>

namespace Kavu::Platform::Files {

// Faults a test can inject into the file layer, and the counter behind unique temporary names; one set per engine.
struct FileFaults {
    bool failBeforeRename = false;
    std::string failReads;
    bool readOnly = false;
    std::uint64_t temporaryFiles = 0;
};

}  // namespace Kavu::Platform::Files
