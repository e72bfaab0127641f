/*
 * Runs the start-up load as one coroutine: it requests the shader bundle, waits until the request
 * has ended either way, and then moves the loading bar and the device state on. The promise
 * callbacks and the coroutine meet in two members, the finish flag and the bundle reference.
 */
#include "resources/app_resource_loader.h"

#include "core/analytics/device_custom.h"
#include "core/log/debugger.h"
#include "core/slots.h"
#include "resources/bundles/resource_manager_asset_bundle.h"

namespace zib {
namespace {

using kiln::BackgroundLoading;
using kiln::LoadingPriority;

constexpr float kShadersLoadedProgress = 0.3f;

}  // namespace

kiln::Routine AppResourceLoader::LoadCoroutine() {
    DeviceCustom::Instance().SetDeviceState(DeviceLoadType::eLoadResBegin);
    BackgroundLoading::SetPriority(LoadingPriority::High);
    UpdateProgress(0, 0);
    Debugger::Log("[LoadCoroutine] begin load shader");
    // The order of the chain matters. Catch turns a failure into a normal end, so the last Then
    // sets the flag on both outcomes; otherwise the wait below would not end after a failed load.
    // The null bundle then tells failure from success.
    ResourceManagerAssetBundle::Instance()
        .GetAssetBundle(std::string(SHADER_BUNDLE_NAME), APP_RESOURCE_LOADER_OWNER)
        .Then(Bind(this, [](AppResourceLoader& self, const auto& bundle) { self._shaderBundle = bundle; }))
        .Catch([](const std::exception_ptr& error) { Debugger::LogException(error); })
        .Then(Bind(this, [](AppResourceLoader& self, kiln::Nothing) { self._isShaderFinish = true; }));
    co_await kiln::Until([this] { return _isShaderFinish; });
    if (!_shaderBundle) {
        Debugger::LogError("Load shader bundle failed!");
        co_return;
    }

    Debugger::Log("[LoadCoroutine] end load shader");
    UpdateProgress(kShadersLoadedProgress, 0);
    Debugger::Log("[LoadCoroutine] begin StartClient");
    Debugger::Log("[LoadCoroutine] end StartClient");
    kiln::AssetBundle::UnloadUnusedAssets();
    UpdateProgress(1, 0);
    DeviceCustom::Instance().SetDeviceState(DeviceLoadType::eLoadResEnd);
    BackgroundLoading::SetPriority(LoadingPriority::Normal);
    co_await kiln::NextFrame();
}

void AppResourceLoader::UpdateProgress(float prgs, float duration) {
    Slots::MoveBootLoadingBar(prgs, duration);
}

}  // namespace zib
