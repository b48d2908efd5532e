#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/template.hpp"
#include "platform/engine/vec2.hpp"

// Builds the level-select pages from the level register: one button per riddle (every
// registered level but the last, the closing page), levelsPerPage to a page in rows of
// `columns`, and hands the pages to UIManager.levelSelectViews. Page p's child "PageNumber"
// (a Text) reads "p / pages"; button N is named "Level (N)". The first page shows, the others
// hide. Put it before the level-select view's View, so the pages exist once the scene loads.
class LevelSelectPages : public platform::Component {
    PLATFORM_COMPONENT(LevelSelectPages, platform::Component)
  public:
    platform::TemplateRef pageTemplate;              // a View; its PageNumber label
    platform::TemplateRef buttonTemplate;            // a LevelSelectButton
    platform::Ref<platform::GameObject> pageParent;  // where the pages go
    int levelsPerPage = 10;
    int columns = 5;
    platform::Vec2 firstCell{-400, 110};  // anchored position of a page's first button
    platform::Vec2 spacing{200, 220};     // from one button to the next, and row to row

    // Creation: builds the pages.
    void Awake() override;
};
