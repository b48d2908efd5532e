/*
 * Calls each download callback twice, on the main thread and on a new one, and compares the
 * complete log. On the main thread a line with the thread flag is followed by a short message;
 * elsewhere only the flagged line is expected. The sample sizes and file names appear in no
 * expected line, which shows that the arguments are ignored.
 */
#include "ads/app_download_listener.hpp"

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/ads/ads_fixture.hpp"

using platform::LogLevel;
using platform::LogLine;

namespace {

using AppDownloadListenerTest = AdsFixture;

struct Callback {
    std::function<void(AppDownloadListener&)> call;
    std::string pattern;  // the first line, flag in {0}
    // The second line, expected on the main thread only.
    std::string mainLine;
    // Applies to the first line alone; the second is expected at Info even after a failed
    // download.
    LogLevel firstLevel;
};

// Edits its own copy of the pattern. The pattern must contain "{0}", as replace throws when find
// returns no position.
std::string WithFlag(std::string pattern, const char* flag) {
    return pattern.replace(pattern.find("{0}"), 3, flag);
}

TEST_F(AppDownloadListenerTest, EveryCallbackLogsByThreadAndIgnoresItsArguments) {
    const Callback callbacks[] = {
        {[](AppDownloadListener& l) { l.OnIdle(); },
         "VexaM_Kiln OnIdle 下载未开始 on main thread: {0}", "OnIdle，下载未开始", LogLevel::Info},
        {[](AppDownloadListener& l) { l.OnDownloadActive(100, 40, "a.apk", "A"); },
         "VexaM_Kiln OnDownloadActive 下载中，点击下载区域暂停  on main thread: {0}",
         "下载中，点击下载区域暂停", LogLevel::Info},
        {[](AppDownloadListener& l) { l.OnDownloadPaused(100, 40, "a.apk", "A"); },
         "VexaM_Kiln OnDownloadPaused 下载暂停，点击下载区域继续  on main thread: {0} ",
         "下载暂停，点击下载区域继续", LogLevel::Info},
        {[](AppDownloadListener& l) { l.OnDownloadFailed(-1, 0, "", ""); },
         "VexaM_Kiln OnDownloadFailed 下载失败，点击下载区域重新下载  on main thread: {0}",
         "下载失败，点击下载区域重新下载", LogLevel::Error},
        {[](AppDownloadListener& l) { l.OnDownloadFinished(100, "a.apk", "A"); },
         "VexaM_Kiln OnDownloadFinished 下载完成  on main thread: {0}", "下载完成", LogLevel::Info},
        {[](AppDownloadListener& l) { l.OnInstalled("a.apk", "A"); },
         "VexaM_Kiln OnInstalled 安装完成，点击下载区域打开  on main thread: {0}",
         "安装完成，点击下载区域打开", LogLevel::Info},
    };
    AppDownloadListener listener(bridge());
    for (const Callback& c : callbacks) {
        SCOPED_TRACE(c.mainLine);
        log.Clear();
        c.call(listener);
        EXPECT_EQ(log.Lines(), (std::vector<LogLine>{{c.firstLevel, WithFlag(c.pattern, "True")},
                                                     {LogLevel::Info, c.mainLine}}));
        log.Clear();
        // Joining at once means the callback has finished writing before the log is read.
        std::thread([&] { c.call(listener); }).join();
        EXPECT_EQ(log.Lines(),
                  (std::vector<LogLine>{{c.firstLevel, WithFlag(c.pattern, "False")}}));
    }
}

}  // namespace
