// The base of a recycling list's row views: filled from one data row at a time.
#pragma once
#include <functional>
#include <string>

#include "engine/ui/UIBehaviour.h"
#include "ui/SVData.h"

namespace Orvane::UI {

class SVItem : public Engine::Cloneable<SVItem, Engine::UIBehaviour> {
public:
    /// Fills the view from `data` (never null when called by a list).
    virtual void UpdateData(SVData* data) { (void)data; }
    std::function<void(int)> OnPageChanged;
    /// The template this view was made from, in a list of several templates.
    std::string templateName;
};

} // namespace Orvane::UI
