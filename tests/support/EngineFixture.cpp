/*
 * Runs a headless engine for one test, steps its virtual clock and checks its event log. SetUp
 * creates the engine, the stepping methods move time forward frame by frame, and the expectations
 * search the records written so far. Error and fatal lines become failures in TearDown unless
 * ExpectErrorLine has claimed them by their index in the log.
 */
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <cstdlib>

#include "core/utils/logs/KavuLogger.h"

namespace Kavu::Testing {
namespace Eng = Kavu::Platform::Engine;
namespace {

bool IsProblemLine(const Eng::LogRecord& record) {
    // The test for empty fields also covers the front() calls of the methods that read the text of
    // a problem line.
    if (record.channel != "log" || record.fields.empty()) {
        return false;
    }
    return record.verb == "Error" || Kavu::Brask::Core::Utils::Logs::KavuLogger::IsFatal(record.fields.front().second);
}

}  // namespace

void EngineFixture::SetUp() {
    // The engine is given the directory's path, so the directory is created first and released
    // last.
    _dataDir = std::make_unique<TemporaryDirectory>();
    _engine = std::make_unique<Eng::HeadlessEngine>(Eng::EngineOptions{10000, 1, _dataDir->Path(), false});
}

void EngineFixture::TearDown() {
    // Has to come before the engine is reset, since the log belongs to it. ADD_FAILURE does not
    // leave the method, so the resets still follow.
    for (const auto index : UnclaimedProblemLines()) {
        ADD_FAILURE() << "Unexpected log line: " << _engine->Events().Records()[index].Text();
    }
    _engine.reset();
    _dataDir.reset();
}

void EngineFixture::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        _engine->Step();
    }
}

void EngineFixture::RunFor(std::int64_t ms) {
    // Time moves in whole frames, so a span is rounded up: with 10 ms frames, RunFor(15) steps
    // twice and passes 20 ms, and RunFor(0) steps none.
    const auto end = _engine->NowUs() + ms * 1000;
    while (_engine->NowUs() < end) {
        _engine->Step();
    }
}

bool EngineFixture::RunUntil(const std::function<bool()>& predicate, std::int64_t limitMs) {
    const auto end = _engine->NowUs() + limitMs * 1000;
    while (!predicate()) {
        // Comes after the predicate, so a condition that turns true exactly at the limit still
        // passes, and a limit of 0 tests it once.
        if (_engine->NowUs() >= end) {
            ADD_FAILURE() << "The condition did not hold within " << limitMs << " ms";
            return false;
        }
        _engine->Step();
    }
    return true;
}

std::vector<std::size_t> EngineFixture::UnclaimedProblemLines() const {
    std::vector<std::size_t> lines;
    const auto& records = _engine->Events().Records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (IsProblemLine(records[i]) && std::find(_claimed.begin(), _claimed.end(), i) == _claimed.end()) {
            lines.push_back(i);
        }
    }
    return lines;
}

void EngineFixture::ExpectErrorLine(const std::string& text) {
    const auto& records = _engine->Events().Records();
    for (const auto index : UnclaimedProblemLines()) {
        if (records[index].fields.front().second.find(text) != std::string::npos) {
            // The claim is for one record, not for its text, so two equal error lines need two
            // calls.
            _claimed.push_back(index);
            return;
        }
    }
    ADD_FAILURE() << "No unclaimed error line contains: " << text;
}

std::vector<std::string> EngineFixture::ErrorLines() const {
    std::vector<std::string> lines;
    for (const auto& record : _engine->Events().Records()) {
        if (IsProblemLine(record)) {
            lines.push_back(record.fields.front().second);
        }
    }
    return lines;
}

void EngineFixture::ExpectLogged(const Eng::LogQuery& query) {
    // Searches the whole log of the test and claims nothing, so an error line found here still
    // fails TearDown.
    if (_engine->Events().Find(query).empty()) {
        ADD_FAILURE() << "Nothing logged matches channel=" << query.channel << " subject=" << query.subject
                      << " verb=" << query.verb;
    }
}

void EngineFixture::ExpectNotLogged(const Eng::LogQuery& query) {
    // Covers the records written up to this call; a later one goes unnoticed.
    const auto found = _engine->Events().Find(query);
    if (!found.empty()) {
        ADD_FAILURE() << "Logged unexpectedly: " << found.front()->Text();
    }
}

}  // namespace Kavu::Testing

namespace Kavu::Testing {

void EngineFixture::ExpectSequence(const std::vector<Eng::LogQuery>& queries) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < queries.size(); ++i) {
        const auto index = _engine->Events().IndexOf(queries[i], from);
        if (index == Eng::EventLog::npos) {
            ADD_FAILURE() << "Query " << i << " of the sequence (channel=" << queries[i].channel
                          << " subject=" << queries[i].subject << " verb=" << queries[i].verb
                          << ") matches nothing after the earlier ones";
            return;
        }
        // Going on from the next record keeps one record from serving two queries, so two equal
        // queries need two records.
        from = index + 1;
    }
}

}  // namespace Kavu::Testing
