#pragma once

#include <string_view>

#include "platform/reflect/fwd.h"

namespace zib {

/// The switches that a developer can put in "Zib2Config/ZuraZaraveConfig.json" among a device's data. The file is read
/// once, at the first question; one that is no object of booleans counts as absent. Any thread.
class ZuraZaraveHelper {
public:
    static void Describe(kiln::Class<ZuraZaraveHelper>& type);

    /// "debug": forces develop mode.
    static bool CheckOpenDebug() { return CheckHaveConfigFiles()._isDebug; }
    /// "pbWriteAfterFrameToggle": means something only to the scripts.
    static bool CheckPBWriteDebug() { return CheckHaveConfigFiles()._pbWriteAfterFrameToggle; }
    /// "forceProfileMode"
    static bool CheckForceProfileMode() { return CheckHaveConfigFiles()._isForceProfileMode; }

private:
    /// Below the persistent base.
    static constexpr std::string_view _configFileDir = "Zib2Config";

    struct Switches {
        bool _isDebug = false;
        bool _pbWriteAfterFrameToggle = true;
        bool _isForceProfileMode = false;
    };

    static const Switches& CheckHaveConfigFiles();
    static Switches Read();
};

}  // namespace zib
