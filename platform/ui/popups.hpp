#pragma once

#include <string>
#include <vector>

#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/template.hpp"
#include "platform/ui/theme.hpp"

namespace platform {

class View;
class World;

// One entry of the popup catalogue: a name and the template its popup is made from.
struct PopupEntry {
    std::string name;
    TemplateRef popup;
};

// The catalogue of popups, by name. Put one on the UI canvas of a scene and list its popups
// (or Register them from code); then Show("ErrorPopup") makes that popup appear over
// everything, on a dimmed backdrop that takes every touch outside the popup.
//
// The first Show of a name builds the popup from its template in a layer of its own (a root
// object "PopupLayer", kept last so it draws on top and gets fingers first), under a
// full-screen holder view with the backdrop; later Shows reuse that instance. The template's
// root is the popup's content: its View (one is added when it has none) animates it in and
// out, growing from theme::PopupStartScale while the backdrop fades; the latest popup shown is
// on top. Buttons in the popup named closeButtonName close it, and so does a tap on the
// backdrop when closeOnBackdrop is set. A closed popup is inactive until shown again.
//
// An unknown name, or a template that builds nothing, logs one error line and shows nothing.
class Popups : public Component {
    PLATFORM_COMPONENT(Popups, Component)
  public:
    std::vector<PopupEntry> popups;
    Color backdropColor = theme::Backdrop;
    bool closeOnBackdrop = true;
    std::string closeButtonName = "CloseButton";

    // The first catalogue in the loaded scenes (inactive ones included), or nullptr.
    static Popups* Find(const World& world);
    // Shows `name` from the world's catalogue; logs an error when there is no catalogue.
    static Ref<View> ShowIn(World& world, const std::string& name);

    // Adds a popup, or replaces the template of the one with that name (an instance already
    // made stays until the catalogue goes).
    void Register(std::string name, TemplateRef popup);
    bool Has(const std::string& name) const;

    // Shows the popup and returns its content view; none (after a log line) when it cannot.
    Ref<View> Open(const std::string& name);
    // The same, for event bindings in data ("the hint button shows the ErrorPopup").
    void Show(const std::string& name) { Open(name); }
    // Closes the popup if it is showing; an unknown name does nothing.
    void Hide(const std::string& name);
    void HideAll();
    // Showing or visible.
    bool IsShowing(const std::string& name) const;
    // The content view of the popup's instance, or none if it was never shown.
    Ref<View> Instance(const std::string& name) const;

    void OnDestroy() override;

  private:
    struct Built {
        std::string name;
        Ref<View> holder;
        Ref<View> content;
    };
    const PopupEntry* Entry(const std::string& name) const;
    GameObject* Layer();
    Built* Build(const PopupEntry& entry);

    std::vector<Built> instances_;
    Ref<GameObject> layer_;
};

}  // namespace platform
