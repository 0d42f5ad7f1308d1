// Gives a dialog its clicks back when a flow that took them away ends, however it ends.
#pragma once
#include "engine/Object.h"
#include "ui/BaseUI.h"

class ClickGuard {
public:
    explicit ClickGuard(Orvane::UI::BaseUI& ui) : ui_(&ui) {}
    ~ClickGuard() {
        if (armed_ && ui_ && !ui_->IsClosing()) ui_->SetCanClick();
    }
    ClickGuard(const ClickGuard&) = delete;
    ClickGuard& operator=(const ClickGuard&) = delete;
    /// The flow goes on to close the dialog: its clicks stay off.
    void Release() { armed_ = false; }

private:
    Engine::Ref<Orvane::UI::BaseUI> ui_;
    bool armed_ = true;
};
