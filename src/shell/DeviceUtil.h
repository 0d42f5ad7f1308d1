// Device facts for the log.
#pragma once
#include <string>

class DeviceUtil {
public:
    static std::string DeviceIdentifier();
    static std::string DeviceModel();
    /// Logs the identifier and the model; a failure to read them is logged as an error.
    static void LogDevice();
};
