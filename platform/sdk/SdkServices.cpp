/*
 * Looks the services up as an extension of whichever engine is current.
 */
#include "platform/sdk/SdkServices.h"

#include "platform/engine/HeadlessEngine.h"

namespace Kavu::Platform::Sdk {

SdkServices& SdkServices::Current() {
    return Engine::HeadlessEngine::Current().Extension<SdkServices>();
}

}  // namespace Kavu::Platform::Sdk
