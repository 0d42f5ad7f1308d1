// Build constants: debug flag, versions, per-store ids and ad configurations, server addresses, cipher keys.
// Every address, id and key is a build setting (config/settings.json); none is written here.
#pragma once
#include <string>
#include <string_view>

#include "platform/AdMobConfig.h"
#include "platform/ISConfig.h"
#include "platform/LocalAdScript.h"
#include "shell/VersionConfig.h"

class AppConfig {
public:
    static constexpr int Version = 5;
    static constexpr std::string_view BundleVersion = "0.2.0";
    static constexpr std::string_view AppFullName = "Tessaly";
    /// The product's project id in the maker's cross-promotion and analytics services.
    static constexpr std::string_view AppName = "Pondrel";

    /// False in release builds.
#ifdef NDEBUG
    static inline bool debugMode = false;
#else
    static inline bool debugMode = true;
#endif
    /// The analytics event and user-property trackers run only while this is true.
    static inline bool TAIsLog = true;

    static bool IsDebug() { return debugMode; }
    static std::string PrivacyUrl();
    /// The remote version record; all zeros until a fetch delivered one.
    static ::VersionConfig VersionConfig();

    struct ServerUrl {
        static std::string Product();
        static std::string Test();
        static std::string FixedLevelProduct();
        static std::string FixedLevelTest();
    };

    /// The cipher keys; a setting of the wrong length or with unprintable characters is refused.
    struct Keys {
        static std::string Storage();
        static std::string Network();
        static std::string Level();
        /// Signs and checks the local store's receipts.
        static std::string Store();
    };

    struct ContactInfo {
        static std::string Email();
        static constexpr std::string_view Subject = "Tessaly";
    };

    struct PackageName {
        static std::string AppleAppId();
        static std::string Apple();
        static std::string GP();
        static std::string Amazon();
    };

    struct FBAppId {
        static std::string Apple();
        static std::string GP();
        static std::string Amazon();
    };

    /// Built at the first use; the banner unit ids are the remote values of that moment.
    struct AdMob {
        static const Orvane::Ad::AdMobConfig& Apple();
        static const Orvane::Ad::AdMobConfig& GP();
        static const Orvane::Ad::AdMobConfig& Amazon();
    };

    /// Built at the first use (after the AdMob group, whose app ids they carry). IsDebug is set by
    /// whoever hands a record to the ads facade.
    struct IS {
        static Orvane::Ad::ISConfig& Apple();
        static Orvane::Ad::ISConfig& GP();
        static Orvane::Ad::ISConfig& Amazon();
    };

    struct Ads {
        /// What the local ad SDK stand-ins do (`Ads/Local`); throws std::invalid_argument naming an
        /// unusable member.
        static Platform::LocalAdScript Local();
    };
};
