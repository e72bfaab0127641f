/*
 * Describes the settings asset and its four groups to the reflection system, so that their fields
 * can be reached by name. Each group lists its own fields, and the asset lists the groups as
 * fields of its own. Nothing here sets a value: the defaults are the header's initialisers, and
 * `GameUtil::LoadEngineConfig` is what fills `Instance`.
 */
#include "core/config/engine_config.h"

#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

void EngineConfig::ProfuctSetting::Describe(Class<ProfuctSetting>& type) {
    // The quoted name and the member pointer are separate: renaming the member leaves the
    // published name as it was, so a rename has to be made in both places to keep them alike.
    type.StoredField("AppleStore_AppID", &ProfuctSetting::AppleStore_AppID)
        .Doc("The app's id in Apple's store, for its store page.")
        .StoredField("GooglePlay_AppID", &ProfuctSetting::GooglePlay_AppID)
        .Doc("The app's package id in the Google Play store, for its store page.")
        .StoredField("SumsungStore_AppID", &ProfuctSetting::SumsungStore_AppID)
        .Doc("The app's id in Samsung's store, for its store page.");
}

void EngineConfig::ModuleSetting::Describe(Class<ModuleSetting>& type) {
    type.StoredField("MODULE_EXAMPLE", &ModuleSetting::MODULE_EXAMPLE)
        .Doc("Whether the example module is in; nothing in the client reads it.")
        .StoredField("MODULE_UI", &ModuleSetting::MODULE_UI)
        .Doc("Whether the UI module is in; nothing in the client reads it.")
        .StoredField("MODULE_EFFECT", &ModuleSetting::MODULE_EFFECT)
        .Doc("Whether the effects module is in; nothing in the client reads it.")
        .StoredField("MODULE_ANIMATION", &ModuleSetting::MODULE_ANIMATION)
        .Doc("Whether the animation module is in; nothing in the client reads it.")
        .StoredField("MODULE_SOUND", &ModuleSetting::MODULE_SOUND)
        .Doc("Whether the sound module is in; nothing in the client reads it.");
}

void EngineConfig::PerformanceSetting::Describe(Class<PerformanceSetting>& type) {
    // Without a packaged asset this is the header's 60.
    type.StoredField("DefaultFPS", &PerformanceSetting::DefaultFPS)
        .Doc("The frame rate that the app asks for at start-up, in frames a second.");
}

void EngineConfig::ServiceSetting::Describe(Class<ServiceSetting>& type) {
    // The text is held with its placeholders unfilled; whoever sends the request puts in the
    // seconds and the token. In an asset made from the defaults it is empty.
    type.StoredField("Service_IPCountry_GeoURL", &ServiceSetting::Service_IPCountry_GeoURL)
        .Doc(
            "The address that tells the player's country from their IP; \"{0}\" stands for the Unix seconds and "
            "\"{1}\" for the token.");
}

void EngineConfig::Describe(Class<EngineConfig>& type) {
    // `Instance` belongs to the class and is shared by the whole process, while the four groups
    // below are part of each asset object.
    type.Summary("The settings asset that is authored with the build; see `GameUtil::LoadEngineConfig`.")
        .StaticField("Instance", &Instance)
        .Doc("Nil until it has been loaded.")
        .StoredField("productSetting", &EngineConfig::productSetting)
        .Doc("The app's id in each store.")
        .StoredField("moduleSetting", &EngineConfig::moduleSetting)
        .Doc("Which modules the build holds.")
        .StoredField("performanceSetting", &EngineConfig::performanceSetting)
        .Doc("The frame rate to start with.")
        .StoredField("serviceSetting", &EngineConfig::serviceSetting)
        .Doc("The addresses of outside services.");
}

KILN_CLASS(EngineConfig::ProfuctSetting);
// The groups take their summary from this macro because their `Describe` gives none;
// `EngineConfig` sets its own through `type.Summary`.
KILN_SUMMARY(EngineConfig::ProfuctSetting, "The app's id in each store.");
KILN_CLASS(EngineConfig::ModuleSetting);
KILN_SUMMARY(EngineConfig::ModuleSetting, "Which optional modules the build turns on.");
KILN_CLASS(EngineConfig::PerformanceSetting);
KILN_SUMMARY(EngineConfig::PerformanceSetting, "The build's performance switches: frame rate, quality and profiling.");
KILN_CLASS(EngineConfig::ServiceSetting);
KILN_SUMMARY(EngineConfig::ServiceSetting, "The build's service endpoints: servers, keys and switches.");
// The second argument names the base class, which has to agree with the header.
KILN_CLASS(EngineConfig, Asset);

}  // namespace zib
