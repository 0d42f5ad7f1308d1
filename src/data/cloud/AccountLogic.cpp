// AccountLogic: sign-in through the provider stand-ins; a profile that cannot be read is a failed sign-in.
#include "data/cloud/AccountLogic.h"

#include <nlohmann/json.hpp>

#include "core/util/Util.h"
#include "data/records/DataMng.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "platform/SocialSignIn.h"
#include "ui/UIHelp.h"

using Platform::AppleAuthService;
using Platform::FacebookService;

// Signs the player in through Facebook or Apple, restores that sign-in at a later start, and signs
// out. The saved OtherData record holds the provider and account details across runs, while
// socialId and socialType hold the identity confirmed in this run. Init must run first, since it
// decides whether the Apple service is used. doSignIn leads through provider callbacks that update
// the record, then this run's identity, and then run loginAction. autoSignIn takes a quiet path
// that neither prompts nor runs loginAction.
bool AccountLogic::CheckInternetReachable() {
    if (Util::IsInternetReachable()) return true;
    UIHelp::Prompt("Please connect to the internet and try again.", "NETWORK UNAVAILABLE", nullptr, "OK");
    return false;
}

void AccountLogic::Init() {
    AppleAuthService& apple = AppleAuthService::Instance();
    appleManager_ = apple.IsCurrentPlatformSupported();
    if (appleManager_) {
        apple.SetCredentialsRevokedCallback([this](const std::string&) {
            OtherData& other = *DataMng::Instance().OtherData;
            // Revocation concerns Apple only, so a stored Facebook sign-in is left alone.
            if (other.socialSignInType == SocialType::Apple) {
                other.socialSignInType = SocialType::None;
                other.Save();
            }
            if (socialType == SocialType::Apple) socialType = SocialType::None;
        });
    }
    FacebookService& fb = FacebookService::Instance();
    if (fb.IsInitialized()) {
        fb.ActivateApp();
    } else {
        // Initialization finishes later, so the app activation is repeated in the callback. The
        // second callback stops game time while the game is hidden and resumes it at normal speed.
        fb.Init(
            [] {
                FacebookService& sdk = FacebookService::Instance();
                if (sdk.IsInitialized())
                    sdk.ActivateApp();
                else
                    Engine::Debug::Log("Failed to Initialize the Facebook SDK");
            },
            [](bool shown) { Engine::Time::setTimeScale(shown ? 1.f : 0.f); });
    }
}

void AccountLogic::Update() {
    ++updates;
    // The Apple service is pumped only where supported; its pending callbacks depend on this call
    // each frame.
    if (appleManager_) AppleAuthService::Instance().Update();
}

bool AccountLogic::checkAppleSupported() const { return AppleAuthService::Instance().IsCurrentPlatformSupported(); }

void AccountLogic::RunLoginAction() {
    // A copy is run, so the action may replace or clear loginAction while it executes.
    if (auto action = loginAction) action();
}

void AccountLogic::doSignIn(SocialType type) {
    if (!CheckInternetReachable()) {
        // The waiting caller is released even though no attempt starts; the player has already
        // seen the network prompt.
        RunLoginAction();
        return;
    }
    try {
        if (type == SocialType::Facebook) {
            FacebookService::Instance().LogInWithReadPermissions(
                {"public_profile"}, [this](const FacebookService::LoginResult& r) {
                    // The result's own text carries the session token: only the outcome is logged.
                    AuthCallback(r.loggedIn, r.loggedIn ? "logged in" : r.cancelled ? "cancelled" : "error");
                });
        } else if (type == SocialType::Apple) {
            AppleSignInWith();
        }
    } catch (const std::exception&) {
        // An attempt that throws simply ends.
    }
}

// The flag tells whether the saved provider is forgotten. Facebook failures pass true, while an
// Apple credential without a user id passes false and leaves the record as it was.
void AccountLogic::FailedSignIn(bool clearStoredType) {
    if (clearStoredType) {
        OtherData& other = *DataMng::Instance().OtherData;
        other.socialSignInType = SocialType::None;
        other.Save();
    }
    RunLoginAction();
    UIHelp::Prompt("Connection Failed.", "SignIn", nullptr, "OK");
}

void AccountLogic::AuthCallback(bool loggedIn, const std::string& outcome) {
    Engine::Debug::Log("<color=green>AccountLogic-->AuthCallback</color> " + outcome);
    if (!loggedIn) {
        FailedSignIn(true);
        return;
    }
    // Being logged in is not enough: the account id arrives only with the profile, so the sign-in
    // completes there.
    FetchFacebookProfile(true);
}

namespace {
/// The profile's id and name; none when the reply failed or carries no id.
std::optional<std::pair<std::string, std::string>> ReadProfile(const FacebookService::GraphResult& r) {
    if (!r.error.empty()) return std::nullopt;
    // With exceptions turned off, malformed text gives a discarded value, which the object check
    // below rejects.
    nlohmann::json reply = nlohmann::json::parse(r.rawResult, nullptr, false);
    if (!reply.is_object()) return std::nullopt;
    auto id = reply.find("id");
    // The id must be a non-empty string, because it becomes socialId. A missing name is tolerated
    // and becomes an empty text.
    if (id == reply.end() || !id->is_string() || id->get<std::string>().empty()) return std::nullopt;
    auto name = reply.find("name");
    return std::make_pair(id->get<std::string>(), name != reply.end() && name->is_string() ? name->get<std::string>() : "");
}
} // namespace

// Serves both an interactive sign-in (true) and a silent restore (false). The flag decides whether
// a failure prompts the player and whether loginAction runs.
void AccountLogic::FetchFacebookProfile(bool runLoginAction) {
    FacebookService::Instance().API("me?fields=id,name", "GET", [this, runLoginAction](const FacebookService::GraphResult& r) {
        OtherData& other = *DataMng::Instance().OtherData;
        auto profile = ReadProfile(r);
        if (!profile) {
            // Without the account's id there is nothing to key the cloud document by.
            if (runLoginAction) {
                FailedSignIn(true);
            } else {
                // A failed restore only forgets the provider; the account id and name in the
                // record stay.
                other.socialSignInType = SocialType::None;
                other.Save();
            }
            return;
        }
        other.FacebookAccountId = profile->first;
        other.FacebookAccountName = profile->second;
        other.socialSignInType = SocialType::Facebook;
        other.Save();
        socialId = profile->first;
        socialType = SocialType::Facebook;
        // Runs last, so the action already sees the saved record and the new identity.
        if (runLoginAction) RunLoginAction();
    });
}

void AccountLogic::AppleSignInWith() {
    Engine::Debug::Log("<color=green>AccountLogic-->AppleSignInWith</color> ");
    // Without Apple support the attempt ends here, and loginAction is not run.
    if (!appleManager_) return;
    AppleAuthService::Instance().LoginWithAppleId(
        [this](const AppleAuthService::Credential& c) {
            if (!c.user || c.user->empty()) {
                // A credential without a user id cannot key the cloud document.
                FailedSignIn(false);
                return;
            }
            OtherData& other = *DataMng::Instance().OtherData;
            other.AppleAccountId = *c.user;
            // The email is optional in the credential, and "*" marks that none came.
            other.AppleAccountEMail = c.email ? *c.email : "*";
            // A credential without a name keeps the name saved earlier. Absent parts count as
            // empty but their separating spaces remain.
            if (c.fullName) {
                const auto& n = *c.fullName;
                other.AppleAccountName =
                    n.givenName.value_or("") + " " + n.middleName.value_or("") + " " + n.familyName.value_or("");
            }
            other.socialSignInType = SocialType::Apple;
            other.Save();
            socialId = *c.user;
            socialType = SocialType::Apple;
            RunLoginAction();
        },
        [this](const AppleAuthService::Error& e) {
            // Unlike a failed Facebook login, this leaves the stored provider unchanged.
            RunLoginAction();
            UIHelp::Prompt("Connection Failed.", "SignIn", nullptr, "OK");
            Engine::Debug::LogWarning("Sign in with Apple failed " + e.code + " " + e.message);
        });
}

void AccountLogic::signOut() {
    OtherData& other = *DataMng::Instance().OtherData;
    // The provider is checked before the record is reset; in the reverse order the Facebook
    // session would never be closed. For Apple, only the local state is cleared.
    if (other.socialSignInType == SocialType::Facebook) FacebookService::Instance().LogOut();
    other.socialSignInType = SocialType::None;
    other.Save();
    clearSignData();
}

void AccountLogic::clearSignData() {
    socialId.clear();
    socialType = SocialType::None;
}

void AccountLogic::autoSignIn() {
    try {
        const OtherData& other = *DataMng::Instance().OtherData;
        // Both the provider and its account id must be stored. On a device without Apple support,
        // a stored Apple sign-in is neither restored nor erased.
        if (other.socialSignInType == SocialType::Apple && !other.AppleAccountId.empty() && appleManager_)
            AppleCheckCredentialStatusForUserId(other.AppleAccountId);
        else if (other.socialSignInType == SocialType::Facebook && !other.FacebookAccountId.empty())
            FacebookCheckLoginStatus();
    } catch (const std::exception&) {
        // A restore that throws simply ends.
    }
}

void AccountLogic::AppleCheckCredentialStatusForUserId(const std::string& appleUserId) {
    AppleAuthService::Instance().GetCredentialState(
        appleUserId,
        [this, appleUserId](AppleAuthService::CredentialState state) {
            OtherData& other = *DataMng::Instance().OtherData;
            using S = AppleAuthService::CredentialState;
            if (state == S::Authorized) {
                other.socialSignInType = SocialType::Apple;
                other.Save();
                socialId = appleUserId;
                socialType = SocialType::Apple;
            } else if (state == S::Revoked || state == S::NotFound) {
                // Checked again at reply time, since the player may have switched to Facebook
                // meanwhile. Other states, and the error callback below, leave the saved sign-in
                // untouched, so a failed check does not sign the player out.
                if (other.socialSignInType == SocialType::Apple) {
                    other.socialSignInType = SocialType::None;
                    other.Save();
                }
            }
        },
        [](const AppleAuthService::Error& e) {
            Engine::Debug::LogWarning("Error while trying to get credential state " + e.code + " " + e.message);
        });
}

void AccountLogic::FacebookCheckLoginStatus() {
    if (FacebookService::Instance().IsLoggedIn()) {
        // The profile is fetched again to confirm the id and refresh the name, without prompts.
        FetchFacebookProfile(false);
    } else {
        OtherData& other = *DataMng::Instance().OtherData;
        // The session is gone, so the provider is forgotten and later starts do not try to restore
        // it.
        other.socialSignInType = SocialType::None;
        other.Save();
    }
}
