// Small services: the build's store, device-derived ids, reachability, the country lookup and JSON conveniences.
#pragma once
#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/util/IapProvider.h"
#include "engine/Debug.h"
#include "engine/Task.h"

class Util {
public:
    /// Named values of any type in insertion order (analytics properties); an empty value is absent.
    using ObjectMap = std::vector<std::pair<std::string, std::any>>;

    /// The store assumed when running inside the editor.
    static inline IapProvider EditorIapProvider = IapProvider::Apple;
    /// Whole seconds the country lookup may take.
    static inline int CountryLookupTimeoutSeconds = 3;

    /// Android: the store the build was packaged for (Google Play or Amazon, else Apple); the macOS and
    /// Windows editors: EditorIapProvider; every other platform: Apple.
    static IapProvider GetIapProvider();

    /// The device's unique identifier; a missing or all-zero one is replaced by a new GenUniqueId() at each call.
    static std::string GetUniqueId();
    /// 24 characters from [a-z0-9].
    static std::string GenUniqueId();
    /// From `minCharAmount` to `maxCharAmount` - 1 characters (exactly `minCharAmount` when the two are equal)
    /// from [A-Z0-9], drawn with the engine's shared generator.
    static std::string GenRandomStr(int minCharAmount, int maxCharAmount);
    /// The player's permanent 24-character id: random characters mixed with the device identifier's.
    static std::string GenUUID();

    /// Reachable through a carrier data network or a local network.
    static bool IsInternetReachable();

    /// The player's country code from the IP-geolocation service (HTTPS, its address a setting). Absent,
    /// with an error logged, when the request fails or the reply holds no code; completes on the main thread.
    static Engine::Task<std::optional<std::string>> GetCountryCode();

    /// Compact JSON text of `o`.
    template <class T>
    static std::string ToJsonStr(const T& o) {
        return nlohmann::json(o).dump();
    }
    /// Debug log of `desc` followed by the indented JSON text of `o`.
    template <class T>
    static void PrintJsonStr(const T& o, std::string_view desc) {
        Engine::Debug::Log(std::string(desc) + nlohmann::json(o).dump(2));
    }
    /// The entries of `dict` in their order without the absent values (empty, nullptr or an empty
    /// optional text or number) and without date-times equal to the minimum date-time.
    static ObjectMap FilterOutNullValue(const ObjectMap& dict);
    /// `o` written as JSON and read back as a T (a JSON value of a server reply into a typed record).
    template <class T, class S>
    static T ConvertObj(const S& o) {
        return nlohmann::json(o).template get<T>();
    }
};
