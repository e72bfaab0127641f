#include "core/config/engine_config.h"

#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

void EngineConfig::ProfuctSetting::Describe(Class<ProfuctSetting>& type) {
    type.StoredField("AppleStore_AppID", &ProfuctSetting::AppleStore_AppID)
        .StoredField("GooglePlay_AppID", &ProfuctSetting::GooglePlay_AppID)
        .StoredField("SumsungStore_AppID", &ProfuctSetting::SumsungStore_AppID);
}

void EngineConfig::ModuleSetting::Describe(Class<ModuleSetting>& type) {
    type.StoredField("MODULE_EXAMPLE", &ModuleSetting::MODULE_EXAMPLE)
        .StoredField("MODULE_UI", &ModuleSetting::MODULE_UI)
        .StoredField("MODULE_EFFECT", &ModuleSetting::MODULE_EFFECT)
        .StoredField("MODULE_ANIMATION", &ModuleSetting::MODULE_ANIMATION)
        .StoredField("MODULE_SOUND", &ModuleSetting::MODULE_SOUND);
}

void EngineConfig::PerformanceSetting::Describe(Class<PerformanceSetting>& type) {
    type.StoredField("DefaultFPS", &PerformanceSetting::DefaultFPS);
}

void EngineConfig::ServiceSetting::Describe(Class<ServiceSetting>& type) {
    type.StoredField("Service_IPCountry_GeoURL", &ServiceSetting::Service_IPCountry_GeoURL);
}

void EngineConfig::Describe(Class<EngineConfig>& type) {
    type.Summary("The settings asset that is authored with the build; see `GameUtil::LoadEngineConfig`.")
        .StaticField("Instance", &Instance)
        .Doc("Nil until it has been loaded.")
        .StoredField("productSetting", &EngineConfig::productSetting)
        .StoredField("moduleSetting", &EngineConfig::moduleSetting)
        .StoredField("performanceSetting", &EngineConfig::performanceSetting)
        .StoredField("serviceSetting", &EngineConfig::serviceSetting);
}

KILN_CLASS(EngineConfig::ProfuctSetting);
KILN_SUMMARY(EngineConfig::ProfuctSetting, "The app's id in each store.");
KILN_CLASS(EngineConfig::ModuleSetting);
KILN_SUMMARY(EngineConfig::ModuleSetting, "Which optional modules the build turns on.");
KILN_CLASS(EngineConfig::PerformanceSetting);
KILN_SUMMARY(EngineConfig::PerformanceSetting, "The build's performance switches: frame rate, quality and profiling.");
KILN_CLASS(EngineConfig::ServiceSetting);
KILN_SUMMARY(EngineConfig::ServiceSetting, "The build's service endpoints: servers, keys and switches.");
KILN_CLASS(EngineConfig, Asset);

}  // namespace zib
