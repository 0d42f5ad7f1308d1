// PraiseWidget: one praise word shown with its animation and sound.
#include "play/screen/PraiseWidget.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/util/AudioMng.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace {
// Turns a praise value into its word, its sound name and a short show on the widget. The enum's
// number indexes this table, so both must keep the same order and length.
constexpr std::array<const char*, 8> kWords = {"Good",      "Great",     "Amazing",     "Awesome",
                                               "Excellent", "Wonderful", "Spectacular", "Incredible"};
}

// Has no range check of its own; Show tests the value before calling it.
std::string PraiseWidget::Word(PraiseType type) { return kWords[static_cast<size_t>(type)]; }

std::string PraiseWidget::SoundOf(PraiseType type) {
    std::string word = Word(type);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "word_" + word;
}

bool PraiseWidget::Show(PraiseType type) {
    if (static_cast<int>(type) < 0 || static_cast<size_t>(type) >= kWords.size()) return false;
    gameObject()->SetActive(true);
    if (wordText) wordText->setText(Word(type));
    if (anim) anim->Play("Show", 0, 0.0f);
    if (shine) shine->SetActive(true);
    AudioMng::Instance().PlaySound(SoundOf(type), 0.02f);
    return true;
}
