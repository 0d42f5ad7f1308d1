// Recycling lists in tests: a row view that counts its binds, numbered data rows, and a list of
// 100-long rows built around a scroll rect.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/UIHarness.h"
#include "ui/SVItem.h"

namespace TestSupport {

/// A row view that records which data row it shows and counts every bind.
class CountingRow : public Engine::Cloneable<CountingRow, Orvane::UI::SVItem> {
public:
    static inline int binds = 0;
    int shown = -1;
    void UpdateData(Orvane::UI::SVData* data) override {
        ++binds;
        shown = data->index;
    }
};

/// `n` data rows numbered 0 to n - 1.
inline std::vector<std::shared_ptr<Orvane::UI::SVData>> NumberedRows(int n) {
    std::vector<std::shared_ptr<Orvane::UI::SVData>> rows;
    for (int i = 0; i < n; ++i) {
        auto r = std::make_shared<Orvane::UI::SVData>();
        r->index = i;
        rows.push_back(r);
    }
    return rows;
}

/// A list `viewLen` long across the given axis, with a 100-long counting row template inside its content.
template <class List>
List* MakeRecyclingList(Engine::Transform* parent, bool horizontal, float viewLen, int extra, const std::string& name) {
    auto rt = [](Engine::GameObject* go) { return static_cast<Engine::RectTransform*>(go->transform()); };
    Engine::GameObject* root = MakeUIObject(name, parent);
    rt(root)->setSizeDelta(horizontal ? Engine::Vector2{viewLen, 300} : Engine::Vector2{600, viewLen});
    root->AddComponent<Engine::Image>();
    auto* scroll = root->AddComponent<Engine::ScrollRect>();
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    scroll->inertia = false;
    Engine::GameObject* vp = MakeUIObject("Viewport", root->transform(), true);
    vp->AddComponent<Engine::RectMask2D>();
    vp->AddComponent<Engine::Image>();
    Engine::GameObject* ct = MakeUIObject("Content", vp->transform());
    if (horizontal)
        rt(ct)->SetLayout({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    else
        rt(ct)->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    scroll->setViewport(rt(vp));
    scroll->setContent(rt(ct));
    Engine::GameObject* row = MakeUIObject("Row", ct->transform());
    if (horizontal)
        rt(row)->SetLayout({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {100, 280}, {0, 0});
    else
        rt(row)->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {580, 100}, {0, 0});
    row->AddComponent<Engine::Image>();
    auto* item = row->AddComponent<CountingRow>();
    auto* list = root->AddComponent<List>();
    list->ScrollRect = scroll;
    list->Item = item;
    list->ExtraItemCount = extra;
    list->AddListener();
    return list;
}

} // namespace TestSupport
