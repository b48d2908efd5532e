/*
 * Builds popups from their templates when first opened and reuses them afterwards. Open is the
 * main path: it finds the entry, drops instances whose objects are gone, builds one if needed,
 * then shows two views, the holder with the backdrop and the content inside it. Hide takes the
 * same two views out again. The objects live under a separate root layer, and instances_ and
 * layer_ refer to them by Ref, so they are tested before use.
 */
#include "platform/ui/popups.hpp"

#include <algorithm>
#include <utility>

#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_factory.hpp"
#include "platform/ui/view.hpp"

namespace platform {

Popups* Popups::Find(const World& world) {
    return world.FindObjectOfType<Popups>(true);
}

Ref<View> Popups::ShowIn(World& world, const std::string& name) {
    Popups* catalogue = Find(world);
    if (!catalogue) {
        LogError("Popups: no popup catalogue in the loaded scenes; cannot show '" + name + "'");
        return nullptr;
    }
    return catalogue->Open(name);
}

void Popups::Register(std::string name, TemplateRef popup) {
    for (PopupEntry& entry : popups)
        if (entry.name == name) {
            // Only the entry changes: Open looks for a built instance before it uses the template.
            entry.popup = std::move(popup);
            return;
        }
    popups.push_back({std::move(name), std::move(popup)});
}

bool Popups::Has(const std::string& name) const {
    return Entry(name) != nullptr;
}

// The first match wins, so a later duplicate in the public list is not reached. The pointer goes
// into `popups` and holds only until that vector changes.
const PopupEntry* Popups::Entry(const std::string& name) const {
    for (const PopupEntry& entry : popups)
        if (entry.name == name) return &entry;
    return nullptr;
}

GameObject* Popups::Layer() {
    if (!layer_) {
        RectTransform* rect = ui::CreateRect(world(), nullptr, "PopupLayer", {0, 0});
        rect->Stretch();
        layer_ = &rect->gameObject();
    }
    // Done on each call, not just on creation, since other root objects may have been added after
    // the layer.
    layer_->SetAsLastSibling();
    return layer_.get();
}

Popups::Built* Popups::Build(const PopupEntry& entry) {
    const std::string name = entry.name;
    View* holder = ui::CreateView(world(), Layer(), name, false);
    holder->showAnimation.duration = theme::PopupSeconds;
    holder->hideAnimation.duration = theme::PopupSeconds;
    GameObject& holderObject = holder->gameObject();

    // Made before the content, so it is the earlier sibling and lies behind the popup.
    Image* backdrop = ui::CreatePanel(world(), &holderObject, "Backdrop", {0, 0}, backdropColor, 0);
    backdrop->rectTransform()->Stretch();
    backdrop->fillsScreen = true;
    if (closeOnBackdrop) {
        Button* close = backdrop->gameObject().AddComponent<Button>();
        close->pressedScale = 1;
        close->onClick.AddListener(this, [this, name] { Hide(name); });
    }

    GameObject* root = world().Instantiate(*entry.popup, &holderObject);
    if (!root) {
        LogError("Popups: the template of popup '" + name + "' built nothing");
        // Takes the backdrop with it, so a failed build leaves no dimmed screen, and the next Open
        // tries again.
        world().Destroy(&holderObject);
        return nullptr;
    }
    View* content = root->GetComponent<View>();
    // A template that brings its own View keeps its own animations; these defaults are for an
    // added one.
    if (!content) {
        content = root->AddComponent<View>();
        content->showAnimation = {false,    SlideEdge::None,        0,
                                  true,     theme::PopupStartScale, theme::PopupSeconds,
                                  "OutBack"};
        content->hideAnimation = {false,    SlideEdge::None,        0,
                                  true,     theme::PopupStartScale, theme::PopupSeconds,
                                  "InCubic"};
    }
    // It grows in from hidden on every Show, also the first.
    content->HideInstantly(false);
    // Inactive buttons are searched too, and each one with the name gets the listener, so a popup
    // may have several ways to close.
    for (Button* button : root->GetComponentsInChildren<Button>(true))
        if (button->gameObject().name() == closeButtonName)
            button->onClick.AddListener(this, [this, name] { Hide(name); });

    instances_.push_back({name, holder, content});
    // Points into instances_, so it is good only until the vector next changes.
    return &instances_.back();
}

Ref<View> Popups::Open(const std::string& name) {
    const PopupEntry* entry = Entry(name);
    if (!entry) {
        LogError("Popups: no popup named '" + name + "' in the catalogue on '" +
                 gameObject().Path() + "'");
        return nullptr;
    }
    // Instances whose objects are gone (a scene change took the layer) are made again.
    std::erase_if(instances_, [](const Built& i) { return !i.holder || !i.content; });
    auto it = std::find_if(instances_.begin(), instances_.end(),
                           [&name](const Built& i) { return i.name == name; });
    Built* instance = it != instances_.end() ? &*it : nullptr;
    if (!instance) {
        if (!entry->popup) {
            LogError("Popups: popup '" + name + "' has no template");
            return nullptr;
        }
        instance = Build(*entry);
        if (!instance) return nullptr;
    } else {
        // Called for its side effect: it brings the layer to the front again. Build does this
        // itself for a new instance.
        Layer();
    }
    // The Refs are copied because `instance` points into a vector. If showing a view leads to
    // another popup being built, the vector may move, and the copies still hold.
    const Ref<View> holder = instance->holder;
    const Ref<View> content = instance->content;
    holder->gameObject().SetAsLastSibling();
    holder->Show();
    if (content) content->Show();
    return content;
}

void Popups::Hide(const std::string& name) {
    // The loop ends at the first match, so nothing touches the iterator after the views have been
    // told to hide.
    for (const Built& instance : instances_) {
        if (instance.name != name) continue;
        const Ref<View> holder = instance.holder;
        const Ref<View> content = instance.content;
        if (content) content->Hide();
        if (holder) holder->Hide();
        return;
    }
}

void Popups::HideAll() {
    // Names are gathered first so that this loop does not walk instances_ while views are hiding.
    std::vector<std::string> names;
    for (const Built& instance : instances_) names.push_back(instance.name);
    for (const std::string& name : names) Hide(name);
}

bool Popups::IsShowing(const std::string& name) const {
    // The holder decides, not the content, since Open and Hide drive both together.
    for (const Built& instance : instances_)
        if (instance.name == name) return instance.holder && instance.holder->IsVisible();
    return false;
}

Ref<View> Popups::Instance(const std::string& name) const {
    for (const Built& instance : instances_)
        if (instance.name == name && instance.holder) return instance.content;
    return nullptr;
}

void Popups::OnDestroy() {
    // The layer is a root object, not a child of this one, so it would otherwise stay behind.
    if (GameObject* layer = layer_.get()) world().Destroy(layer);
    instances_.clear();
}

}  // namespace platform
