/*
 * Runs shell commands through a pipe and turns bytes into hexadecimal text.
 */
#include "support/Process.h"

#include <cstdio>
#include <memory>
#include <sys/wait.h>

namespace TestSupport {

CommandResult RunCommand(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {-1, {}};
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe.get())) > 0) out.append(buf, n);
    // release() takes the pipe from the unique_ptr, whose deleter would otherwise close it a
    // second time.
    int status = pclose(pipe.release());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string h;
    // Unsigned, so that bytes from 0x80 up can't give a negative index: 0xa7 gives digits[10] and
    // digits[7], "a7".
    for (unsigned char c : bytes) {
        h += digits[c >> 4];
        h += digits[c & 15];
    }
    return h;
}

} // namespace TestSupport
