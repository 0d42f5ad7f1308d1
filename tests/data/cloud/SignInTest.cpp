// Sign-in from the settings screen through the provider stand-ins.
#include <gtest/gtest.h>

#include "data/screens/SaveLoadUI.h"
#include "engine/Application.h"
#include "data/screens/SettingUI.h"
#include "data/screens/SignInUI.h"
#include "data/CloudSaveSupport.h"

namespace CloudTests {
namespace {

// Two of the tests tap through the screens by way of OpenSignInFromSettings(); the other two call
// doSignIn() on the account directly, so they still tell something when only a screen has changed.
class SignInTest : public CloudFixture {
protected:
    /// Opens the settings, taps save/load, and returns the sign-in screen once it takes taps.
    SignInUI* OpenSignInFromSettings() {
        // A screen of another type makes the cast give null. EXPECT_NE only records that, because
        // a fatal ASSERT needs a function returning void; the early return then keeps the tap from
        // using a null pointer. Callers must check the result for null as well.
        auto* settings = dynamic_cast<SettingUI*>(OpenScreen(std::string(UIName::SettingUI)));
        EXPECT_NE(settings, nullptr);
        if (!settings) return nullptr;
        TestSupport::Click(settings->SaveLoadBtn->gameObject());
        auto* signIn = Screen<SignInUI>(UIName::SignInUI);
        EXPECT_NE(signIn, nullptr);
        if (signIn) StepUntil([&] { return signIn->CanClick(); }, 120);
        return signIn;
    }
};

TEST_F(SignInTest, ASignInStoresTheIdsAndOpensSaveLoadWithTheProvidersMark) {
    SignInUI* signIn = OpenSignInFromSettings();
    ASSERT_NE(signIn, nullptr);
    EXPECT_FALSE(signIn->appleBtn->gameObject()->activeSelf()) << "no second provider on this platform";
    // The provider's answer has to be scripted before the tap, because the test steps no frame of
    // its own between the tap and the checks that read the result.
    ScriptFacebook(true, R"({"id":"fb-42","name":"Ann"})");
    TestSupport::Click(signIn->facebookBtn->gameObject());
    TestSupport::Click(signIn->facebookBtn->gameObject());  // a second tap meets the closed guard

    EXPECT_EQ(Platform::FacebookService::Instance().queries.size(), 1u);
    EXPECT_EQ(Platform::FacebookService::Instance().lastPermissions, std::vector<std::string>{"public_profile"});
    EXPECT_TRUE(Account().checkSignIn());
    EXPECT_EQ(Account().GetSocialIds(), "fb-42");
    // Bound to the record itself, so the checks after the sign-out read the values of that moment
    // without fetching them again.
    const OtherData& other = *DataMng::Instance().OtherData;
    EXPECT_EQ(other.socialSignInType, SocialType::Facebook);
    EXPECT_EQ(other.FacebookAccountId, "fb-42");
    EXPECT_EQ(other.FacebookAccountName, "Ann");
    auto* hub = Screen<SaveLoadUI>(UIName::SaveLoadUI);
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->facebookNode->activeSelf());
    EXPECT_FALSE(hub->appleNode->activeSelf());
    EXPECT_FALSE(log.Contains("tok-SECRET-1")) << "the session token is never logged";

    // Signing out closes the hub and offers the sign-in screen again; the ids stay stored.
    StepUntil([&] { return hub->CanClick(); }, 120);
    TestSupport::Click(hub->signOutBtn->gameObject());
    EXPECT_FALSE(Account().checkSignIn());
    EXPECT_EQ(other.socialSignInType, SocialType::None);
    EXPECT_EQ(other.FacebookAccountId, "fb-42");
    EXPECT_NE(Screen<SignInUI>(UIName::SignInUI), nullptr);
}

// Each row breaks the attempt at a later step: the login, the profile query, and last the reading
// of the answer, once for a missing id and once for text that does not parse. All of them must end
// in the same visible state.
TEST_F(SignInTest, FailedAttemptsShowConnectionFailedAndLeaveThePlayerSignedOut) {
    struct Case {
        const char* name;
        bool loggedIn;
        std::string graph, graphError;
    };
    const Case cases[] = {
        {"cancelled login", false, "", ""},
        {"profile query fails", true, "", "network error"},
        {"profile without an id", true, R"({"name":"Ann"})", ""},
        {"profile that is not JSON", true, "<html>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from Facebook so that None afterwards proves the failed attempt cleared the type.
        // Starting from None, the check would pass even if nothing had been written.
        DataMng::Instance().OtherData->socialSignInType = SocialType::Facebook;
        SignInUI* signIn = OpenSignInFromSettings();
        ASSERT_NE(signIn, nullptr);
        ScriptFacebook(c.loggedIn, c.graph, c.graphError);
        TestSupport::Click(signIn->facebookBtn->gameObject());
        EXPECT_FALSE(Account().checkSignIn());
        EXPECT_EQ(DataMng::Instance().OtherData->socialSignInType, SocialType::None);
        EXPECT_EQ(NoticeText(), "Connection Failed.");
        EXPECT_EQ(Screen<SaveLoadUI>(UIName::SaveLoadUI), nullptr);
        // A notice left open could satisfy the next row's text check with this row's message, so
        // it is closed and some frames run before the settings open again.
        CloseNotice();
        Frames(30);
    }
}

TEST_F(SignInTest, WithoutNetworkTheAttemptEndsAtOnceWithTheNetworkPrompt) {
    Engine::SystemInfo::Current().internetReachability = Engine::NetworkReachability::NotReachable;
    int ended = 0;
    // The callback is set before the attempt because no frame is stepped here: a count of 1 shows
    // it ran once, and before doSignIn() returned.
    Account().loginAction = [&] { ++ended; };
    Account().doSignIn(SocialType::Facebook);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(NoticeText(), "Please connect to the internet and try again.");
    EXPECT_TRUE(Platform::FacebookService::Instance().queries.empty());
}

TEST_F(SignInTest, TheSecondProviderAnswersThroughTheFramePumpAndARevocationSignsOut) {
    auto& apple = Platform::AppleAuthService::Instance();
    // Support is switched on ahead of Init(), so that Init() already finds the provider supported.
    apple.supported = true;
    Account().Init();
    // The credential leaves out two optional values. The checks below show what is stored for
    // them: "*" as the e-mail, and a name whose absent middle part leaves both of its spaces, "Jo
    // Li".
    apple.nextCredential = Platform::AppleAuthService::Credential{"ap-7", std::nullopt,
                                                                  Platform::AppleAuthService::FullName{"Jo", std::nullopt, "Li"},
                                                                  "tok-SECRET-2"};
    Account().doSignIn(SocialType::Apple);
    EXPECT_FALSE(Account().checkSignIn()) << "nothing arrives before the pump";
    Account().Update();
    EXPECT_TRUE(Account().checkSignIn());
    const OtherData& other = *DataMng::Instance().OtherData;
    EXPECT_EQ(other.AppleAccountId, "ap-7");
    EXPECT_EQ(other.AppleAccountEMail, "*");
    EXPECT_EQ(other.AppleAccountName, "Jo  Li");
    EXPECT_EQ(other.socialSignInType, SocialType::Apple);

    apple.Revoke("revoked");
    // The revocation is looked for after another Update(), as the credential was. It ends the
    // session and resets the type, while the id "ap-7" stays stored.
    Account().Update();
    EXPECT_FALSE(Account().checkSignIn());
    EXPECT_EQ(Account().GetSocialIds(), "ap-7");
    EXPECT_EQ(other.socialSignInType, SocialType::None);
    EXPECT_FALSE(log.Contains("tok-SECRET-2"));
}

} // namespace
} // namespace CloudTests
