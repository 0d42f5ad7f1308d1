// RemoteConfigParam: the typed reads behind the usable-fetch rule.
#include "shell/RemoteConfigParam.h"

#include "shell/RemoteConfigClient.h"

namespace {
const Platform::RuntimeConfig& Config() { return Platform::RemoteConfigService::Instance().appConfig(); }
} // namespace

bool RemoteConfigParam::HasRemote(std::string_view key) {
    return RemoteConfigClient::IsFetchValueOK() && Config().HasKey(key);
}

int RemoteConfigParam::GetInt(std::string_view key, int defaultValue) {
    return HasRemote(key) ? Config().GetInt(key, 0) : defaultValue;
}

float RemoteConfigParam::GetFloat(std::string_view key, float defaultValue) {
    return HasRemote(key) ? Config().GetFloat(key, 0.0f) : defaultValue;
}

bool RemoteConfigParam::GetBool(std::string_view key, bool defaultValue) {
    return HasRemote(key) ? Config().GetBool(key, false) : defaultValue;
}

int64_t RemoteConfigParam::GetLong(std::string_view key, int64_t defaultValue) {
    return HasRemote(key) ? Config().GetLong(key, 0) : defaultValue;
}

std::string RemoteConfigParam::GetString(std::string_view key, std::string_view defaultValue) {
    return HasRemote(key) ? Config().GetString(key, "") : std::string(defaultValue);
}
