// Input fields: editable text. A tap focuses the field; typed text (from the input's typed string)
// edits it; return ends a single-line edit, escape or a tap elsewhere ends it too.
#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine {

class InputField : public Cloneable<InputField, Selectable>, public IPointerClickHandler {
public:
    InputField() = default;
    InputField(const InputField& o);

    const std::string& text() const { return text_; }
    /// Replaces the text (cut to the character limit) and tells the value listeners.
    void setText(std::string text) { SetText(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { SetText(std::move(text), false); }
    /// Characters allowed (0: no limit).
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int n);
    bool multiLine = false;
    bool readOnly = false;
    /// Shows the text.
    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* t);
    /// Shown while the text is empty.
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* g);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    /// Ends editing; the end-edit listeners get the text.
    void DeactivateInputField();

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void SetText(std::string text, bool notify);
    void ShowText();
    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
};

} // namespace Engine
