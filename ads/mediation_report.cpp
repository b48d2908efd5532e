/*
 * Walks the records a mediation manager offers and passes each to LogUtils, labelled with the
 * getter it came from. Every getter's result is tested before it is dereferenced, so an absent
 * record or list is skipped and the later ones are still written.
 */
#include "ads/mediation_report.hpp"

#include "ads/log_utils.hpp"
#include "platform/sdk/ads/mediation_manager.hpp"

void MediationReport::Write(const platform::MediationManager* manager) {
    if (!manager) return;
    if (const auto shown = manager->GetShowEcpm())
        LogUtils::LogMediationAdEcpmInfo(*shown, "GetShowEcpm");
    if (const auto best = manager->GetBestEcpm())
        LogUtils::LogMediationAdEcpmInfo(*best, "GetBestEcpm");
    if (const auto bids = manager->GetMultiBiddingEcpm())
        for (const auto& info : *bids)
            LogUtils::LogMediationAdEcpmInfo(info, "GetMultiBiddingEcpm");
    if (const auto cached = manager->GetCacheList())
        for (const auto& info : *cached) LogUtils::LogMediationAdEcpmInfo(info, "GetCacheList");
    if (const auto loads = manager->GetAdLoadInfoList())
        for (const auto& info : *loads) LogUtils::LogAdLoadInfo(info);
}
