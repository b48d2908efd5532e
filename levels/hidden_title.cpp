/*
 * Hides the screen's title and shows it again through a list of keepers shared by all instances;
 * destruction only leaves the list.
 */
#include "levels/hidden_title.hpp"

#include <algorithm>

#include "ui/ui_manager.hpp"

std::vector<const HiddenTitle*> HiddenTitle::keepers_;

HiddenTitle::~HiddenTitle() {
    Forget();
}

void HiddenTitle::Hide() {
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->titleObject) return;
    Forget();
    title_ = ui->titleObject;
    title_->SetActive(false);
    keepers_.push_back(this);
}

void HiddenTitle::Restore() {
    if (!title_) return;
    Forget();
    // If A and B both hide the title, A's Restore finds B here and only lets go; B's Restore then
    // finds nobody and shows it.
    for (const HiddenTitle* other : keepers_)
        if (other->title_ == title_) {
            title_ = nullptr;
            return;
        }
    title_->SetActive(true);
    title_ = nullptr;
}

void HiddenTitle::Forget() {
    keepers_.erase(std::remove(keepers_.begin(), keepers_.end(), this), keepers_.end());
}
