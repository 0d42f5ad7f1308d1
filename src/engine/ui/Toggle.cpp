/*
 * Keeps a toggle's state, its checkmark and its group in step. A click or a setter goes through
 * Set, which stores the state, has the group switch the others off and then tells listeners. The
 * group writes its toggles' private state directly, so its own changes skip the rules in Set.
 * Membership follows activity: toggles join on enable and leave on disable, and setGroup joins at
 * once only when the toggle is active.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine {

Toggle::Toggle(const Toggle& o) : Cloneable(o), isOn_(o.isOn_), group_(o.group_), graphic_(o.graphic_) {}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    group_ = map.Map(group_.get());
    graphic_ = map.Map(graphic_.get());
}

void Toggle::setGraphic(Graphic* g) {
    graphic_ = g;
    ShowState();
}

void Toggle::setGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get(); old && old != group) old->UnregisterToggle(this);
    group_ = group;
    // An inactive toggle is not registered here; OnEnable does that later. One that joins while on
    // silently switches the others off, so the newcomer wins.
    if (group && IsActive()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this, false);
    }
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
    ShowState();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::ShowState() {
    if (Graphic* g = graphic_.get()) g->setRendererAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    bool grouped = g && g->IsActive() && IsActive();
    // The last toggle on in a group that needs one stays on.
    if (!on && grouped && !g->allowSwitchOff && g->ActiveToggles().size() <= 1) return;
    // Stored before the group is told, so listeners of toggles going off already see this one on.
    // With A on and B clicked, A hears false, B hears true, then the group's event carries B.
    isOn_ = on;
    if (grouped && on) g->NotifyToggleOn(this, notify);
    ShowState();
    if (notify) {
        onValueChanged.Invoke(isOn_);
        if (grouped && on) g->onActiveToggleChanged.Invoke(this);
    }
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsActive() || !IsInteractable()) return;
    setIsOn(!isOn_);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    for (auto& t : toggles_)
        if (t.get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also sweeps out references that have become null.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (Toggle* p = t.get()) out.push_back(p);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // toggles() returns a copy, so a listener that joins or leaves the group does not upset this
    // loop.
    for (Toggle* t : toggles()) {
        if (t == toggle || !t->isOn_) continue;
        t->isOn_ = false;
        t->ShowState();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn_) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

// Bypasses Set, so even the last toggle on goes off when allowSwitchOff is false.
void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (Toggle* t : toggles()) {
        if (!t->isOn_) continue;
        t->isOn_ = false;
        t->ShowState();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::EnsureValidState() {
    auto on = ActiveToggles();
    // More than one on (set in a template): keep the first.
    if (on.size() > 1) NotifyToggleOn(on.front(), false);
    if (!allowSwitchOff && on.empty()) {
        auto all = toggles();
        if (!all.empty()) {
            all.front()->isOn_ = true;
            all.front()->ShowState();
        }
    }
}

} // namespace Engine
