// The bridge to the device's store: rating requests and the store pages of this and other apps.
#pragma once
#include <string>

#include "engine/Task.h"

class NativeUtil {
public:
    /// Google Play builds prepare the review flow ahead of the question; other stores do nothing.
    static void PrepareRate();
    /// Requests a review flow and keeps the prepared request; a failure is logged and keeps the old one.
    static Engine::Task<void> PrepareGPRate();
    /// Amazon: this app's store page; Google Play: the in-app review; Apple: nothing.
    static void Rate();
    /// Launches the in-app review (preparing it first when needed). Returns at once.
    static void GPRate();
    /// This app's store page; on Apple builds the App Store page of the numeric id `AppleAppId`.
    static void GoToStore(const std::string& AppleAppId);
    /// Another app's store page (package name or store id) on Google Play and Amazon builds.
    static void showAppStoreByIdString(const std::string& numStr);
    /// The store page of `pStr`, or of this app when it is empty; an id with characters that no package
    /// name or store id has is refused and logged. Errors of the platform reach the caller.
    static void OpenGPStore(const std::string& pStr);
    static void OpenAmazonStore(const std::string& pStr);
};
