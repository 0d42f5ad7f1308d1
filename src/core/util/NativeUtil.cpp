// NativeUtil: the review flow and the store pages by store build.
#include "core/util/NativeUtil.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "core/util/Util.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "engine/Singleton.h"
#include "platform/ReviewManager.h"
#include "platform/StorePages.h"

namespace {
// Opens the store page or the in-app review that fits the store the build serves. On Google Play a
// review takes two steps: PrepareGPRate requests a review info and keeps it in this state, and
// GPRateFlow takes it out and launches the review with it. PrepareRate can run the first step
// early; otherwise the flow does so itself. Store pages are opened through OpenGPStore and
// OpenAmazonStore, which check the id first, while the App Store page is opened by URL.
struct ReviewState : Engine::Singleton<ReviewState> {
    std::optional<Platform::PlayReviewInfo> playReviewInfo;
};

std::optional<Platform::PlayReviewInfo>& PlayReviewInfo() { return ReviewState::Instance().playReviewInfo; }

// Store ids reach the store helper and the URL opener; ids can come from a server (cross-promotion),
// so only the characters of package names and store ids pass.
bool IsStoreId(const std::string& id) {
    // The characters are taken as unsigned char because isalnum is undefined for negative values,
    // which bytes above 127 would give where char is signed.
    return !id.empty() && id.size() <= 255 && std::all_of(id.begin(), id.end(), [](unsigned char c) {
               return std::isalnum(c) != 0 || c == '.' || c == '_' || c == '-';
           });
}

bool CheckStoreId(const std::string& id, const char* method) {
    // An empty id passes because Rate and GoToStore call the store functions with one. The error
    // text names the method but leaves out the refused id.
    if (id.empty() || IsStoreId(id)) return true;
    Engine::Debug::LogError(std::string("NativeUtil ") + method + ": refused a store id that is not a package name or store id");
    return false;
}

bool IsNumeric(const std::string& id) {
    // The id stays text and is never converted to an integer, so 20 digits cannot overflow
    // anything.
    return !id.empty() && id.size() <= 20 &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

Engine::Task<void> GPRateFlow() {
    Engine::Debug::Log("GPRate Start");
    if (!PlayReviewInfo()) {
        co_await NativeUtil::PrepareGPRate();
        // A failed request has already been logged by PrepareGPRate and leaves the state empty, so
        // the flow ends without launching.
        if (!PlayReviewInfo()) co_return;
    }
    Engine::Debug::Log("GPRate finish prepare");
    // Taken before the launch, so that a second rating asked meanwhile prepares its own request.
    Platform::PlayReviewInfo info = *PlayReviewInfo();
    PlayReviewInfo().reset();
    Platform::ReviewErrorCode error = co_await Platform::ReviewManager::Instance().LaunchReviewFlow(info);
    if (error != Platform::ReviewErrorCode::NoError)
        Engine::Debug::LogError(std::string("GP _reviewManager.LaunchReviewFlow Fail: ") + Platform::ToString(error));
}
} // namespace

void NativeUtil::PrepareRate() {
    // Only Google Play has a request to prepare; on the other stores this does nothing.
    if (Util::GetIapProvider() == IapProvider::GP) Engine::RunDetached([] { return PrepareGPRate(); }).Forget();
}

Engine::Task<void> NativeUtil::PrepareGPRate() {
    Platform::ReviewFlowAnswer answer = co_await Platform::ReviewManager::Instance().RequestReviewFlow();
    if (answer.error != Platform::ReviewErrorCode::NoError) {
        Engine::Debug::LogError(std::string("GP _reviewManager.RequestReviewFlow Fail: ") +
                                Platform::ToString(answer.error));
        co_return;
    }
    // An answer can come without an error and still hold no info; the state then keeps what it
    // had.
    if (answer.info) PlayReviewInfo() = answer.info;
}

void NativeUtil::Rate() {
    switch (Util::GetIapProvider()) {
        case IapProvider::Amazon: OpenAmazonStore(""); break;
        case IapProvider::GP: GPRate(); break;
        // Rating does nothing on Apple builds.
        case IapProvider::Apple: break;
    }
}

// The review flow outlives the button that opened it.
void NativeUtil::GPRate() { Engine::RunDetached([] { return GPRateFlow(); }).Forget(); }

void NativeUtil::GoToStore(const std::string& AppleAppId) {
    switch (Util::GetIapProvider()) {
        case IapProvider::Apple:
            // The id is appended to the link as it is, so anything but digits, including an empty
            // id, is refused before the URL is built.
            if (!IsNumeric(AppleAppId)) {
                Engine::Debug::LogError("NativeUtil GoToStore: the App Store id is not a number");
                return;
            }
            Engine::Application::OpenURL(Engine::Settings::Text("StoreLinks/AppStore") + AppleAppId);
            break;
        // AppleAppId is used by the Apple case alone; the other stores are opened with an empty
        // id.
        case IapProvider::GP: OpenGPStore(""); break;
        case IapProvider::Amazon: OpenAmazonStore(""); break;
    }
}

void NativeUtil::showAppStoreByIdString(const std::string& numStr) {
    IapProvider provider = Util::GetIapProvider();
    // Despite the method's name, Apple builds return here, and the id goes to the Amazon or Google
    // Play page.
    if (provider == IapProvider::Apple) return;
    if (provider == IapProvider::Amazon)
        OpenAmazonStore(numStr);
    else
        OpenGPStore(numStr);
}

void NativeUtil::OpenGPStore(const std::string& pStr) {
    if (!CheckStoreId(pStr, "OpenGPStore")) return;
    Platform::StorePages::Instance().OpenGPStore(pStr);
}

void NativeUtil::OpenAmazonStore(const std::string& pStr) {
    if (!CheckStoreId(pStr, "OpenAmazonStore")) return;
    Platform::StorePages::Instance().OpenAmazonStore(pStr);
}
