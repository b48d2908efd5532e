/*
 * Checks which mediation records reach the log and in what order. The first test hands
 * MediationReport hand-built managers and reduces the log to short tags through Summary; the
 * second shows real demo ads whose network has nothing to report. Exact line texts are left out
 * here, so only the method name and network name matter.
 */
#include "ads/mediation_report.hpp"

#include <string>
#include <vector>

#include "platform/sdk/ads/mediation_manager.hpp"
#include "tests/ads/ads_fixture.hpp"

namespace {

using MediationReportTest = AdsFixture;

// Sets just the name, the one field of an eCPM record that Summary reads back.
platform::MediationAdEcpmInfo Named(const std::string& sdk) {
    platform::MediationAdEcpmInfo info;
    info.sdkName = sdk;
    return info;
}

// "GetShowEcpm/a" for each eCPM line, "load/x" for each load line.
std::vector<std::string> Summary(const std::vector<std::string>& lines) {
    std::vector<std::string> summary;
    for (const std::string& line : lines) {
        // The method name lies between the first space and the first comma: "VexaM_Kiln
        // GetShowEcpm,\nsdkName: a," gives GetShowEcpm, and the tag becomes "GetShowEcpm/a".
        const std::size_t method = line.find(' ') + 1;
        const std::string name = line.substr(method, line.find(',') - method);
        if (name == "GetAdLoadInfo") {
            // 9 is the length of "adnName: ", and of "sdkName: " below, so the cut starts at the
            // value and runs to the next comma. The label must be in the line.
            const std::size_t adn = line.find("adnName: ") + 9;
            summary.push_back("load/" + line.substr(adn, line.find(',', adn) - adn));
        } else {
            const std::size_t sdk = line.find("sdkName: ") + 9;
            summary.push_back(name + "/" + line.substr(sdk, line.find(',', sdk) - sdk));
        }
    }
    return summary;
}

TEST_F(MediationReportTest, WritesWhatTheManagerSuppliesInOrderAndNothingElse) {
    platform::MediationManager full;
    full.showEcpm = Named("shown");
    full.bestEcpm = Named("best");
    full.multiBiddingEcpm = std::vector{Named("bid1"), Named("bid2")};
    full.cacheList = std::vector{Named("cached")};
    full.adLoadInfoList =
        std::vector<platform::MediationAdLoadInfo>{{"r", "x", "t", 0, ""}, {"r", "y", "t", 1, "e"}};
    platform::MediationManager listsOnly;
    listsOnly.cacheList = std::vector{Named("c1"), Named("c2")};
    platform::MediationManager emptyLists;
    // emplace() makes the list present but empty, which differs from a list that was not supplied;
    // both must write nothing.
    emptyLists.multiBiddingEcpm.emplace();
    emptyLists.cacheList.emplace();
    emptyLists.adLoadInfoList.emplace();
    const platform::MediationManager nothing;

    const struct {
        const char* name;
        const platform::MediationManager* manager;
        std::vector<std::string> expected;
    } cases[] = {
        {"full",
         &full,
         {"GetShowEcpm/shown", "GetBestEcpm/best", "GetMultiBiddingEcpm/bid1",
          "GetMultiBiddingEcpm/bid2", "GetCacheList/cached", "load/x", "load/y"}},
        {"lists only", &listsOnly, {"GetCacheList/c1", "GetCacheList/c2"}},
        {"empty lists", &emptyLists, {}},
        {"nothing supplied", &nothing, {}},
        {"no manager", nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // The last case passes null, which must be accepted and write nothing.
        MediationReport::Write(c.manager);
        EXPECT_EQ(Summary(log.Texts()), c.expected);
    }
}

TEST_F(MediationReportTest, AShownAdWithNothingToReportWritesNoReportLine) {
    for (const auto report :
         {platform::DemoMediationReport::Empty, platform::DemoMediationReport::None}) {
        script().mediationReport = report;
        log.Clear();
        ads->PlayRewardVideoAd({});
        RunFor(script().loadSeconds + 0.1);
        // Proves that the ad was shown in this pass; without it, the checks for absent lines would
        // also succeed if nothing had happened.
        ASSERT_EQ(CountLines("rewardVideoAd show"), 1);
        for (const std::string& line : log.Texts()) {
            // "Ecpm" covers the show, best and multi-bidding lines at once; the cache and load
            // lines need their own searches.
            EXPECT_EQ(line.find("Ecpm"), std::string::npos) << line;
            EXPECT_EQ(line.find("GetCacheList"), std::string::npos) << line;
            EXPECT_EQ(line.find("GetAdLoadInfo"), std::string::npos) << line;
        }
    }
}

}  // namespace
