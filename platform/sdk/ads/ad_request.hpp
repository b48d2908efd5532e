#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/sdk/ads/mediation_ad_options.hpp"

namespace platform {

enum class AdOrientation { Vertical, Horizontal };

// One ad request (the slot and what the game accepts), made with AdRequest::Builder.
struct AdRequest {
    std::string slotId;
    bool supportDeepLink = false;
    int imageWidth = 0;  // accepted image size, pixels
    int imageHeight = 0;
    float expressWidth = 0;   // accepted express view size, density-independent units
    float expressHeight = 0;  // (pixels / (dpi / 160))
    AdOrientation orientation = AdOrientation::Vertical;
    int slideIntervalMs = 0;  // banners: content rotation period; 0 keeps one content
    std::optional<MediationAdOptions> mediationOptions;

    class Builder;
};

// Builds an AdRequest field by field; every setter returns the builder.
class AdRequest::Builder {
  public:
    Builder& SetSlotId(std::string id) {
        request_.slotId = std::move(id);
        return *this;
    }
    Builder& SetSupportDeepLink(bool support) {
        request_.supportDeepLink = support;
        return *this;
    }
    Builder& SetImageAcceptedSize(int width, int height) {
        request_.imageWidth = width;
        request_.imageHeight = height;
        return *this;
    }
    Builder& SetExpressViewAcceptedSize(float width, float height) {
        request_.expressWidth = width;
        request_.expressHeight = height;
        return *this;
    }
    Builder& SetOrientation(AdOrientation orientation) {
        request_.orientation = orientation;
        return *this;
    }
    Builder& SetSlideIntervalTime(int milliseconds) {
        request_.slideIntervalMs = milliseconds;
        return *this;
    }
    Builder& SetMediationAdOptions(MediationAdOptions options) {
        request_.mediationOptions = std::move(options);
        return *this;
    }
    AdRequest Build() const { return request_; }

  private:
    AdRequest request_;
};

}  // namespace platform
