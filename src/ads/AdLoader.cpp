// AdLoader: shared loads, the templates kept for the process, and the fate of a damaged bundle.
#include "ads/AdLoader.h"

#include <filesystem>
#include <system_error>

#include "ads/BlockAdBundle.h"
#include "ads/CrossPromotion.h"
#include "core/flow/AsyncHelp.h"
#include "engine/Debug.h"
#include "engine/FileReader.h"
#include "engine/MainThread.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

/// The art's template: an image of the picture's size with its tap area as a child.
std::shared_ptr<const Engine::Prefab> MakeTemplate(const std::string& adName, BlockAdArt art) {
    // Only the pixel vector is moved out of art; width, height and the tap numbers are plain
    // values and stay readable below.
    auto texture = std::make_shared<Engine::PixelTexture>("CrossPromotion/" + adName, art.width, art.height,
                                                          std::move(art.pixels));
    auto sprite = std::make_shared<Engine::Sprite>(adName, Engine::Rect{0, 0, float(art.width), float(art.height)});
    sprite->setTexture(texture);
    const float w = float(art.width), h = float(art.height);
    const Engine::Rect tap{float(art.tapX), float(art.tapY), float(art.tapWidth), float(art.tapHeight)};
    // The builder holds copies and a share of the sprite, nothing that points into art, which is
    // gone once this function returns.
    return std::make_shared<Engine::Prefab>("CrossPromotion/" + adName, [adName, sprite, w, h, tap] {
        auto* root = Engine::GameObject::CreateWith<Engine::RectTransform>(adName);
        root->GetComponent<Engine::RectTransform>()->setSizeDelta({w, h});
        auto* image = root->AddComponent<Engine::Image>();
        image->setSprite(sprite);
        image->setRaycastTarget(false);
        auto* area = Engine::GameObject::CreateWith<Engine::RectTransform>("TapArea", root->transform());
        auto* rt = area->GetComponent<Engine::RectTransform>();
        rt->setSizeDelta({tap.width, tap.height});
        // Turns the tap area's corner into the offset of its centre from the picture's centre. In
        // a 200 × 100 picture, a 50 × 20 area at (150, 0) lands at 150 + 25 - 100 = 75 and 0 + 10
        // - 50 = -40.
        rt->setAnchoredPosition({tap.x + tap.width / 2 - w / 2, tap.y + tap.height / 2 - h / 2});
        return root;
    });
}

void DeleteBundle(const std::string& path) {
    std::error_code ec;
    // With an error code this reports failure without throwing, and a file that is already gone is
    // no error.
    std::filesystem::remove(path, ec);
    if (ec) Engine::Debug::LogError("CrossPromotion AdLoader could not delete " + path + ": " + ec.message());
}

} // namespace

Engine::Task<Engine::GameObject*> AdLoader::LoadAd(std::string adName) {
    // A waiter falls through to the same checks as a first request: after a good load it finds the
    // template, after a failed one the file has normally been deleted and it gets null.
    if (loadingAdNames.contains(adName)) {
        auto done = [this, adName] { return !loadingAdNames.contains(adName); };
        co_await AsyncHelp::WaitUntil(done);
    }
    if (auto it = adName2GameObj.find(adName); it != adName2GameObj.end()) co_return Engine::Instantiate(it->second);
    std::string path;
    if (!CrossPromotion::BundlePath(crossPromotion.config ? crossPromotion.config->LocalPathName() : "", adName, path))
        co_return nullptr;
    std::error_code ec;
    // A missing bundle ends here quietly, with nothing logged, marked or deleted.
    if (!std::filesystem::is_regular_file(path, ec)) co_return nullptr;
    // Marked before the first suspension of the load, so a request arriving meanwhile waits
    // instead of reading the file again.
    loadingAdNames.insert(adName);
    std::shared_ptr<const Engine::Prefab> made;
    // An exception must not skip the erase below, or later requests for this name would wait
    // forever.
    try {
        made = co_await LoadBundle(adName, path);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("CrossPromotion AdLoader " + adName + ": " + e.what());
    }
    // Nothing suspends between this erase and the delete or the store in the map, so the outcome
    // is settled in one go.
    loadingAdNames.erase(adName);
    if (!made) {
        DeleteBundle(path);
        co_return nullptr;
    }
    adName2GameObj[adName] = made;
    co_return Engine::Instantiate(made);
}

Engine::Task<std::shared_ptr<const Engine::Prefab>> AdLoader::LoadBundle(std::string adName, std::string path) {
    ++bundleLoads;
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    // The size is checked before the read, so an oversized file is never pulled into memory.
    if (ec || size > BlockAdBundle::MaxFileBytes) {
        Engine::Debug::LogError("CrossPromotion AdLoader " + adName + ": the bundle is unreadable or over its size cap");
        co_return nullptr;
    }
    struct Outcome {
        std::optional<BlockAdArt> art;
        std::string error;
    };
    Engine::TaskCompletionSource<std::shared_ptr<Outcome>> read;
    // The lambda's copy of the completion source completes the same task. Each path through it
    // must post an outcome, hence the catch around the decoding; otherwise the wait below would
    // never end.
    Engine::FileReader::Read(path, [read](std::optional<std::string> bytes, const std::filesystem::path&) mutable {
        auto outcome = std::make_shared<Outcome>();
        if (!bytes) {
            outcome->error = "the bundle cannot be read";
        } else {
            try {
                outcome->art = BlockAdBundle::Decode(*bytes);
            } catch (const std::exception& e) {
                outcome->error = e.what();
            }
        }
        // The result is handed over on the main thread, because what follows builds engine
        // objects.
        Engine::MainThread::Post([read, outcome]() mutable { read.TrySetResult(outcome); });
    });
    std::shared_ptr<Outcome> outcome = co_await read.task();
    if (!outcome->art) {
        Engine::Debug::LogError("CrossPromotion AdLoader " + adName + ": " + outcome->error);
        co_return nullptr;
    }
    co_return MakeTemplate(adName, std::move(*outcome->art));
}
