// Social sign-in: the signed-in account kept in memory, the providers' flows, the stored ids.
#pragma once
#include <functional>
#include <string>

#include "core/util/SocialType.h"

class AccountLogic {
public:
    /// Frames pumped.
    int updates = 0;
    /// Run when a sign-in attempt ends, however it ends (the cloud-save entry sets it).
    std::function<void()> loginAction;

    void Init();
    /// Lets the second provider deliver its pending answers (once per frame).
    void Update();

    const std::string& GetSocialIds() const { return socialId; }
    SocialType GetSocialType() const { return socialType; }
    bool checkSignIn() const { return !socialId.empty() && socialType != SocialType::None; }
    bool checkAppleSupported() const;

    void doSignIn(SocialType type);
    void signOut();
    void clearSignData();
    /// Restores the in-memory sign-in from the stored provider; nothing calls it at start.
    void autoSignIn();

    /// Shows the network prompt when there is no network; false then.
    static bool CheckInternetReachable();

private:
    void AuthCallback(bool loggedIn, const std::string& outcome);
    void FetchFacebookProfile(bool runLoginAction);
    void AppleSignInWith();
    void AppleCheckCredentialStatusForUserId(const std::string& appleUserId);
    void FacebookCheckLoginStatus();
    void FailedSignIn(bool clearStoredType);
    void RunLoginAction();

    std::string socialId;
    SocialType socialType = SocialType::None;
    bool appleManager_ = false;
};
