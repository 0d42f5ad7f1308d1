// Full-width pages laid side by side in a paged view, reporting page changes to the owner.
#pragma once
#include <functional>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "ui/PageView.h"

namespace Orvane::UI {

class PagesPanelView : public Engine::Cloneable<PagesPanelView, Engine::UIBehaviour> {
public:
    std::vector<Engine::Ref<Engine::RectTransform>> pageList;
    int currentIndex = 0;
    Engine::Ref<PageView> pageView;
    std::function<void(int)> OnPageChanged;

    void initView() { initPages(); }
    void initPages();
    /// Jumps to a page.
    void setPageByIndex(int index);
    /// Glides to a page.
    void movePageByIndex(int index);
    void pageChanged(int index);

    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Orvane::UI
