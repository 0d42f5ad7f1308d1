// PagesPanelView: page layout and page-change relay.
#include "ui/PagesPanelView.h"

#include "engine/ui/LayoutRebuilder.h"

namespace Orvane::UI {

// Lays the pages out at the panel's own width and relays page changes from the page view to the
// owner. initPages has to run before the first jump or glide, because it gives the page view its
// positions and its callback. Changes then come back through pageChanged, which records the index
// before telling the owner.
void PagesPanelView::RemapReferences(const Engine::CloneMap& map) {
    for (auto& p : pageList) p = map.Map(p.get());
    pageView = map.Map(pageView.get());
}

void PagesPanelView::initPages() {
    Engine::RectTransform* own = rectTransform();
    if (!own) return;
    // The width read next must come from a finished layout, as each page and the content are sized
    // by it.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(own);
    float w = own->rect().width;
    for (size_t i = 0; i < pageList.size(); ++i) {
        Engine::RectTransform* page = pageList[i].get();
        if (!page) continue;
        // The row starts one width to the left: at width 1000 the first three pages stand at
        // -1000, 0 and 1000.
        page->setAnchoredPosition({w * (static_cast<float>(i) - 1), 0});
        page->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, w);
    }
    PageView* view = pageView.get();
    if (!view) return;
    if (Engine::ScrollRect* sr = view->scrollRect.get())
        if (Engine::RectTransform* content = sr->content())
            content->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                               w * static_cast<float>(pageList.size()));
    // Init divides by the content width, so it has to follow the resize above.
    view->Init();
    view->OnPageChanged = [this](int index) { pageChanged(index); };
}

void PagesPanelView::setPageByIndex(int index) {
    if (PageView* view = pageView.get()) view->setPage(index);
}

void PagesPanelView::movePageByIndex(int index) {
    currentIndex = index;
    if (PageView* view = pageView.get()) view->pageTo(index);
}

void PagesPanelView::pageChanged(int index) {
    currentIndex = index;
    if (OnPageChanged) OnPageChanged(index);
}

} // namespace Orvane::UI
