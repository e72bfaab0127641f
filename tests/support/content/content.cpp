#include "support/content/content.h"

#include "pack/library/package.h"
#include "platform/base/files.h"
#include "platform/base/pending_work.h"
#include "platform/device/application.h"
#include "platform/device/settings.h"
#include "platform/pack/extract.h"
#include "platform/render/texture.h"
#include "resources/bundles/resource_manager_asset_bundle.h"

namespace zib::test {
namespace {

/// As a scripted run waits for background work, so that loads take the same frames in every run.
constexpr double kPatience = 10;

}  // namespace

using kiln::Application;

std::string Content::Picture(kiln::Color32 color, int width, int height) {
    const auto texture = kiln::Make<kiln::Texture2D>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) texture->SetPixel32(x, y, color);
    }
    return texture->EncodeToPng();
}

std::vector<std::string> Content::LoadedBundles() {
    std::vector<std::string> names;
    for (const auto& [name, references] : ResourceManager::Instance().GetReferenceDict()) names.push_back(name);
    return names;
}

std::string Content::InstalledBundle(std::string_view bundleName) {
    return kiln::Format("{0}/{1}{2}", Application::InternalPath(), kiln::AssetPacks::kEntryPrefix, bundleName);
}

void Content::Add(const ContentFiles& files) const {
    kiln::CreateDirectories(Folder());
    for (const auto& [path, bytes] : files) kiln::WriteFile(Folder() + "/" + path, bytes);
}

void Content::Pack(const ContentFiles& files) const {
    Add(files);
    pack::BuildPackage(Folder(), Application::DataPath());
    const std::string settings = Application::StreamingAssetsPath() + "/settings.json";
    if (kiln::FileExists(settings)) kiln::Settings::LoadFile(settings);
}

void Content::Boot(const ContentFiles& files) const {
    Pack(files);
    kiln::Extract(kiln::ZipReader(AssetBundleRoute::GetAABInstallTimeAssetBundleApkPath()),
                  Application::InternalPath());
    kiln::PendingWork::AwaitFrom(kPatience);
    ResourceManager::Instance().Initialize();
}

void Content::FinishLoads() const {
    constexpr int kMostFrames = 10'000;
    for (int frames = 0; ResourceManagerAssetBundle::Instance().IsBusy(); ++frames) {
        if (frames == kMostFrames) throw kiln::Error("the loads do not end");
        m_Engine.Step();
    }
}

}  // namespace zib::test
