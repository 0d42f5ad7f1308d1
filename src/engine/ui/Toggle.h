// Toggles (on or off, with a checkmark graphic) and toggle groups, where at most one toggle is on.
#pragma once
#include <vector>

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& o);

    bool isOn() const { return isOn_; }
    /// Sets the state and tells the listeners (and the group) when it changes.
    void setIsOn(bool on) { Set(on, true); }
    /// Sets the state without telling anyone; the group's other toggles go off silently too.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);
    /// The checkmark, shown while on.
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* g);

    Event<bool> onValueChanged;

    /// A click flips an interactable toggle; in a group that needs one toggle on, the toggle that is
    /// on stays on.
    void OnPointerClick(PointerEventData& e) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowState();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
};

class ToggleGroup : public Cloneable<ToggleGroup, UIBehaviour> {
public:
    /// When off, tapping the toggle that is on does not switch it off.
    bool allowSwitchOff = false;
    /// Told the toggle that came on, once per change made through a notifying set or a tap.
    Event<Toggle*> onActiveToggleChanged;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    /// Switches every other toggle off (telling their listeners when `notify`).
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    /// The registered toggles, in order of registration.
    std::vector<Toggle*> toggles() const;

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    void EnsureValidState();
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace Engine
