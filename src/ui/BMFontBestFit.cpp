// BMFontBestFit: the size from the text's measure at its current size.
#include "ui/BMFontBestFit.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

void BMFontBestFit::doBestFit() {
    Engine::Text* text = textCom ? textCom.get() : gameObject()->GetComponent<Engine::Text>();
    if (!text || !text->font()) return;
    float cur = static_cast<float>(std::max(text->fontSize(), 1));
    float lineHeight = text->font()->lineHeight;
    float base = static_cast<float>(std::max(text->font()->fontSize, 1));
    Engine::TextGenerator measure;
    float w = measure.GetPreferredWidth(text->text(), text->GetGenerationSettings({})) / base * cur;
    float h = static_cast<float>(text->cachedTextGenerator().lineCount()) * lineHeight / base * cur;
    Engine::RectTransform* rect = text->rectTransform();
    if (minFontSize < 1) minFontSize = 1;
    int size = text->fontSize();
    // An empty text or rectangle has nothing to fit; the size only comes back into range.
    if (rect && w > 0 && h > 0) {
        float r = std::min(rect->rect().width / w, rect->rect().height / h);
        size = static_cast<int>(std::floor(r * cur));
    }
    text->setFontSize(std::clamp(size, minFontSize, std::max(minFontSize, maxFontSize)));
}
