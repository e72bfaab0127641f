#pragma once

#include <map>
#include <string>
#include <vector>

#include "resources/resource_manager.h"
#include "support/engine/engine.h"

namespace zib::test {

/// From paths in a content folder, such as "Assets/Res/Card.prefab" or "lua/Loader.lua", to their bytes.
using ContentFiles = std::map<std::string, std::string>;

/// Content for one test, made into the engine's package by the real packer. It goes with any driver:
///
///     Content content{*this};
///     content.Boot({{"Assets/Res/Card.prefab", R"({"name": "Card"})"}});
///     ResourceManager::Instance().GetAsset<GameObject>("Card.prefab", "owner", onArrival);
///     content.FinishLoads();
class Content {
public:
    explicit Content(kiln::test::Engine& engine) : m_Engine(engine) {}

    /// Puts each of these assets in a bundle of its own that, as it opens, waits for a second bundle, which waits for
    /// the first in turn: a request for it stays under way for a few frames, where one from any other bundle on local
    /// storage is answered inside the request. Adds the files that this takes, and their lines of `bundles.json`.
    ///
    ///     content.Boot(Content::LoadingLate({{"Assets/Res/Slow.png", Content::Picture()}}, {"Assets/Res/Slow.png"}));
    static ContentFiles LoadingLate(ContentFiles files, const std::vector<std::string>& assets);
    /// A PNG file of one colour.
    static std::string Picture(kiln::Color32 color = {255, 255, 255, 255}, int width = 4, int height = 4);
    /// The bundles that are loading or loaded, sorted. Empty when everything has been given back.
    static std::vector<std::string> LoadedBundles();

    std::string Folder() const { return m_Engine.Directory() / "content"; }
    /// Where the client will read that bundle, for a test that damages or removes it.
    static std::string InstalledBundle(std::string_view bundleName);

    void Add(const ContentFiles& files) const;
    /// Replaces the engine's package, and reads its settings.
    void Pack(const ContentFiles& files = {}) const;
    /// Packs, unpacks the install-time pack as first run does, and initialises the resource manager. From here on
    /// loads run in lockstep with the frames: a few for a bundle and an asset, and always equally many.
    void Boot(const ContentFiles& files = {}) const;
    /// Steps frames until no bundle or asset is on its way.
    void FinishLoads() const;

private:
    kiln::test::Engine& m_Engine;
};

class ContentTest : public kiln::test::EngineTest {
protected:
    Content content{*this};
};

}  // namespace zib::test
