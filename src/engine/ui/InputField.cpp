/*
 * Keeps the edited string, its display and its focus state in step. Edits, whether typed or set by
 * code, go through SetText, which filters, cuts, stores, shows and then notifies. Focus starts in
 * ActivateInputField and ends in DeactivateInputField, and Update reads typed input only in
 * between.
 */
#include "engine/ui/InputField.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/EventSystem.h"

namespace Engine {
namespace {
/// Cuts to `limit` code points without splitting one.
std::string Limit(std::string s, int limit) {
    if (limit <= 0) return s;
    int n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a code point, so only the others are counted; "aé"
        // with limit 1 is cut before the first byte of é.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == limit) return s.substr(0, i);
            ++n;
        }
    }
    return s;
}

void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}
} // namespace

// Focus and listeners are not copied: a copy starts unfocused with empty events.
InputField::InputField(const InputField& o)
    : Cloneable(o), multiLine(o.multiLine), readOnly(o.readOnly), text_(o.text_), characterLimit_(o.characterLimit_),
      textComponent_(o.textComponent_), placeholder_(o.placeholder_) {}

void InputField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    textComponent_ = map.Map(textComponent_.get());
    placeholder_ = map.Map(placeholder_.get());
}

void InputField::setCharacterLimit(int n) {
    characterLimit_ = n < 0 ? 0 : n;
    // Runs the current text through the new limit; listeners hear of it only if something was cut.
    SetText(text_, true);
}

void InputField::setTextComponent(Text* t) {
    textComponent_ = t;
    ShowText();
}

void InputField::setPlaceholder(Graphic* g) {
    placeholder_ = g;
    ShowText();
}

void InputField::SetText(std::string text, bool notify) {
    if (!multiLine) std::erase(text, '\n');
    text = Limit(std::move(text), characterLimit_);
    // Compared after filtering, so input that the limit rejects causes no notification.
    if (text == text_) return;
    text_ = std::move(text);
    ShowText();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::ShowText() {
    if (Text* t = textComponent_.get()) t->setText(text_);
    if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable() || readOnly) return;
    focused_ = true;
    EventSystem::SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the listeners run, so a nested call returns at the guard and the end is
    // reported once.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    Selectable::OnDeselect(e);
    DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!focused_) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
        return;
    }
    const std::string& typed = Input::inputString();
    if (typed.empty()) return;
    // Edits a copy, so a frame with many typed characters gives at most one value change.
    std::string next = text_;
    bool end = false;
    for (char c : typed) {
        if (c == '\b') {
            PopCodePoint(next);
        } else if (c == '\n' || c == '\r') {
            if (multiLine) next.push_back('\n');
            else {
                end = true;
                break;
            }
        } else {
            // Appends single bytes; a multi-byte character is whole again once its last byte is
            // in.
            next.push_back(c);
        }
    }
    // Stored before editing ends, so the end-edit listeners receive the final text.
    SetText(std::move(next), true);
    if (end) DeactivateInputField();
}

} // namespace Engine
