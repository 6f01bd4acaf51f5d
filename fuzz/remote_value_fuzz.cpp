// Feeds arbitrary bytes to the host's two readers of a remote-configuration script, the inline KEY=VALUE list and
// the JSON document. A text is either refused with std::invalid_argument or read into a script within its ranges;
// a list read back from its own writing gives the same script. Anything else (a crash, another exception, a
// sanitizer report, a value out of range, an unstable rewrite) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/HostOptions.h"
#include "platform/text/Enum.h"

namespace {

namespace Host = Kavu::Host;
using Kavu::Platform::Sdk::ConfigOrigin;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckRanges(const Host::RemoteScript& script) {
    Check(script.delayMs >= 0);
    Check(script.origin == ConfigOrigin::Default || script.origin == ConfigOrigin::Cached ||
          script.origin == ConfigOrigin::Remote);
    static_cast<void>(Host::RemoteNotes(script));
}

std::string Flag(bool value) {
    return value ? "true" : "false";
}

std::string Written(const Host::RemoteScript& script) {
    std::string text = "origin=" + Kavu::Platform::Text::EnumName(script.origin) +
                       ",delayMs=" + std::to_string(script.delayMs) + ",fail=" + Flag(script.fail) +
                       ",failInitialize=" + Flag(script.failInitialize) + ",failSignIn=" + Flag(script.failSignIn);
    for (const auto& [key, value] : script.values) {
        text += "," + key + "=" + value;
    }
    return text;
}

bool Same(const Host::RemoteScript& a, const Host::RemoteScript& b) {
    return a.origin == b.origin && a.delayMs == b.delayMs && a.fail == b.fail && a.failInitialize == b.failInitialize &&
           a.failSignIn == b.failSignIn && a.values == b.values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto script = Host::ParseRemoteList(text);
        CheckRanges(script);
        Check(Same(Host::ParseRemoteList(Written(script)), script));
    } catch (const std::invalid_argument&) {
    }
    try {
        CheckRanges(Host::ParseRemoteJson(text, "fuzz.json"));
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
