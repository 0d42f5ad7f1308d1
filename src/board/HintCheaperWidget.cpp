// HintCheaperWidget: the price texts, written each time the label shows.
#include "board/HintCheaperWidget.h"

#include <string>

#include "board/HintLogic.h"
#include "engine/ui/Text.h"

// Whenever the component is enabled, reads both prices from HintLogic again and rewrites the text
// fields that are set.
void HintCheaperWidget::OnEnable() { Refresh(); }

void HintCheaperWidget::Refresh() {
    const int t = static_cast<int>(type);
    const int original = HintLogic::GetOriginalPrice(t, 0);
    const int current = HintLogic::GetHintPrice(t, 0);
    if (OriginalTxt) OriginalTxt->setText(std::to_string(original));
    if (CurrentTxt) CurrentTxt->setText(std::to_string(current));
    // Current minus original: GetHintPrice forwards to GetOriginalPrice, so both prices match and
    // this writes 0.
    if (DeltaTxt) DeltaTxt->setText(std::to_string(current - original));
}
