// The platform's store-page helper (Google Play and Amazon pages), and a local stand-in that logs each request.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class IStorePages {
public:
    virtual ~IStorePages() = default;
    /// Opens the Google Play page of `storeId`, or of this app when it is empty. Failures throw.
    virtual void OpenGPStore(const std::string& storeId) = 0;
    /// The same for the Amazon store.
    virtual void OpenAmazonStore(const std::string& storeId) = 0;
};

/// The helper the game talks to: a LocalStorePages unless another one is installed.
class StorePages {
public:
    static IStorePages& Instance();
    static void Install(std::unique_ptr<IStorePages> pages);
    static void Reset();
};

/// Opens nothing; records each request as "openGPStore:<id>" or "openAmazonStore:<id>" and logs it.
/// With `fail` set, a request throws as a missing store app would.
class LocalStorePages : public IStorePages {
public:
    void OpenGPStore(const std::string& storeId) override;
    void OpenAmazonStore(const std::string& storeId) override;

    bool fail = false;
    const std::vector<std::string>& Requests() const { return requests_; }

private:
    void Open(const char* method, const std::string& storeId);
    std::vector<std::string> requests_;
};

} // namespace Platform
