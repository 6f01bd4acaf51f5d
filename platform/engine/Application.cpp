/*
 * Forwards the application-wide settings to the current HeadlessEngine and tidies its data
 * directory path.
 */
#include "platform/engine/Application.h"

#include "platform/engine/Errors.h"
#include "platform/engine/HeadlessEngine.h"

namespace Kavu::Platform::Engine {

std::string Application::PersistentDataPath() {
    const auto& dir = HeadlessEngine::Current().Options().dataDir;
    if (dir.empty()) {
        throw InvalidOperationError("The engine has no persistent data directory");
    }
    auto text = dir.lexically_normal().string();
    // Normalising keeps a trailing slash, so "/data/save/" becomes "/data/save" here; the size
    // test leaves a lone "/" intact.
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

void Application::SetTargetFrameRate(int rate) {
    HeadlessEngine::Current().SetTargetFrameRate(rate);
}

int Application::TargetFrameRate() {
    return HeadlessEngine::Current().TargetFrameRate();
}

}  // namespace Kavu::Platform::Engine
