/*
 * Looks up one compiled-in text and one missing key: the missing text reads as empty, and Has
 * followed by Text logs a single error.
 */
#include "core/build_settings.hpp"

#include <gtest/gtest.h>

#include "platform/engine/log.hpp"

TEST(BuildSettingsTest, ReadsCompiledInTextsAndReportsMissingOnes) {
    platform::LogCapture log;
    EXPECT_TRUE(BuildSettings::Text("privacyPolicyUrl").starts_with("https://"));
    EXPECT_FALSE(BuildSettings::Has("no.such.key"));
    EXPECT_EQ(BuildSettings::Text("no.such.key"), "");
    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              std::vector<std::string>{"Build setting 'no.such.key' is missing or not a text"});
}
