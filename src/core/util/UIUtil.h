// Filling a layout container with a given number of child items.
#pragma once
#include <stdexcept>
#include <vector>

#include "engine/GameObject.h"

class UIUtil {
public:
    /// The container's first child serves as the template; existing children are activated.
    template <class T>
    static std::vector<T*> AddChildrenInLayoutGroup(Engine::Transform* parentTrans, int countNeed) {
        Engine::GameObject* first = parentTrans->childCount() > 0 ? parentTrans->GetChild(0)->gameObject() : nullptr;
        return AddChildrenInLayoutGroup<T>(parentTrans, first, countNeed, false);
    }

    /// The T of the first `countNeed` children in child order: children beyond that are deactivated,
    /// missing ones are made from `childTemplate` (local position 0, scale 1, the template's active
    /// state). With `getClose` the children that stay keep their active state.
    template <class T>
    static std::vector<T*> AddChildrenInLayoutGroup(Engine::Transform* parentTrans, Engine::GameObject* childTemplate,
                                                    int countNeed, bool getClose) {
        std::vector<T*> result;
        int n = parentTrans->childCount();
        if (countNeed < n) {
            for (int i = 0; i < n; ++i) {
                Engine::GameObject* child = parentTrans->GetChild(i)->gameObject();
                if (i < countNeed) {
                    if (!getClose) child->SetActive(true);
                    result.push_back(child->GetComponent<T>());
                } else {
                    child->SetActive(false);
                }
            }
        } else if (countNeed > 0) {
            for (int i = 0; i < countNeed; ++i) {
                if (i < n) {
                    Engine::GameObject* child = parentTrans->GetChild(i)->gameObject();
                    if (!getClose) child->SetActive(true);
                    result.push_back(child->GetComponent<T>());
                } else {
                    result.push_back(Place(parentTrans, Make(childTemplate))->template GetComponent<T>());
                }
            }
        }
        return result;
    }

    /// Like AddChildrenInLayoutGroup, but children without a T are skipped and left alone, and a new
    /// instance without a T is deactivated and left out of the container.
    template <class T>
    static std::vector<T*> AddTItemInLayoutGroup(Engine::Transform* parentTrans, Engine::GameObject* childTemplate,
                                                 int countNeed, bool getClose) {
        std::vector<T*> result;
        std::vector<Engine::Transform*> children = parentTrans->children();
        for (Engine::Transform* t : children) {
            T* item = t->gameObject()->GetComponent<T>();
            if (!item) continue;
            if (static_cast<int>(result.size()) < countNeed) {
                if (!getClose) t->gameObject()->SetActive(true);
                result.push_back(item);
            } else {
                t->gameObject()->SetActive(false);
            }
        }
        int missing = countNeed - static_cast<int>(result.size());
        for (int k = 0; k < missing; ++k) {
            Engine::GameObject* made = Make(childTemplate);
            if (!getClose) made->SetActive(true);
            T* item = made->GetComponent<T>();
            if (!item) {
                // Not a usable item: it joins no container, and is removed instead of lingering in the scene.
                made->SetActive(false);
                Engine::Destroy(made);
                continue;
            }
            result.push_back(Place(parentTrans, made)->template GetComponent<T>());
        }
        return result;
    }

private:
    static Engine::GameObject* Make(Engine::GameObject* childTemplate) {
        if (!childTemplate) throw std::invalid_argument("UIUtil: no child template to make the missing children from");
        return Engine::Instantiate(childTemplate);
    }
    static Engine::GameObject* Place(Engine::Transform* parentTrans, Engine::GameObject* made) {
        made->transform()->SetParent(parentTrans, true);
        made->transform()->setLocalScale({1, 1, 1});
        made->transform()->setLocalPosition({0, 0, 0});
        return made;
    }
};
