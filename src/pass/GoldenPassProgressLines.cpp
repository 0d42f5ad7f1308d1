// GoldenPassProgressLines: the highlight layer's looks and moves.
#include "pass/GoldenPassProgressLines.h"

#include "engine/GameObject.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIUtil2.h"

// Keeps a highlight layer's animator state and the visibility of `look` in step. The idle calls
// jump straight to a resting look, while outAnim and inAnim share one coroutine that places the
// layer on a row, plays a state and waits for its length.
void GoldenPassProgressLines::hideIdle() {
    if (look) look->SetActive(false);
    if (linesAnim) linesAnim->Play("passLinesIdle", -1, 0);
}

void GoldenPassProgressLines::showIdle() {
    if (look) look->SetActive(true);
    if (linesAnim) linesAnim->Play("passLinesIdle2", -1, 0);
}

Engine::Routine GoldenPassProgressLines::outAnim(Engine::Transform* target) { return move(target, "passLinesOut"); }

Engine::Routine GoldenPassProgressLines::inAnim(Engine::Transform* target) { return move(target, "passLinesIn"); }

// Takes its arguments by value because the coroutine outlives the call that made it.
Engine::Routine GoldenPassProgressLines::move(Engine::Ref<Engine::Transform> target, std::string state) {
    Engine::Ref<GoldenPassProgressLines> self(this);
    if (target) transform()->setPosition(target->position());
    const bool entering = state == "passLinesIn";
    if (look && entering) look->SetActive(true);
    if (linesAnim) linesAnim->Play(state, -1, 0);
    // Two frames pass so that Play has taken effect before the state's length is read.
    co_yield Engine::WaitForEndOfFrame();
    co_yield Engine::WaitForEndOfFrame();
    if (!self) co_return;
    const float length = UIUtil2::getAnimStateLength(self->linesAnim.get(), state);
    co_yield Engine::WaitForSeconds(length);
    // A leaving layer is hidden only after its state has played, whereas an entering one was shown
    // before it.
    if (self && self->look && !entering) self->look->SetActive(false);
    co_yield nullptr;
}

GoldenPassProgressLines* GoldenPassProgressLines::AddTo(Engine::GameObject* parent, std::string_view name,
                                                        std::string_view sprite, float width, float height) {
    Engine::GameObject* root = ScreenTemplate::AddObject(parent, name, {0, 0}, {width, height});
    Engine::Image* image = ScreenTemplate::AddImage(root, "Look", {0, 0}, {width, height});
    ScreenTemplate::SetSprite(image, sprite);
    // The layer can lie over the rows, so it must not catch their taps.
    image->setRaycastTarget(false);
    auto* lines = root->AddComponent<GoldenPassProgressLines>();
    lines->look = image->gameObject();
    lines->linesAnim = root->AddComponent<Engine::Animator>();
    lines->linesAnim->AddState("passLinesIdle", 0, true);
    lines->linesAnim->AddState("passLinesIdle2", 0, true);
    // This length is the time the highlight takes to leave, so the step-up waits for it.
    lines->linesAnim->AddState("passLinesOut", 0.3f);
    lines->linesAnim->AddState("passLinesIn", 0.3f);
    return lines;
}
