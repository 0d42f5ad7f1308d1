// Running a command from a test: its exit code and what it printed.
#pragma once
#include <string>

namespace TestSupport {

struct CommandResult {
    int exitCode;
    std::string output;
};

/// Runs `command` through the shell; standard output only (add "2>&1" to the command for errors).
CommandResult RunCommand(const std::string& command);
/// Lower-case hexadecimal of the bytes of `bytes` (keys and IVs for the openssl tool).
std::string Hex(const std::string& bytes);

} // namespace TestSupport
