// AdLoader: turns artwork bundles into screen objects; each bundle is read once per process.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Prefab.h"
#include "engine/Task.h"

class CrossPromotion;

class AdLoader {
public:
    explicit AdLoader(CrossPromotion& owner) : crossPromotion(owner) {}

    /// A new instance of the bundle's art (a root object, not yet placed); none when the bundle is
    /// missing or cannot be loaded. A bundle that cannot be loaded is deleted, so that the next
    /// start fetches it again. Requests for a name under load share that load.
    Engine::Task<Engine::GameObject*> LoadAd(std::string adName);

    CrossPromotion& crossPromotion;
    std::map<std::string, std::shared_ptr<const Engine::Prefab>> adName2GameObj;
    std::set<std::string> loadingAdNames;
    /// Bundle files read so far (each read is one load).
    int bundleLoads = 0;

private:
    /// Reads and decodes the bundle off the main thread; the template, or null after logging why.
    Engine::Task<std::shared_ptr<const Engine::Prefab>> LoadBundle(std::string adName, std::string path);
};
