// Logging set-up of the shell.
#pragma once

class Util2 {
public:
    /// Log lines carry no stack trace; release builds switch the log off entirely from here on.
    static void CloseLogStackTrace();
    /// Nothing to check in this build.
    static void CheckFBAppId() {}
};
