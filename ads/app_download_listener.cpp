/*
 * Turns each download event into log output through one helper, which works out the thread flag,
 * fills it into the event's pattern and writes the lines. The listener holds the bridge weakly and
 * uses it for nothing but that flag.
 */
#include "ads/app_download_listener.hpp"

#include "ads/ad_callback_log.hpp"

namespace {

// `pattern` needs "{0}" where the flag goes, while `mainLine` is written as it stands.
// `firstLevel` governs the tagged line alone; the second keeps Write's default, Info.
void LogCallback(const std::weak_ptr<VexaAds>& vexaAds, const char* pattern, const char* mainLine,
                 platform::LogLevel firstLevel = platform::LogLevel::Info) {
    // Asked once, so the flag in the text and the decision to write the second line agree.
    const bool onMain = AdCallbackLog::OnMainThread(vexaAds);
    AdCallbackLog::Write(
        onMain, "VexaM_Kiln " + AdCallbackLog::Format(pattern, {AdCallbackLog::Flag(onMain)}),
        mainLine, firstLevel);
}

}  // namespace

void AppDownloadListener::OnIdle() {
    LogCallback(_vexaAds, "OnIdle 下载未开始 on main thread: {0}", "OnIdle，下载未开始");
}

void AppDownloadListener::OnDownloadActive(std::int64_t, std::int64_t, const std::string&,
                                           const std::string&) {
    LogCallback(_vexaAds, "OnDownloadActive 下载中，点击下载区域暂停  on main thread: {0}",
                "下载中，点击下载区域暂停");
}

void AppDownloadListener::OnDownloadPaused(std::int64_t, std::int64_t, const std::string&,
                                           const std::string&) {
    LogCallback(_vexaAds, "OnDownloadPaused 下载暂停，点击下载区域继续  on main thread: {0} ",
                "下载暂停，点击下载区域继续");
}

void AppDownloadListener::OnDownloadFailed(std::int64_t, std::int64_t, const std::string&,
                                           const std::string&) {
    // The one event whose tagged line is an error; its main-thread line is still Info.
    LogCallback(_vexaAds, "OnDownloadFailed 下载失败，点击下载区域重新下载  on main thread: {0}",
                "下载失败，点击下载区域重新下载", platform::LogLevel::Error);
}

void AppDownloadListener::OnDownloadFinished(std::int64_t, const std::string&, const std::string&) {
    LogCallback(_vexaAds, "OnDownloadFinished 下载完成  on main thread: {0}", "下载完成");
}

void AppDownloadListener::OnInstalled(const std::string&, const std::string&) {
    LogCallback(_vexaAds, "OnInstalled 安装完成，点击下载区域打开  on main thread: {0}",
                "安装完成，点击下载区域打开");
}
