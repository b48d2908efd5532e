#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

// A plain pager: one of its page nodes active at a time, no animation. Paging past either
// end is ignored.
class LevelPageController : public platform::Component {
    PLATFORM_COMPONENT(LevelPageController, platform::Component)
  public:
    std::vector<platform::Ref<platform::GameObject>> levelPages;  // in order (scene data)

    // First frame: only the current page is active.
    void Start() override;

    void ShowNextPage();
    void ShowPreviousPage();

  private:
    void UpdatePageVisibility();

    int currentPageIndex = 0;
};
