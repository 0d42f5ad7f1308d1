// DeviceUtil: device facts and their log lines.
#include "shell/DeviceUtil.h"

#include <exception>

#include "engine/Application.h"
#include "engine/Debug.h"

// Reads the device's identifier and model from the engine's system information at each call and
// logs both; a standard exception on the way becomes an error line instead of reaching the caller.
std::string DeviceUtil::DeviceIdentifier() { return Engine::SystemInfo::Current().deviceUniqueIdentifier; }

std::string DeviceUtil::DeviceModel() { return Engine::SystemInfo::Current().deviceModel; }

void DeviceUtil::LogDevice() {
    try {
        Engine::Debug::Log("设备唯一ID : " + DeviceIdentifier());
        Engine::Debug::Log("设备型号 : " + DeviceModel());
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("获取设备信息失败！ ") + e.what());
    }
}
