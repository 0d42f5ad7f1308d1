// A private X display for the window tests: an Xvfb server on a free display number.
#pragma once
#include <string>
#include <sys/types.h>

namespace TestSupport {

class XvfbDisplay {
public:
    /// Starts the server; `ok()` says whether it runs, `error()` why not.
    XvfbDisplay(int width = 1280, int height = 1024);
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool ok() const { return pid_ > 0 && !name_.empty(); }
    const std::string& error() const { return error_; }
    /// The display's name (":12").
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
    std::string error_;
};

} // namespace TestSupport
