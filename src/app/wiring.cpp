/*
 * Fills the slots through which the lower folders reach the SDK, the launcher and the widgets
 * without including their headers. The targets are looked up inside the lambdas, when a slot is
 * called and not when it is filled, so a screen or instance that appears later is still found.
 */
#include "app/wiring.h"

#include "app/app_main.h"
#include "core/slots.h"
#include "launcher/screens/surface_zidare.h"
#include "launcher/zidare.h"
#include "resources/usage/record_res_usage_manager.h"
#include "sdk/facade/zeph_sdk_controller.h"
#include "sdk/facade/zephsdk_api.h"
#include "sdk/facade/zephsdk_wrap.h"
#include "widgets/mesh_effects/thick_outline_opt.h"

namespace zib {

void FillSlots() {
    Slots::LogGameBI.Fill([](const std::string& logType, const kiln::Table& fields) {
        sdk::ZephSDKController::Instance().LogGameBI(logType, fields);
    });
    Slots::CustomEventForBI.Fill([](const std::string& eventName, const std::string& json) {
        sdk::ZephSDKController::Instance().CustomEventForBI(eventName, json);
    });
    Slots::OpenSchemeUrl.Fill([](const std::string& url, const kiln::Callback<void(bool)>& onResult) {
        sdk::ZEPHSDKAPI::Instance().OpenSchemeUrl(url, onResult);
    });
    Slots::UploadFile.Fill([](const std::string& bytes, ZephFileType type) {
        sdk::ZEPHSDKWrap::Instance().UploadFile(bytes, static_cast<int32_t>(type));
    });
    Slots::PatchesDevelopmentBuild.Fill([] { return AppMain::Instance()->m_EditorZidare; });
    // Before the launcher's instance exists the answer is an empty text, so callers must accept a
    // version that is not known yet.
    Slots::ResSVNVersion.Fill([] { return Zidare::Inst ? Zidare::Inst->resSvnVersion() : std::string(); });
    Slots::MoveBootLoadingBar.Fill([](float progress, float seconds) {
        // Without a loading screen the progress is dropped, not kept for a screen that opens
        // later.
        if (const auto screen = SurfaceZidare::Find()) screen->SetPrgs(progress, seconds);
    });
    Slots::RecordResourceUsage.Fill(
        [](const std::string& bundleName) { RecordResUsageManager::Instance()->RecordResourceUsage(bundleName); });
    Slots::ClearSharedFontMaterials.Fill([] { ThickOutlineOpt::SharedFontMaterials.clear(); });
}

}  // namespace zib
