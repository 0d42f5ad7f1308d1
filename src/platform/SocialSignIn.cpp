// The sign-in stand-ins: answers as scripted, the first provider's at once, the second's at the next pump.
#include "platform/SocialSignIn.h"

namespace Platform {

// Plays two sign-in providers from scripted answers, with different timing. The first calls back
// before the request returns, so callers must be ready for re-entry; the second queues closures
// that run when Update is called. Each answer is copied when the request is made, so later changes
// to the script leave it alone.
FacebookService& FacebookService::Instance() {
    static FacebookService service;
    return service;
}

void FacebookService::Init(std::function<void()> onInit, std::function<void(bool)>) {
    // `onInit` runs even when initialisation is scripted to fail, so a caller learns the outcome
    // from IsInitialized.
    initialized_ = initSucceeds;
    if (onInit) onInit();
}

void FacebookService::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                               std::function<void(const LoginResult&)> callback) {
    lastPermissions = permissions;
    LoginResult result = nextLogin;
    // Set before the callback, which can therefore rely on IsLoggedIn. A failed login also clears
    // an earlier logged-in state.
    loggedIn_ = result.loggedIn;
    if (callback) callback(result);
}

void FacebookService::API(const std::string& query, const std::string&, std::function<void(const GraphResult&)> callback) {
    queries.push_back(query);
    GraphResult result = nextGraph;
    if (callback) callback(result);
}

AppleAuthService& AppleAuthService::Instance() {
    static AppleAuthService service;
    return service;
}

void AppleAuthService::LoginWithAppleId(std::function<void(const Credential&)> success,
                                        std::function<void(const Error&)> failure) {
    ++logins;
    if (nextCredential) {
        Credential c = *nextCredential;
        pending_.push_back([success, c] {
            if (success) success(c);
        });
    } else {
        Error e = nextError;
        pending_.push_back([failure, e] {
            if (failure) failure(e);
        });
    }
}

void AppleAuthService::GetCredentialState(const std::string&, std::function<void(CredentialState)> success,
                                          std::function<void(const Error&)>) {
    CredentialState s = nextState;
    pending_.push_back([success, s] {
        if (success) success(s);
    });
}

void AppleAuthService::Update() {
    std::vector<std::function<void()>> now;
    // Swapping first lets a callback queue another request without disturbing the loop; that
    // answer waits for the next Update.
    now.swap(pending_);
    for (auto& fn : now) fn();
}

} // namespace Platform
