// The praise word of the in-level screen: one of eight words, with its animation, shine and sound.
#pragma once
#include <string>

#include "engine/Component.h"

namespace Engine {
class Animator;
class GameObject;
class Text;
} // namespace Engine

enum class PraiseType : int { Good, Great, Amazing, Awesome, Excellent, Wonderful, Spectacular, Incredible };

class PraiseWidget : public Engine::Component {
public:
    Engine::Text* wordText = nullptr;
    /// State "Show".
    Engine::Animator* anim = nullptr;
    Engine::GameObject* shine = nullptr;

    static std::string Word(PraiseType type);
    /// "word_good" ... "word_incredible".
    static std::string SoundOf(PraiseType type);

    /// Shows the word with its animation and shine and plays its sound; a value outside the eight
    /// words shows nothing and returns false.
    bool Show(PraiseType type);
};
