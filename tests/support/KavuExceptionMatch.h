#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/utils/logs/KavuException.h"

namespace Kavu::Testing {

// Runs `action`, which must throw a KavuException with exactly `message` and exactly these data keys in this
// order; returns the exception's data for further checks.
inline Brask::Core::Utils::Logs::KavuException::DataEntries ExpectKavuException(const std::function<void()>& action,
                                                                                const std::string& message,
                                                                                const std::vector<std::string>& keys) {
    try {
        action();
    } catch (const Brask::Core::Utils::Logs::KavuException& exception) {
        EXPECT_EQ(exception.BaseMessage(), message);
        std::vector<std::string> actualKeys;
        for (const auto& entry : exception.Data()) {
            actualKeys.push_back(entry.first);
        }
        EXPECT_EQ(actualKeys, keys);
        return exception.Data();
    } catch (const std::exception& other) {
        ADD_FAILURE() << "Expected KavuException \"" << message << "\", got: " << other.what();
        return {};
    }
    ADD_FAILURE() << "Expected KavuException \"" << message << "\", nothing thrown";
    return {};
}

// The value of one datum ("" when absent).
inline std::string DataValue(const Brask::Core::Utils::Logs::KavuException::DataEntries& data, const std::string& key) {
    for (const auto& entry : data) {
        if (entry.first == key) {
            return entry.second;
        }
    }
    return {};
}

}  // namespace Kavu::Testing
