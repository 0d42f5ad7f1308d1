// Fuzzes the command-line options: NUL-separated arguments.
#include <stdexcept>

#include "FuzzSupport.h"
#include "app/Launcher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    std::string_view text = FuzzSupport::Text(data, size);
    // Empty arguments between NULs are kept, but a final NUL adds none: "a\0\0b\0" gives "a", ""
    // and "b".
    while (!text.empty()) {
        size_t end = text.find('\0');
        args.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    // Only invalid_argument counts as a refusal; another exception type escapes and ends the run.
    try {
        App::Options o = App::ParseOptions(args);
        if (o.frames < -1) FuzzSupport::Fail("negative frame count accepted");
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
