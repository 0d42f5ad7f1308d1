// The booster purchase dialog: a pack of three of one booster for coins, or the shop when they fall short.
#pragma once
#include <functional>

#include "data/records/ItemType.h"
#include "play/ctrl/LevelDialogs.h"
#include "ui/BaseUI.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

class BuyItemUI : public Orvane::UI::BaseUI, public ILevelBuyItemDialog {
public:
    void OfferItem(ItemType type, std::function<void()> onBuy, std::function<void()> onClose) override;
    ItemType type = ItemType::Shuffle;
    Engine::Text* nameText = nullptr;
    Engine::Text* desText = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Text* numText = nullptr;
    Engine::Image* priceIcon = nullptr;
    Engine::Text* priceText = nullptr;
    Engine::Button* okBtn = nullptr;
    Engine::Button* closeBtn = nullptr;
    /// Filled by the opener after opening; run after a purchase and on close.
    std::function<void()> buyAction;
    std::function<void()> closeAction;

    /// Forgets the previous opener's callbacks: each opener fills its own after opening.
    void Init(BaseEventParams* data) override;
    void addListeners();
    /// Fills the dialog for `type`; the opener calls it right after opening.
    void initBuyItem(ItemType type);
    void onOkBtnClick();
    void onCloseBtnClick();

    static void RegisterTemplate();

protected:
    void Awake() override;
};
