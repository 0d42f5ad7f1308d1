// What the screen facade's coin refresh asks of the coin display, which lives in a later folder.
#pragma once

class ICashDisplay {
public:
    virtual ~ICashDisplay() = default;
    /// The displayed coin count becomes the player's coins.
    virtual void ShowPlayerCash() = 0;
};

/// The facade's link to the coin display: non-owning, cleared by the display as it goes. With none,
/// a refresh only tells the coin bars to redraw.
class CashDisplay {
public:
    static void Attach(ICashDisplay* display) { display_ = display; }
    /// Clears the link when it is `display` (any display when null).
    static void Detach(const ICashDisplay* display = nullptr) {
        if (!display || display_ == display) display_ = nullptr;
    }
    static ICashDisplay* Get() { return display_; }

private:
    static inline ICashDisplay* display_ = nullptr;
};
