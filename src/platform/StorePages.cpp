// StorePages: the installed store-page helper and the local stand-in.
#include "platform/StorePages.h"

#include <stdexcept>

#include "engine/Debug.h"
#include "engine/Singleton.h"

namespace Platform {

namespace {
// Holds the one store-page helper that the static accessors share, a local one until another is
// installed. The local helper sends both stores through a single routine that records, logs and,
// if told to, throws.
struct Installed : Engine::Singleton<Installed> {
    std::unique_ptr<IStorePages> pages = std::make_unique<LocalStorePages>();
};
} // namespace

IStorePages& StorePages::Instance() { return *Installed::Instance().pages; }
void StorePages::Install(std::unique_ptr<IStorePages> pages) { Installed::Instance().pages = std::move(pages); }
void StorePages::Reset() { Installed::ResetInstance(); }

void LocalStorePages::Open(const char* method, const std::string& storeId) {
    std::string request = std::string(method) + ":" + storeId;
    requests_.push_back(request);
    Engine::Debug::Log("StorePages " + request);
    // Thrown last, so a failed request is still recorded and logged. An empty id is recorded as
    // "openGPStore:".
    if (fail) throw std::runtime_error(std::string("StorePages ") + method + " failed: no store app");
}

void LocalStorePages::OpenGPStore(const std::string& storeId) { Open("openGPStore", storeId); }
void LocalStorePages::OpenAmazonStore(const std::string& storeId) { Open("openAmazonStore", storeId); }

} // namespace Platform
