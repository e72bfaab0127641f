/*
 * Turns a map of files into an installed package and drives the resource manager over it. `Boot`
 * calls `Pack`, which calls `Add`: the files go into the content folder, the packer builds the
 * package from that, and the install-time pack is extracted to where the client reads bundles.
 * After `Boot` a test makes its requests, and `FinishLoads` steps the engine until they are
 * answered.
 */
#include "support/content/content.h"

#include <nlohmann/json.hpp>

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
constexpr char kBundleGroups[] = "bundles.json";

/// A picture, and a sprite of the picture on the other side, so that each side's bundle depends on the other's.
void AddTie(ContentFiles& files, const std::string& side, const std::string& otherSide) {
    files[side + "/Picture.png"] = Content::Picture();
    files[side + "/Tie.sprite"] = kiln::Format(R"({{"texture": "@{0}/Picture.png", "rect": [0, 0, 4, 4]}})", otherSide);
}

}  // namespace

using kiln::Application;

ContentFiles Content::LoadingLate(ContentFiles files, const std::vector<std::string>& assets) {
    const auto listed = files.find(kBundleGroups);
    nlohmann::json groups = listed == files.end() ? nlohmann::json::object() : nlohmann::json::parse(listed->second);
    for (const std::string& asset : assets) {
        // A pair for each asset, so that one that has come leaves the others late.
        const std::string pair = kiln::Format("late/{0}", groups.size());
        const std::string near = "Assets/" + pair + "/Near";
        const std::string far = "Assets/" + pair + "/Far";
        // Each side's sprite uses the other side's picture, and it takes both to close the circle.
        AddTie(files, near, far);
        AddTie(files, far, near);
        // Both entries count towards the size that numbers the next pair, so no number comes
        // twice: from an empty map, three assets get late/0, late/2 and late/4.
        groups["assets/" + pair + "/near"] = {asset, near};
        groups["assets/" + pair + "/far"] = {far};
    }
    files[kBundleGroups] = groups.dump();
    return files;
}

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
    // There is a file here only after `Boot`, which extracts the pack into `InternalPath`.
    return kiln::Format("{0}/{1}{2}", Application::InternalPath(), kiln::AssetPacks::kEntryPrefix, bundleName);
}

void Content::Add(const ContentFiles& files) const {
    // Nothing clears the folder, so a second `Pack` also packs the files of the first.
    kiln::CreateDirectories(Folder());
    for (const auto& [path, bytes] : files) kiln::WriteFile(Folder() + "/" + path, bytes);
}

void Content::Pack(const ContentFiles& files) const {
    Add(files);
    pack::BuildPackage(Folder(), Application::DataPath());
    const std::string settings = Application::StreamingAssetsPath() + "/settings.json";
    // The settings come out of the package just built, so this has to follow `BuildPackage`.
    // Content without them leaves the current settings as they are.
    if (kiln::FileExists(settings)) kiln::Settings::LoadFile(settings);
}

void Content::Boot(const ContentFiles& files) const {
    Pack(files);
    kiln::Extract(kiln::ZipReader(AssetBundleRoute::GetAABInstallTimeAssetBundleApkPath()),
                  Application::InternalPath());
    // Set before the manager starts, so that its very first loads already keep step with the
    // frames.
    kiln::PendingWork::AwaitFrom(kPatience);
    ResourceManager::Instance().Initialize();
}

void Content::FinishLoads() const {
    // Almost 167 seconds of engine time at 60 frames a second. A load that never ends becomes an
    // error instead of a test that hangs.
    constexpr int kMostFrames = 10'000;
    for (int frames = 0; ResourceManagerAssetBundle::Instance().IsBusy(); ++frames) {
        if (frames == kMostFrames) throw kiln::Error("the loads do not end");
        m_Engine.Step();
    }
}

}  // namespace zib::test
