// Countdowns that a screen writes once a second, checked against the time left now.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "core/util/DisplayUtil.h"

namespace TestSupport {

/// Whether `shown` is the countdown of `leftSeconds`, or of a second more (written before the clock
/// last ticked).
inline ::testing::AssertionResult ShowsTimeLeft(const std::string& shown, int leftSeconds) {
    if (shown == DisplayUtil::GetSecondsToSting(leftSeconds) || shown == DisplayUtil::GetSecondsToSting(leftSeconds + 1))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << shown << "\" with " << leftSeconds << " s left (\""
                                         << DisplayUtil::GetSecondsToSting(leftSeconds) << "\")";
}

} // namespace TestSupport
