/*
 * Forks an Xvfb child, blocks until it reports its display number over a pipe, and ends and reaps
 * it on destruction.
 */
#include "XvfbDisplay.h"

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

XvfbDisplay::XvfbDisplay(int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) {
        error_ = "no pipe";
        return;
    }
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::string fd = std::to_string(fds[1]);
    pid_ = fork();
    if (pid_ == 0) {
        close(fds[0]);
        // The server picks a free display and writes its number to the pipe once it accepts clients.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        // Leaves without running the exit handlers copied from the test process; the closed pipe
        // then reads as an empty number.
        _exit(127);
    }
    // While this copy of the write end stayed open, the read loop would never see end of file from
    // a dead server.
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        error_ = "cannot fork";
        return;
    }
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
    close(fds[0]);
    if (number.empty()) {
        error_ = "Xvfb did not start (is the xvfb package installed?)";
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return;
    }
    name_ = ":" + number;
}

XvfbDisplay::~XvfbDisplay() {
    // Matters because kill(-1) would signal every process it may.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
}

} // namespace TestSupport
