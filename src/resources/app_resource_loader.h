#pragma once

#include <string_view>

#include "core/singleton.h"
#include "platform/assets/asset_bundle.h"
#include "platform/base/async/routine.h"
#include "resources/bundles/bundle_names.h"

namespace zib {

/// Loads what the whole run needs, the shaders, before the scripts start.
class AppResourceLoader final : public Singleton<AppResourceLoader> {
public:
    static constexpr std::string_view APP_RESOURCE_LOADER_OWNER = "AppResourceLoader";
    static constexpr std::string_view SHADER_BUNDLE_NAME = bundle_names::kShaderBundle;

    /// A failure is logged, and start-up may go on.
    kiln::Routine LoadCoroutine();
    /// Moves the boot screen's loading bar, as long as there is one.
    void UpdateProgress(float prgs, float duration);

private:
    bool _isShaderFinish = false;
    kiln::Ref<kiln::AssetBundle> _shaderBundle;
};

}  // namespace zib
