// The home icon base's visibility rules.
#include "home/IconWidget.h"

#include "shell/GameStart.h"

// Derives isDisplay from checkActive; applying it to the object is left to derived icons.
bool IconWidget::checkActive() { return true; }

void IconWidget::initView() {
    if (inContainer) return;
    isDisplay = checkActive();
    setView();
}

void IconWidget::setView() {
    if (GameStart::IsStarted && !inContainer) isDisplay = checkActive();
}

void IconWidget::refreshView() {
    if (!GameStart::IsStarted) return;
    bool active = checkActive();
    // In a container, an active result changes nothing and an inactive one clears isDisplay.
    if (inContainer && active) return;
    isDisplay = inContainer ? false : active;
    setView();
}
