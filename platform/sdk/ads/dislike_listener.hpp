#pragma once

#include <string>

namespace platform {

// The dislike dialog of a banner (opened by its close mark): shown, cancelled, or a reason
// chosen (`index` 0-based in the dialog's list; `enforce`: the network will hide the ad
// whatever the app does).
class DislikeListener {
  public:
    virtual ~DislikeListener() = default;
    virtual void OnSelected(int index, const std::string& reason, bool enforce) = 0;
    virtual void OnCancel() = 0;
    virtual void OnShow() = 0;
};

}  // namespace platform
