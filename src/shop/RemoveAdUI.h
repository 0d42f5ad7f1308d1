// The ad-removal offer dialog: the product's price, buying it, and the close action that lets the
// ad policy's held flow go on.
#pragma once
#include <functional>
#include <memory>

#include "data/tables/IapShopTable.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "ui/BaseUI.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

class RemoveAdUI : public Orvane::UI::BaseUI {
public:
    Engine::Ref<Engine::Text> RemoveAdsPrice;
    Engine::Ref<Engine::Button> BuyRemoveAdsBtn, CloseBtn;
    /// The catalogue row of the product, looked up on every open.
    std::shared_ptr<const IapShopElement> removeadsdata;
    /// Set by the opener; runs once, however the dialog closes.
    std::function<void()> closeAction;

    void Init(BaseEventParams* data) override;
    Engine::Task<void> OnBuyProduct(std::shared_ptr<const IapShopElement> row);
    void onCloseUI();

    /// Opens the dialog with `onClose` as its close action; null (and `onClose` not kept) when it
    /// did not open.
    static RemoveAdUI* OpenWith(std::function<void()> onClose);
    static void RegisterTemplate();

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RunCloseAction();
};
