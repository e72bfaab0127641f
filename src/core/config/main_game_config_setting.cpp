/*
 * Publishes the boot scene's switches as `Instance` on waking, and at the start sets whether the
 * object named "DebugConsole" is active.
 */
#include "core/config/main_game_config_setting.h"

#include "core/config/game_util.h"
#include "platform/reflect/class.h"
#include "platform/scene/world.h"

namespace zib {

using namespace kiln;

constexpr std::string_view kConsoleName = "DebugConsole";

void MainGameConfigSetting::OnStart() {
    // With `ShowDialog` at its default of true the console shows in every mode. With false, a
    // build of version "44674" hides it unless the "debug" switch is on.
    if (const auto console = World::Find(kConsoleName)) console->SetActive(GameUtil::IsDevelopMode() || ShowDialog);
}

void MainGameConfigSetting::Describe(Class<MainGameConfigSetting>& type) {
    type.Summary(
            "Switches that are set in the boot scene. At its start it shows or hides the debug console, when there is "
            "one.")
        .StaticField("Instance", &Instance)
        .Doc("The boot scene's switches, once they have woken; nil before.")
        .StoredField("ShowChoseServer", &MainGameConfigSetting::ShowChoseServer)
        .Doc("Whether the scripts let the player choose the server; only the scripts read it.")
        .StoredField("ShowDialog", &MainGameConfigSetting::ShowDialog)
        .Doc("Shows the console outside develop mode too.");
}

KILN_CLASS(MainGameConfigSetting, Behaviour);

}  // namespace zib
