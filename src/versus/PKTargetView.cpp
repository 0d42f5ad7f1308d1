// PKTargetView: the rows' picture and their binding to the two sides.
#include "versus/PKTargetView.h"

#include "board/BoardPicture.h"
#include "versus/PKGameCtrl.h"
#include "versus/PKSlotsComponent.h"

// Puts the camera's picture on the screen's image and binds each row that exists to its side's
// logic, the camera and the duel's constants. The constants are copied, so a later change in the
// controller reaches the rows only through another initView.
void PKTargetView::initView() {
    BoardPicture::Show(targetCamera, targetRawImage.get(), renderTexture);
    auto& ctrl = PKGameCtrl::Instance();
    for (auto [row, logic] : {std::pair{selfSlotsComponent.get(), &ctrl.selfMatchLogic},
                              std::pair{otherSlotsComponent.get(), &ctrl.otherMatchLogic}}) {
        if (!row) continue;
        row->SetMatchLogic(logic);
        row->targetCamera = targetCamera;
        row->gameConstants = ctrl.gameConstants;
    }
}

void PKTargetView::clearView() {
    if (selfSlotsComponent) selfSlotsComponent->clearView();
    if (otherSlotsComponent) otherSlotsComponent->clearView();
}

void PKTargetView::OnDestroy() {
    // Null if no picture was ever set up, and then there is nothing to give back.
    if (renderTexture) Engine::RenderTexture::ReleaseTemporary(renderTexture);
}
