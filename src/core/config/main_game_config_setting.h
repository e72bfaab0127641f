#pragma once

#include "platform/scene/component.h"

namespace zib {

/// Switches that are set in the boot scene. At its start it shows or hides the debug console, when there is one.
class MainGameConfigSetting final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<MainGameConfigSetting>& type);

    static inline kiln::Handle<MainGameConfigSetting> Instance;

    bool ShowChoseServer = true;
    /// Shows the console outside develop mode too.
    bool ShowDialog = true;

private:
    void OnWake() override { Instance = this; }
    void OnStart() override;
};

}  // namespace zib
