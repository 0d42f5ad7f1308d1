// NumberListText: digits into text elements.
#include "ui/NumberListText.h"

#include <string>

// Fills the text elements with digits from the right, so SetInvalidColorAlpha, which reads those
// texts back from the left, has to run after SetNumber.
void NumberListText::SetNumber(int num) {
    number = num;
    for (size_t i = scoreTextList.size(); i-- > 0;) {
        if (Engine::Text* t = scoreTextList[i].get()) t->setText(std::to_string(number % 10));
        // A missing element still uses up its digit, so the others keep their place value.
        number /= 10;
    }
}

void NumberListText::SetInvalidColorAlpha() {
    bool leading = true;
    for (auto& ref : scoreTextList) {
        Engine::Text* t = ref.get();
        if (!t) continue;
        if (t->text() != "0") leading = false;
        Engine::Color c = t->color();
        c.a = leading ? 0.38f : 1;
        t->setColor(c);
    }
}
