/*
 * Compares the mediation log lines character by character, so labels, separators and field order
 * are all fixed by these tests. A change to the format in LogUtils has to be made here too.
 */
#include "ads/log_utils.hpp"

#include <string>
#include <vector>

#include "tests/support/world_fixture.hpp"

namespace {

using LogUtilsTest = WorldFixture;

// Nearly every field gets a different value, so two swapped fields would change the printed text.
platform::MediationAdEcpmInfo Record() {
    platform::MediationAdEcpmInfo info;
    info.sdkName = "net";
    info.customSdkName = "custom";
    info.slotId = "s1";
    info.levelTag = "L";
    info.ecpm = "12.5";
    info.reqBiddingType = 2;
    info.errorMsg = "";  // missing texts print as nothing
    info.requestId = "r";
    info.ritType = "rit";
    info.segmentId = "seg";
    info.channel = "ch";
    info.subChannel = "sub";
    info.abTestId = "ab";
    info.scenarioId = "sc";
    return info;
}

// Custom data prints as "key: value " with a space after each pair. The second case gives b before
// a and expects "b: 2 a: 1 ", so entries keep the order they were given in and are not sorted; an
// empty map leaves nothing after the label.
TEST_F(LogUtilsTest, EcpmLineListsEveryFieldAndTheCustomDataInOrder) {
    const struct {
        platform::AdTextMap customData;
        std::string customText;
    } cases[] = {
        {{{"a", "1"}, {"b", "2"}}, "a: 1 b: 2 "},
        {{{"b", "2"}, {"a", "1"}}, "b: 2 a: 1 "},
        {{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.customText);
        log.Clear();
        platform::MediationAdEcpmInfo info = Record();
        info.customData = c.customData;
        LogUtils::LogMediationAdEcpmInfo(info, "GetBestEcpm");
        EXPECT_EQ(
            log.Texts(),
            std::vector<std::string>{
                "VexaM_Kiln GetBestEcpm,\nsdkName: net,\ncustomSdkNam: custom,\nslotId: s1,"
                "\nlevelTag: L,\necpm: 12.5,\nreqBiddingType: 2,\nerrorMsg: ,\nrequestId: r,"
                "\nritType: rit,\nsegmentId: seg,\nchannel: ch,\nsubChannel: sub,\nabTestId: ab,"
                "\nscenarioId: sc,\ncustomData: " +
                c.customText});
    }
}

// Lines() also compares the level, so this test fixes Info besides the text.
TEST_F(LogUtilsTest, LoadLineNamesTheNetworkAndItsError) {
    LogUtils::LogAdLoadInfo({"rit-9", "net", "reward", -4, "timeout"});
    EXPECT_EQ(log.Lines(), (std::vector<platform::LogLine>{
                               {platform::LogLevel::Info,
                                "VexaM_Kiln GetAdLoadInfo,\nmediationRit: rit-9,\nadnName: net,"
                                "\nadType: reward,\nerrCode: -4,\nerrMsg: timeout"}}));
}

}  // namespace
