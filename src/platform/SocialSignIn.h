// Stand-ins of the two social sign-in providers, as the game sees them; tests script their answers.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// The first provider's login and profile service.
class FacebookService {
public:
    struct LoginResult {
        bool loggedIn = false;
        bool cancelled = false;
        std::string error;
        /// Secret of the session; never logged or stored by the game.
        std::string accessToken;
    };
    struct GraphResult {
        /// Empty on success.
        std::string error;
        /// The reply's JSON text.
        std::string rawResult;
    };

    static FacebookService& Instance();

    bool IsInitialized() const { return initialized_; }
    /// Initialises; `onInit` runs once done, `onHideGame(shown)` when the provider's screen covers the game.
    void Init(std::function<void()> onInit, std::function<void(bool)> onHideGame);
    void ActivateApp() { ++activations; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const LoginResult&)> callback);
    void API(const std::string& query, const std::string& method, std::function<void(const GraphResult&)> callback);
    bool IsLoggedIn() const { return loggedIn_; }
    void LogOut() { loggedIn_ = false; ++logOuts; }

    // Script: the next answers (a default-built stand-in fails every login, as no provider runs here).
    bool initSucceeds = true;
    LoginResult nextLogin{false, false, "no sign-in provider on this device", ""};
    GraphResult nextGraph{"no sign-in provider on this device", ""};
    std::vector<std::string> lastPermissions;
    std::vector<std::string> queries;
    int activations = 0;
    int logOuts = 0;

    void Reset() { *this = FacebookService(); }

private:
    bool initialized_ = false;
    bool loggedIn_ = false;
};

/// The second provider's sign-in manager; answers arrive only through `Update`, once per frame.
class AppleAuthService {
public:
    enum class CredentialState { Revoked, Authorized, NotFound, Transferred };
    struct FullName {
        std::optional<std::string> givenName, middleName, familyName;
    };
    struct Credential {
        std::optional<std::string> user;
        std::optional<std::string> email;
        std::optional<FullName> fullName;
        /// Secret of the session; never logged or stored by the game.
        std::string identityToken;
    };
    struct Error {
        std::string code = "Unknown";
        std::string message;
    };

    static AppleAuthService& Instance();

    bool IsCurrentPlatformSupported() const { return supported; }
    void LoginWithAppleId(std::function<void(const Credential&)> success, std::function<void(const Error&)> failure);
    void GetCredentialState(const std::string& userId, std::function<void(CredentialState)> success,
                            std::function<void(const Error&)> failure);
    void SetCredentialsRevokedCallback(std::function<void(const std::string&)> callback) {
        revoked_ = std::move(callback);
    }
    /// Delivers the pending answers.
    void Update();
    /// Tells the game the credentials were revoked (at the next `Update`).
    void Revoke(const std::string& reason) {
        pending_.push_back([this, reason] {
            if (revoked_) revoked_(reason);
        });
    }

    // Script.
    bool supported = false;
    std::optional<Credential> nextCredential;
    Error nextError{"Canceled", "The user canceled the sign-in"};
    CredentialState nextState = CredentialState::Authorized;
    int logins = 0;

    void Reset() { *this = AppleAuthService(); }

private:
    std::vector<std::function<void()>> pending_;
    std::function<void(const std::string&)> revoked_;
};

} // namespace Platform
