// The base of a recycling list's data rows.
#pragma once

namespace Orvane::UI {

class SVData {
public:
    virtual ~SVData() = default;
    int index = 0;
};

} // namespace Orvane::UI
