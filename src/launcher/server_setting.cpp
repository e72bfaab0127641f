/*
 * Chooses the configuration servers for the build's channel and hands server settings to the
 * scripts as tables. `LoadServerSetting` reads the packaged table, and `SelectChannel` keeps one
 * channel's entry, which `DefaultRemote` returns. The game servers' settings are a separate,
 * public field that other code fills in.
 */
#include "launcher/server_setting.h"

#include "core/config/build_config.h"
#include "core/files/file_util.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/reflect/json.h"

namespace zib {

kiln::Routine ServerSetting::LoadServerSetting() {
    const std::string text = FileUtil::ReadStreamingAssetsString(RemoteConfigPath);
    // An empty text leaves the selection as it was, which is nothing on the first load. Nothing
    // here waits; this `co_return` is what makes the function a coroutine.
    if (text.empty()) co_return;
    kiln::Guarded([&] {
        try {
            SelectChannel(ParseJsonObject(text));
        } catch (const kiln::Error& error) {
            // Puts the file's name in front, as the message of a parsing error alone need not say
            // which text was at fault.
            throw kiln::FormatError("{0}: {1}", RemoteConfigPath, error);
        }
    });
}

void ServerSetting::SelectChannel(const kiln::Table& dictRemote) {
    kiln::Value channel = dictRemote[CClientVersion::g_RemoteChannel];
    if (channel.IsNil()) {
        kiln::Log::Error("cannot found remote channel:{0}", CClientVersion::g_RemoteChannel);
        // The fallback is logged as an error but still used: a channel that the table lacks gets
        // the servers of "dev".
        channel = dictRemote["dev"];
    }
    // With neither entry there, the earlier selection stays, so `DefaultRemote` may still be empty
    // after loading.
    if (!channel.IsNil()) m_DefaultRemote = kiln::ReadLenient<TextPairs>(channel);
}

kiln::Table ServerSetting::CreateKVStrDictLuaTable(const std::optional<TextPairs>& dict) {
    const kiln::Table table = kiln::Table::NewMap();
    // Scripts get a table in either case and need no check for nil.
    if (!dict) return table;
    // Each call copies the pairs, so a script that changes its table does not change the setting.
    for (const auto& [key, value] : *dict) table.Set(key, value);
    return table;
}

void ServerSetting::Describe(kiln::Class<ServerSetting>& type) {
    type.Summary("Which servers this build talks to. Main thread only.")
        .StaticProperty("Inst", [] { return kiln::Ref<ServerSetting>(Inst()); })
        .Doc("The one instance, made on first use.")
        .Constant("RemoteConfigPath", RemoteConfigPath)
        .Doc("The packaged file that names each channel's configuration servers.")
        .Property("DefaultRemote", &ServerSetting::DefaultRemote)
        .Doc("The selected channel: \"remote_url\" and \"backup_remote_url\". Nothing when there is none.")
        .Field("defaultRemoteServer", &ServerSetting::defaultRemoteServer)
        .Doc("The game servers' settings, which the app-version check chooses and only the scripts understand.")
        .Property("defaultRemoteServerLua",
                  [](ServerSetting& self) { return CreateKVStrDictLuaTable(self.defaultRemoteServer); })
        .Doc("`defaultRemoteServer` as a table of the scripts' own.");
    DescribeBothWays<&CreateKVStrDictLuaTable>(type, "CreateKVStrDictLuaTable", {"dict"},
                                               "A new table of the scripts' own; an empty one for no pairs.");
}
KILN_CLASS(ServerSetting);

}  // namespace zib
