// Pointer and selection event handlers, and their dispatch to the components of an object or its parents.
#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

// Each handler kind is an interface of its own, and dispatch finds it by a dynamic_cast from
// Component. An enabled component takes part by inheriting the interface; there is no
// registration.
class IPointerEnterHandler { public: virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
class IPointerExitHandler { public: virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
class IInitializePotentialDragHandler { public: virtual ~IInitializePotentialDragHandler() = default; virtual void OnInitializePotentialDrag(PointerEventData& e) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
class IDropHandler { public: virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData& e) = 0; };
class IScrollHandler { public: virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e) = 0; };
// Selection handlers take the base event data, since a selection can change from code with no
// pointer involved.
class ISelectHandler { public: virtual ~ISelectHandler() = default; virtual void OnSelect(BaseEventData& e) = 0; };
class IDeselectHandler { public: virtual ~IDeselectHandler() = default; virtual void OnDeselect(BaseEventData& e) = 0; };

// Finds and calls handlers for the event system. Execute stays on one object; the hierarchy
// variants climb the parents and stop at the first object that qualifies, so an event reaches one
// object's handlers, not the whole chain.
class ExecuteEvents {
public:
    /// Calls `fn` on every enabled handler of kind H on `target`; false when there was none.
    template <class H, class Data>
    static bool Execute(GameObject* target, Data& data, void (H::*fn)(Data&)) {
        if (!target || target->IsDestroyed()) return false;
        // The matching components are gathered first, so a handler that adds or removes components
        // can't disturb the walk over the object's list.
        std::vector<Ref<Component>> handlers;
        for (const auto& c : target->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) handlers.emplace_back(c.get());
        // An earlier handler may have disabled or destroyed a later one, so each is checked again
        // before its call. One that is skipped here still counts as found in the result.
        for (auto& ref : handlers)
            if (Component* c = ref.get(); c && c->isActiveAndEnabled())
                detail::RunCallback(*c, "a UI event handler", [&] { (dynamic_cast<H*>(c)->*fn)(data); });
        return !handlers.empty();
    }

    /// Executes on the first object from `root` upwards that has a handler; returns that object.
    template <class H, class Data>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (H::*fn)(Data&)) {
        // With a label inside a button, where just the button handles the event, Execute on the
        // label returns false, the climb goes on and the button is returned.
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent()) {
            GameObject* go = t->gameObject();
            if (Execute<H>(go, data, fn)) return go;
        }
        return nullptr;
    }

    // Applies the same test as Execute without calling anything, so a disabled handler doesn't
    // count.
    template <class H>
    static bool CanHandle(const GameObject* go) {
        if (!go || go->IsDestroyed()) return false;
        for (const auto& c : go->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
        return false;
    }

    /// The first object from `root` upwards that has an enabled handler of kind H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
            if (CanHandle<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }
};

} // namespace Engine
