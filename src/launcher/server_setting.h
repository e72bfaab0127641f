#pragma once

#include <optional>

#include "core/singleton.h"
#include "launcher/json_fields.h"
#include "platform/base/async/routine.h"

namespace zib {

/// Which servers this build talks to. Main thread only.
class ServerSetting final : public Singleton<ServerSetting> {
public:
    static constexpr const char* RemoteConfigPath = "remote.json";

    static void Describe(kiln::Class<ServerSetting>& type);
    static ServerSetting& Inst() { return Instance(); }

    /// Reads the packaged channel table, and selects the build's channel or else "dev".
    kiln::Routine LoadServerSetting();
    /// The selected channel: "remote_url" and "backup_remote_url". Nothing when there is none.
    const std::optional<TextPairs>& DefaultRemote() const { return m_DefaultRemote; }

    /// A new table of the scripts' own; an empty one for no pairs.
    static kiln::Table CreateKVStrDictLuaTable(const std::optional<TextPairs>& dict);

    /// The game servers' settings, which the app-version check chooses and only the scripts understand.
    std::optional<TextPairs> defaultRemoteServer;

private:
    void SelectChannel(const kiln::Table& dictRemote);

    std::optional<TextPairs> m_DefaultRemote;
};

}  // namespace zib
