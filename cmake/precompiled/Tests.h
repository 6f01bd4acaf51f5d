// Precompiled for every test executable (KAVU_PRECOMPILED_HEADERS): GoogleTest, the engine and the fixture that
// nearly every test file reads, parsed once per build instead of once per file.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cmake/precompiled/Library.h"
#include "core/utils/logs/KavuException.h"
#include "platform/async/CompletionSource.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/HeadlessEngine.h"
#include "tests/support/EngineFixture.h"
