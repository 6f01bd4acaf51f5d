#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/HeadlessEngine.h"

namespace Kavu::Testing {

// Gives each test a fresh engine (10 ms step, seed 1, a new temporary data directory). Its TearDown fails the
// test on every error line, and every line beginning "Fatal |", that the test did not claim.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Platform::Engine::HeadlessEngine& Engine() { return *_engine; }
    const std::filesystem::path& DataDir() const { return _dataDir; }

    void RunFrames(int frames);

    // Claims one error line containing `text`; fails when there is none left unclaimed.
    void ExpectErrorLine(const std::string& text);

    // The texts of the error and fatal lines written so far, claimed or not.
    std::vector<std::string> ErrorLines() const;

    void ExpectLogged(const Platform::Engine::LogQuery& query);
    void ExpectNotLogged(const Platform::Engine::LogQuery& query);

private:
    std::vector<std::size_t> UnclaimedProblemLines() const;

    std::filesystem::path _dataDir;
    std::unique_ptr<Platform::Engine::HeadlessEngine> _engine;
    std::vector<std::size_t> _claimed;
};

}  // namespace Kavu::Testing
