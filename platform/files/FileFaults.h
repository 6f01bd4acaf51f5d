#pragma once

namespace Kavu::Platform::Files {

// Faults a test can inject into the file layer; one set per engine.
struct FileFaults {
    bool failBeforeRename = false;
};

}  // namespace Kavu::Platform::Files
