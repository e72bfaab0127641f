#pragma once

#include <string>

#include "launcher/content_packs/dlc_records.h"

namespace zib {

/// The scripts' way to content packs: `CheckValid`, then `GetDownloadSize` to ask the player, then `Download`. Size
/// queries and downloads each wait in a queue of their own. With packs switched off, neither calls back.
class DLCMgr {
public:
    static void Describe(kiln::Class<DLCMgr>& type);

    static DLC_CheckValid_Result CheckValid(const std::string& dlcName);
    static void GetDownloadSize(const std::string& dlcName, DLCSizeCallback cb);
    static void Download(const std::string& dlcName, kiln::Action downloadBegin, DLCProgressCallback downloading,
                         DLCEndCallback downloadEnd);
};

}  // namespace zib
