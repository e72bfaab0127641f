#pragma once

#include <string>

#include "platform/base/asset.h"
#include "platform/reflect/fwd.h"

namespace zib {

/// The settings asset that is authored with the build; see `GameUtil::LoadEngineConfig`.
class EngineConfig final : public kiln::Asset {
public:
    /// The app's id in each store.
    struct ProfuctSetting {
        static void Describe(kiln::Class<ProfuctSetting>& type);

        std::string AppleStore_AppID;
        std::string GooglePlay_AppID;
        std::string SumsungStore_AppID;
    };

    struct ModuleSetting {
        static void Describe(kiln::Class<ModuleSetting>& type);

        bool MODULE_EXAMPLE = false;
        bool MODULE_UI = true;
        bool MODULE_EFFECT = true;
        bool MODULE_ANIMATION = true;
        bool MODULE_SOUND = true;
    };

    struct PerformanceSetting {
        static void Describe(kiln::Class<PerformanceSetting>& type);

        int DefaultFPS = 60;
    };

    struct ServiceSetting {
        static void Describe(kiln::Class<ServiceSetting>& type);

        /// "{0}" stands for the Unix seconds and "{1}" for the token.
        std::string Service_IPCountry_GeoURL;
    };

    static void Describe(kiln::Class<EngineConfig>& type);

    /// Null until it has been loaded.
    static inline kiln::Ref<EngineConfig> Instance;

    ProfuctSetting productSetting;
    ModuleSetting moduleSetting;
    PerformanceSetting performanceSetting;
    ServiceSetting serviceSetting;
};

}  // namespace zib
