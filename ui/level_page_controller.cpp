/*
 * Keeps one index into the page list and sets every page's active state again after each change.
 */
#include "ui/level_page_controller.hpp"

void LevelPageController::Start() {
    UpdatePageVisibility();
}

void LevelPageController::ShowNextPage() {
    // The cast comes before the subtraction, so an empty list gives -1 and stops here.
    if (currentPageIndex >= static_cast<int>(levelPages.size()) - 1) return;
    ++currentPageIndex;
    UpdatePageVisibility();
}

void LevelPageController::ShowPreviousPage() {
    if (currentPageIndex <= 0) return;
    --currentPageIndex;
    UpdatePageVisibility();
}

void LevelPageController::UpdatePageVisibility() {
    for (std::size_t i = 0; i < levelPages.size(); ++i)
        if (levelPages[i]) levelPages[i]->SetActive(static_cast<int>(i) == currentPageIndex);
}
