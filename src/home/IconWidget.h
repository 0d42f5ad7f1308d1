// The base of home icons that decide for themselves whether they are shown.
#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

class IconWidget : public Engine::Cloneable<IconWidget, Engine::Component> {
public:
    /// The icon sits in a container that manages its visibility.
    bool inContainer = false;
    /// The computed visibility, for a derived icon to apply.
    bool isDisplay = false;

    /// Whether the icon should show; the base always shows.
    virtual bool checkActive();
    /// Outside a container: computes the visibility and sets the view.
    virtual void initView();
    /// Computes the visibility once the start sequence has completed (outside a container); a derived
    /// icon extends it to apply `isDisplay`.
    virtual void setView();
    /// After the start sequence: recomputes the visibility. An icon in a container can be hidden by a
    /// refresh but never shown by one.
    virtual void refreshView();
};
