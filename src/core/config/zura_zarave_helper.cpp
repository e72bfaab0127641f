/*
 * Reads the developer switches from a JSON file and answers from memory afterwards. The three
 * public checks go through `CheckHaveConfigFiles`, whose first call runs `Read`. A later change to
 * the file shows only after a restart.
 */
#include "core/config/zura_zarave_helper.h"

#include <algorithm>
#include <filesystem>

#include "core/config/data_paths.h"
#include "platform/base/files.h"
#include "platform/reflect/class.h"
#include "platform/reflect/json.h"

namespace zib {

using namespace kiln;

const ZuraZaraveHelper::Switches& ZuraZaraveHelper::CheckHaveConfigFiles() {
    // Threads that ask together wait here for one `Read`. It must not ask for a switch itself,
    // even through the log, or it would enter this unfinished initialisation again.
    static const Switches switches = Read();
    return switches;
}

// The log asks for the build mode, so nothing here may log.
ZuraZaraveHelper::Switches ZuraZaraveHelper::Read() {
    const std::string base = DataPaths::BasePersistentDataPath();
    if (base.empty()) return {};
    const std::string directory = Format("{0}/{1}", base, _configFileDir);
    std::error_code ignored;
    // A failure is dropped: the file then cannot be read either, and the defaults hold.
    std::filesystem::create_directories(directory, ignored);

    const Value file = TryParseJson(TryReadFile(directory + "/ZuraZaraveConfig.json").value_or(""));
    const auto isSwitch = [](const TableEntry& member) { return member.value.IsBool(); };
    // One member of another type discards the whole file: {"debug": true, "note": "x"} leaves
    // "debug" off.
    if (!file.IsTable() || !std::ranges::all_of(file.As<Table>().Entries(), isSwitch)) return {};
    const Switches defaults;
    // The values go in the order of the members of `Switches`. A missing one takes its own
    // default, so {"debug": true} gives true, true, false.
    return {file["debug"].Or(defaults._isDebug), file["pbWriteAfterFrameToggle"].Or(defaults._pbWriteAfterFrameToggle),
            file["forceProfileMode"].Or(defaults._isForceProfileMode)};
}

void ZuraZaraveHelper::Describe(Class<ZuraZaraveHelper>& type) {
    type.Summary(
            "The switches that a developer can put in \"Zib2Config/ZuraZaraveConfig.json\" among a device's data. The "
            "file is read once, at the first question; one that is no object of booleans counts as absent. Any thread.")
        .Static("CheckOpenDebug", &CheckOpenDebug)
        .Doc("Whether the switch \"debug\" is on, which forces develop mode.")
        .Static("CheckPBWriteDebug", &CheckPBWriteDebug)
        .Doc("Whether the switch \"pbWriteAfterFrameToggle\" is on; it means something only to the scripts.")
        .Static("CheckForceProfileMode", &CheckForceProfileMode)
        .Doc("Whether the switch \"forceProfileMode\" is on, which forces profiling.");
}

KILN_CLASS(ZuraZaraveHelper);

}  // namespace zib
