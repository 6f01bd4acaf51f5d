#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/HeadlessEngine.h"
#include "tests/support/TemporaryDirectory.h"

namespace Kavu::Testing {

// Thrown by Await when the task is still pending at its limit, so that the test stops there.
class AwaitTimeout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Gives each test a fresh engine (10 ms step, seed 1, a new temporary data directory). Its TearDown fails the
// test on every error line, and every line beginning "Fatal |", that the test did not claim, then destroys the
// engine, which destroys every object and resets the static slots.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Platform::Engine::HeadlessEngine& Engine() { return *_engine; }
    const std::filesystem::path& DataDir() const { return _dataDir->Path(); }

    void RunFrames(int frames);
    // Steps frames until `ms` of virtual time have passed.
    void RunFor(std::int64_t ms);
    // Steps frames until `predicate` holds (tested before each frame); fails the test at the limit.
    bool RunUntil(const std::function<bool()>& predicate, std::int64_t limitMs = 60000);

    // Steps frames until the task ends, then returns its result or rethrows its error; fails the test and throws
    // AwaitTimeout when it is still pending at the limit.
    template <class T>
    T Await(const Platform::Async::Task<T>& task, std::int64_t limitMs = 60000) {
        const auto end = _engine->NowUs() + limitMs * 1000;
        while (!task.IsCompleted() && _engine->NowUs() < end) {
            _engine->Step();
        }
        if (!task.IsCompleted()) {
            ADD_FAILURE() << "The task is still pending after " << limitMs << " ms";
            throw AwaitTimeout("task still pending");
        }
        return task.Result();
    }

    // Values served by Random::Value() before the generator.
    void QueueRandom(const std::vector<float>& values) { _engine->QueueRandom(values); }

    // Claims one error line containing `text`; fails when there is none left unclaimed.
    void ExpectErrorLine(const std::string& text);

    // The texts of the error and fatal lines written so far, claimed or not.
    std::vector<std::string> ErrorLines() const;

    void ExpectLogged(const Platform::Engine::LogQuery& query);
    void ExpectNotLogged(const Platform::Engine::LogQuery& query);
    // The queries match records in this order, other records between them allowed.
    void ExpectSequence(const std::vector<Platform::Engine::LogQuery>& queries);

private:
    std::vector<std::size_t> UnclaimedProblemLines() const;

    std::unique_ptr<TemporaryDirectory> _dataDir;
    std::unique_ptr<Platform::Engine::HeadlessEngine> _engine;
    std::vector<std::size_t> _claimed;
};

}  // namespace Kavu::Testing
