#include "core/log/debugger.h"
#include "sequencing/steps/families.h"
#include "sequencing/steps/lua_params.h"
#include "sequencing/steps/step.h"

// The card table's steps that only hand a request to the scripts.

namespace zib {

using namespace kiln;

struct ComCallLuaInterfaceSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = ComCallLuaInterfaceSettings;
        type.Stored("LuaInterfaceName", &S::LuaInterfaceName).Stored("ComParams", &S::ComParams);
    }

    std::string LuaInterfaceName;
    std::vector<ComBaseLuaParams> ComParams;
};

/// Sends the request `LuaInterfaceName` with one table of `ComParams`.
class ComCallLuaInterfaceFrame final : public Step<ComCallLuaInterfaceSettings> {
    bool OnBuild() override {
        if (!LuaInterfaceName.empty()) return true;
        Debugger::LogError("LuaInterfaceName is null or empty");
        return false;
    }

    void OnPlay() override {
        if (const Table arguments = ToLuaTable(ComParams)) Context().Call(LuaInterfaceName, arguments);
    }
};

ZIB_STEP(ComCallLuaInterfaceFrame, GameplayFrameAssetBase);

}  // namespace zib
