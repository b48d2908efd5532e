/*
 * Turns the level register into pages of buttons when the scene is created. Awake collects the
 * riddle numbers, works out the page count, then builds each page with its buttons inside one
 * BeginBuild/CompleteBuild pair, so that names, places and first visibility are set before any
 * hook runs. The finished views go to the UI manager in page order, replacing whatever list it
 * held.
 */
#include "ui/level_select_pages.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "core/level_prefab_register.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/view.hpp"
#include "ui/ui_manager.hpp"

namespace {

// The riddles' numbers: every register entry but the last, which is the closing page.
std::vector<int> RiddleNumbers() {
    std::vector<int> numbers;
    const LevelPrefabRegister* levels = LevelPrefabRegister::Instance();
    if (!levels) return numbers;
    // Adding 1 to i instead of subtracting from the unsigned size keeps an empty register from
    // wrapping round to a huge bound.
    for (std::size_t i = 0; i + 1 < levels->levelPrefabs.size(); ++i)
        numbers.push_back(levels->levelPrefabs[i].levelNumber);
    return numbers;
}

// The first root the template builds under `parent`, its hooks not yet run.
platform::GameObject* BuildOne(platform::World& world, const platform::Template& source,
                               platform::GameObject* parent) {
    const std::vector<platform::GameObject*> roots = source.Build(world, parent);
    return roots.empty() ? nullptr : roots.front();
}

}  // namespace

void LevelSelectPages::Awake() {
    UIManager* ui = UIManager::Instance();
    // Both counts are divisors further down, so a value below 1 has to stop here.
    if (!pageTemplate || !buttonTemplate || !pageParent || !ui || levelsPerPage < 1 ||
        columns < 1) {
        platform::LogError(
            "LevelSelectPages: a template, the page parent or the screen is missing");
        return;
    }
    const std::vector<int> riddles = RiddleNumbers();
    const int riddleCount = static_cast<int>(riddles.size());
    // Rounds up: 23 riddles at 10 to a page give (23 + 9) / 10 = 3 pages. With no riddles there is
    // still one page, without buttons.
    const int pageCount = std::max(1, (riddleCount + levelsPerPage - 1) / levelsPerPage);

    ui->levelSelectViews.clear();
    for (int page = 0; page < pageCount; ++page) {
        // Names and places are set before the hooks run: a button reads its number on enable.
        world().BeginBuild();
        platform::GameObject* pageObject = BuildOne(world(), *pageTemplate, pageParent.get());
        if (!pageObject) {
            // The build opened above is closed even when the template gave nothing; pages finished
            // earlier stay in the list.
            world().CompleteBuild({});
            break;
        }
        pageObject->SetName("Page (" + std::to_string(page + 1) + ")");
        if (platform::GameObject* label = pageObject->Find("PageNumber"))
            if (auto* text = label->GetComponent<platform::Text>())
                text->SetText(std::to_string(page + 1) + " / " + std::to_string(pageCount));
        if (auto* view = pageObject->GetComponent<platform::View>())
            view->visibleAtStart = page == 0;

        const int first = page * levelsPerPage;
        // The last page may be short: with 23 riddles, page index 2 runs from 20 up to 23.
        const int last = std::min(riddleCount, first + levelsPerPage);
        for (int i = first; i < last; ++i) {
            platform::GameObject* button = BuildOne(world(), *buttonTemplate, pageObject);
            if (!button) break;
            button->SetName("Level (" + std::to_string(riddles[i]) + ")");
            const int cell = i - first;
            if (auto* rect = button->GetComponent<platform::RectTransform>()) {
                // Cells fill row by row, with y falling as rows go down. With the default layout
                // cell 7 is column 2, row 1: x = -400 + 2 * 200 = 0, y = 110 - 220 = -110.
                rect->SetAnchoredPosition({firstCell.x + spacing.x * (cell % columns),
                                           firstCell.y - spacing.y * (cell / columns)});
            }
        }
        // The buttons are children of the page, so handing over the page alone covers them too.
        world().CompleteBuild({pageObject});
        ui->levelSelectViews.emplace_back(pageObject->GetComponent<platform::View>());
    }
    // One page is also the last one: the arrow onwards has nowhere to go.
    if (ui->levelSelectViews.size() <= 1 && ui->rightButton)
        ui->rightButton->SetInteractable(false);
}
