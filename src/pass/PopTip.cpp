// PopTip: placement, reward rows and hiding.
#include "pass/PopTip.h"

#include <algorithm>

#include "core/util/AudioMng.h"
#include "core/util/UIUtil.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "pass/GoldenPassLogic.h"
#include "ui/UIManager.h"

// A copied bubble must drive its own nodes. The reward list holds plain pointers, so its entries
// are rewritten in place through a reference.
void PopTip::RemapReferences(const Engine::CloneMap& map) {
    arrow = map.Map(arrow.get());
    content = map.Map(content.get());
    for (auto& n : thinNodes) n = map.Map(n.get());
    for (auto& n : thickNodes) n = map.Map(n.get());
    text = map.Map(text.get());
    rewardRoot = map.Map(rewardRoot.get());
    rewardRoot2 = map.Map(rewardRoot2.get());
    rewardItem = map.Map(rewardItem.get());
    for (auto*& r : rewardList) r = map.Map(r);
}

void PopTip::hidePopTip() { gameObject()->SetActive(false); }

// An empty message keeps the present text and null `rewards` keeps the present icons, whereas an
// empty list hides both reward rows.
void PopTip::updateContent(const std::string& message, const std::vector<RewardData>* rewards) {
    if (!message.empty() && text) text->setText(message);
    if (rewards) {
        int count = static_cast<int>(rewards->size());
        if (rewardRoot) rewardRoot->gameObject()->SetActive(count > 0);
        if (rewardRoot2) rewardRoot2->gameObject()->SetActive(count > columnLimit);
        // Above the limit the rewards are split in halves, the odd one going to the first row.
        // With a limit of 4, 7 rewards give 4 and 3, while 3 rewards all stay in the first row.
        int first = std::min(count > columnLimit ? (count + 1) / 2 : columnLimit, count);
        Engine::GameObject* tmpl = rewardItem ? rewardItem->gameObject() : nullptr;
        // Refilled with the first row and then the second, so that icon i belongs to reward i.
        rewardList.clear();
        if (rewardRoot)
            for (auto* icon : UIUtil::AddTItemInLayoutGroup<RewardTypeNodeItem>(rewardRoot.get(), tmpl, first, false))
                rewardList.push_back(icon);
        if (rewardRoot2)
            for (auto* icon :
                 UIUtil::AddTItemInLayoutGroup<RewardTypeNodeItem>(rewardRoot2.get(), tmpl, count - first, false))
                rewardList.push_back(icon);
        // Bounded by both sizes, because a missing row root leaves fewer icons than rewards.
        for (size_t i = 0; i < rewardList.size() && i < rewards->size(); ++i)
            rewardList[i]->updateReward(GoldenPassLogic::RewardTypeToInventoryItemType((*rewards)[i].type),
                                        (*rewards)[i].count, false);
    }
    // The layout is brought up to date now, since the placement that follows in showPopTipAtPos
    // reads the content's size.
    if (text)
        if (auto* parent = dynamic_cast<Engine::RectTransform*>(text->transform()->parent()))
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
}

void PopTip::showPopTipAtPos(Engine::Vector3 pos, Engine::Vector3 pos2, const std::string& message,
                             const std::vector<RewardData>* rewards) {
    AudioMng::Instance().PlaySound("tool_tip_open", 0.02f);
    // Position and frame of the opening are kept for Update, which uses them to tell this tap from
    // the next.
    tPos = Engine::Input::mousePosition();
    shownFrame_ = Engine::Time::frameCount();
    gameObject()->SetActive(true);
    updateContent(message, rewards);
    for (auto& n : thinNodes)
        if (n) n->SetActive(isThin);
    for (auto& n : thickNodes)
        if (n) n->SetActive(!isThin);
    transform()->setPosition(pos);

    Engine::Vector3 rPos = pos;
    Bounds b{space, -space, space, -space};
    Orvane::UI::UIManager* manager = Orvane::UI::UIManager::Instance.get();
    auto* root = manager ? dynamic_cast<Engine::RectTransform*>(manager->ShowUIRoot.get()) : nullptr;
    if (root) {
        // The anchor is brought into the root's local space, where the limits are expressed.
        rPos = root->InverseTransformPoint(pos);
        float hw = root->rect().width / 2, hh = root->rect().height / 2;
        // Limits around the root's centre, pulled in by `space`: a width of 1000 with a space of
        // 20 gives -480 to 480.
        b = {space - hw, hw - space, space - hh, hh - space};
    }
    // A fixed direction passes its own parameters; null lets the called method pick the side with
    // more room. None is treated as Vertical.
    switch (direction) {
    case TipDirection::Up: setVerticalTip(&upParam, rPos, pos2, b); break;
    case TipDirection::Down: setVerticalTip(&downParam, rPos, pos2, b); break;
    case TipDirection::Left: setHorizontalTip(&leftParam, rPos, pos2, b); break;
    case TipDirection::Right: setHorizontalTip(&rightParam, rPos, pos2, b); break;
    case TipDirection::Horizontal: setHorizontalTip(nullptr, rPos, pos2, b); break;
    case TipDirection::None:
    case TipDirection::Vertical: setVerticalTip(nullptr, rPos, pos2, b); break;
    }
}

void PopTip::RotateArrow(float degrees) {
    if (arrow) arrow->setRotation(Engine::Quaternion::Euler(0, 0, degrees));
}

void PopTip::setVerticalTip(const TipParam* param, Engine::Vector3 rPos, Engine::Vector3 pos2, const Bounds& b) {
    if (!param) {
        // Nearer the bottom: open above; else below, from the element's other anchor.
        if (rPos.y - b.minY < b.maxY - rPos.y) {
            // With limits of -480 and 480, an anchor at y -300 is 180 from the bottom and 780 from
            // the top, so the bubble opens above. At equal distances it opens below.
            param = &upParam;
        } else {
            param = &downParam;
            transform()->setPosition(pos2);
        }
    }
    RotateArrow(param->arrowEuler);
    if (!content) return;
    float cw = content->rect().width / 2, ch = content->rect().height / 2;
    // Slides the content sideways just enough to stay within the limits while the arrow stays at
    // the anchor. Anchor x 400, half width 150 and limit 480 give 480 - 150 - 400 = -70.
    float shift = 0;
    if (rPos.x - cw < b.minX)
        shift = b.minX - rPos.x + cw;
    else if (rPos.x + cw > b.maxX)
        shift = b.maxX - cw - rPos.x;
    // Half the height is added to the gap so that a taller bubble moves further away instead of
    // covering the anchor. A gap of 30, half height 60 and factor -1 give -90.
    content->setAnchoredPosition({shift, param->contentXOffset * (param->contentYOffset + ch)});
}

void PopTip::setHorizontalTip(const TipParam* param, Engine::Vector3 rPos, Engine::Vector3 pos2, const Bounds& b) {
    if (!param) {
        // The same choice sideways: nearer the right limit the bubble opens to the left, otherwise
        // to the right from the second anchor.
        if (rPos.x - b.minX > b.maxX - rPos.x) {
            param = &leftParam;
        } else {
            param = &rightParam;
            transform()->setPosition(pos2);
        }
    }
    RotateArrow(param->arrowEuler);
    if (!content) return;
    float cw = content->rect().width / 2, ch = content->rect().height / 2;
    float shift = 0;
    if (rPos.y - ch < b.minY)
        shift = b.minY - rPos.y + ch;
    else if (rPos.y + ch > b.maxY)
        shift = b.maxY - ch - rPos.y;
    // The two offsets swap roles against the vertical case: here contentXOffset is the gap and
    // contentYOffset the factor.
    content->setAnchoredPosition({param->contentYOffset * (param->contentXOffset + cw), shift});
}

void PopTip::Update() {
    // The tap that showed the bubble is not the next tap.
    if (!gameObject()->activeSelf() || Engine::Time::frameCount() == shownFrame_) return;
    // While the button is held, any pointer position other than the one at opening hides the
    // bubble; a release hides it wherever the pointer is.
    if (Engine::Input::GetMouseButton(0) && Engine::Input::mousePosition() != tPos)
        hidePopTip();
    else if (Engine::Input::GetMouseButtonUp(0))
        hidePopTip();
}
