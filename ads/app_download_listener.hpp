#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sdk/ads/ad_listeners.hpp"

class VexaAds;

// Logs the progress of an advertised app's download and install. Every format registers a
// new one on its ad before showing it. Each callback ignores its arguments and only logs.
class AppDownloadListener : public platform::AdDownloadListener {
  public:
    explicit AppDownloadListener(const std::shared_ptr<VexaAds>& vexaAds) : _vexaAds(vexaAds) {}

    void OnIdle() override;
    void OnDownloadActive(std::int64_t totalBytes, std::int64_t currBytes,
                          const std::string& fileName, const std::string& appName) override;
    void OnDownloadPaused(std::int64_t totalBytes, std::int64_t currBytes,
                          const std::string& fileName, const std::string& appName) override;
    void OnDownloadFailed(std::int64_t totalBytes, std::int64_t currBytes,
                          const std::string& fileName, const std::string& appName) override;
    void OnDownloadFinished(std::int64_t totalBytes, const std::string& fileName,
                            const std::string& appName) override;
    void OnInstalled(const std::string& fileName, const std::string& appName) override;

  private:
    std::weak_ptr<VexaAds> _vexaAds;
};
