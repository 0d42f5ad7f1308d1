// The tracking-consent prompt of one platform; empty in this build.
#pragma once

class IOS14ATT {
public:
    static void RequestTrackingAuthorization() {}
};
