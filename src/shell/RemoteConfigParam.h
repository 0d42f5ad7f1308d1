// Typed remote-configuration reads: the remote value after a usable fetch while the key exists, else the default.
#pragma once
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "platform/RemoteConfigService.h"

/// Remote values are outside input: a number is read within the range its caller declares, and a
/// value outside it, of the wrong type or not finite gives the default and one log line naming the key.
class RemoteConfigParam {
public:
    /// The remote whole number in [lo, hi] (a fraction dropped), else `defaultValue`.
    static int GetInt(std::string_view key, int defaultValue, int lo, int hi);
    /// The remote finite number in [lo, hi], else `defaultValue`.
    static float GetFloat(std::string_view key, float defaultValue, float lo, float hi);
    static int64_t GetLong(std::string_view key, int64_t defaultValue, int64_t lo, int64_t hi);
    /// The remote boolean (true, false or their text), else `defaultValue`.
    static bool GetBool(std::string_view key, bool defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);

    /// The key's JSON value read into a T. A value that does not read as a T is logged and gives the
    /// default, so a bad remote value cannot break the readers.
    template <class T>
    static T Get(std::string_view key, T defaultValue) {
        if (!HasRemote(key)) return defaultValue;
        std::string text = Platform::RemoteConfigService::Instance().appConfig().GetJson(key, "{}");
        try {
            return nlohmann::json::parse(text).get<T>();
        } catch (const std::exception& e) {
            Engine::Debug::LogError("RemoteConfigParam Get " + std::string(key) + " Fail: " + e.what());
            return defaultValue;
        }
    }

    /// A usable fetch has succeeded and the current configuration has the key.
    static bool HasRemote(std::string_view key);
};
