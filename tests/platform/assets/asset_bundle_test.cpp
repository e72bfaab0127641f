/*
 * Writes small zip bundles into the test's directory, opens them and checks what their assets turn
 * into, how they refer to each other and when they go. Three types defined here stand for real
 * content: a decoded file, a second kind of asset made from the same file, and a component with
 * references to fill in. Asynchronous loads move forward only while the fixture steps the engine,
 * so such a result has to be finished before it is read. The last test nests bundles inside a pack
 * archive and opens them there by path and offset.
 */
#include "platform/assets/asset_bundle.h"

#include <random>

#include "platform/assets/asset_kind.h"
#include "platform/assets/asset_packs.h"
#include "platform/assets/bundle_manifest.h"
#include "platform/assets/scenes.h"
#include "platform/assets/text_asset.h"
#include "platform/base/files.h"
#include "platform/base/thread.h"
#include "platform/reflect/class.h"
#include "platform/scene/world.h"
#include "support/engine/engine.h"
#include "support/pack/archive.h"

namespace kiln::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Scroll final : Asset {
    // Set during construction, and the decoder constructs the object, so this tells which thread
    // the decoder ran on.
    bool decodedOnMainThread = IsMainThread();
};

struct Excerpt final : Asset {
    Ref<Scroll> scroll;
    int line = 0;
};

struct Shelf final : Component {
    static void Describe(Class<Shelf>& type) { type.Stored("scroll", &Shelf::scroll).Stored("next", &Shelf::next); }

    Ref<Scroll> scroll;
    Handle<GameObject> next;
};

// Wraps the decoded scroll instead of decoding again, which is why both kinds can share one
// object. The settings come from the file's ".meta" neighbour; without a "line" there the excerpt
// gets 0.
Ref<Object> MakeExcerpt(const Ref<Object>& scroll, const Value& settings) {
    const auto excerpt = Make<Excerpt>();
    excerpt->scroll = scroll.As<Scroll>();
    excerpt->line = settings["line"].Or(0);
    return excerpt;
}

KILN_CLASS(Scroll, Asset);
KILN_CLASS(Excerpt, Asset);
KILN_CLASS(Shelf, Component);
// The decoder ignores the bytes it is given, so the tests can put any content into a .scroll file.
KILN_REGISTRATION = AssetKind::Register({
    .extensions = {".scroll"},
    .decode = [](std::string, const std::string&) -> Value { return Make<Scroll>(); },
    .variant = {&TypeOf<Excerpt>, &MakeExcerpt},
});

// The reference names a path but no bundle, so it can be met by the shelf's own bundle or by
// another open one.
constexpr char kShelf[] = R"({"components": [{"type": "Shelf", "scroll": "@Assets/Old.scroll"}]})";

class AssetBundleTest : public EngineTest {
protected:
    using Files = std::map<std::string, std::string>;

    // Writing the same name again replaces the earlier archive, so read or open one before reusing
    // its name.
    std::string Write(const std::string& name, const Files& files, Compression compression = Compression::Deflate) {
        WriteArchive(Directory() / name, {files.begin(), files.end()}, compression);
        return Directory() / name;
    }

    Ref<AssetBundle> Open(const std::string& name, const Files& files) {
        return AssetBundle::LoadFromFile(Write(name, files));
    }

    // Returns the operation itself, so that a test can read its result in the same expression. A
    // timeout is noted as a failure but does not end the test.
    template <class T>
    Ref<T> Finish(const Ref<T>& operation) {
        EXPECT_TRUE(StepUntil([&] { return operation->IsDone(); }));
        return operation;
    }
};

TEST_F(AssetBundleTest, AFileLoadsOnceByNameAndKindAndGoesWithItsBundle) {
    // One file is asked for by its full path in other letter case and by its bare name, once for
    // each kind. That the excerpt holds the very scroll found by name shows a single decoding.
    const auto bundle = Open("b", {{"Assets/Old.scroll", ""}, {"Assets/Old.scroll.meta", R"({"line": 7})"}});
    const auto excerpt = bundle->LoadAsset<Excerpt>("assets/OLD.scroll");
    const auto scroll = bundle->LoadAsset<Scroll>("old");
    ASSERT_TRUE(excerpt && scroll);
    EXPECT_EQ(excerpt->scroll, scroll);
    EXPECT_EQ(excerpt->line, 7);
    EXPECT_EQ(scroll->Name(), "Old");
    // The name exists but not as this kind, which gives null just as an unknown name does.
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("old"));
    EXPECT_FALSE(bundle->LoadAsset<Scroll>("new"));

    bundle->Unload();
    // Both references are still held here, so unloading destroys the assets whoever holds them.
    EXPECT_FALSE(excerpt || scroll);
    EXPECT_EQ(AssetBundle::OpenCount(), 0);
}

TEST_F(AssetBundleTest, WhatATemplateRefersToIsDecodedInTheBackgroundToo) {
    // Opened before the shelf is loaded, so that its reference can be met from a second bundle.
    const auto scrolls = Open("scrolls", {{"Assets/Old.scroll", ""}});
    const auto bundle = Finish(AssetBundle::LoadFromFileAsync(Write("b", {{"Assets/Shelf.prefab", kShelf}})))->Bundle();
    const auto shelf = Finish(bundle->LoadAssetAsync("shelf", TypeOf<GameObject>()))->Result().As<GameObject>();
    EXPECT_EQ(shelf->Name(), "Shelf");
    EXPECT_FALSE(shelf->GetComponent<Shelf>()->scroll->decodedOnMainThread);
}

TEST_F(AssetBundleTest, AReferenceWaitsForABundleBeingOpenedAndIsNullWithoutOne) {
    // Two prefabs with the same text: A is loaded while nothing holds the scroll, and B gives the
    // reference a fresh chance later.
    const auto bundle = Open("b", {{"Assets/A.prefab", kShelf}, {"Assets/B.prefab", kShelf}});
    EXPECT_FALSE(bundle->LoadAsset<GameObject>("a")->GetComponent<Shelf>()->scroll);

    // No frame is stepped between this and the next load, so that load itself has to see the
    // opening through.
    const auto opening = AssetBundle::LoadFromFileAsync(Write("scrolls", {{"Assets/Old.scroll", ""}}));
    EXPECT_TRUE(bundle->LoadAsset<GameObject>("b")->GetComponent<Shelf>()->scroll);
}

TEST_F(AssetBundleTest, BrokenContentIsNullAndNamesItsPlace) {
    // Shelf describes no field "x", which costs the whole prefab and leaves one error with the
    // file, the object and the field. A prefab that refers to itself still loads, but with that
    // reference null.
    const auto bundle =
        Open("b", {{"Assets/Bad.prefab", R"({"name": "Top", "components": [{"type": "Shelf", "x": 1}]})"},
                   {"Assets/Self.prefab", R"({"components": [{"type": "Shelf", "next": "@Assets/Self.prefab"}]})"}});
    EXPECT_FALSE(bundle->LoadAsset<GameObject>("bad"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Assets/Bad.prefab"), HasSubstr("Top"), HasSubstr("x"))));
    EXPECT_FALSE(bundle->LoadAsset<GameObject>("self")->GetComponent<Shelf>()->next);
    EXPECT_FALSE(AssetBundle::LoadFromFile(Directory() / "missing"));
}

TEST_F(AssetBundleTest, OnlyAssetsThatNobodyHoldsAreUnused) {
    // The references form a chain from A through B to the scroll.
    const auto bundle =
        Open("b", {{"Assets/A.prefab", R"({"components": [{"type": "Shelf", "next": "@Assets/B.prefab"}]})"},
                   {"Assets/B.prefab", kShelf},
                   {"Assets/Old.scroll", ""}});
    // Unloading is a routine that needs frames to run, so its effect may be checked only once it
    // has ended.
    const auto unloadUnused = [&] {
        const RoutineHandle unloading = AssetBundle::UnloadUnusedAssets();
        EXPECT_TRUE(StepUntil([&] { return !unloading.IsRunning(); }));
    };
    // The Ref keeps A and, through the chain, everything behind it; the Handle to the scroll keeps
    // nothing alive.
    Ref<GameObject> held = bundle->LoadAsset<GameObject>("a");
    const Handle<Scroll> scroll = bundle->LoadAsset<Scroll>("old");
    unloadUnused();
    EXPECT_EQ(held->GetComponent<Shelf>()->next->GetComponent<Shelf>()->scroll.Get(), scroll.Get());

    held = nullptr;
    unloadUnused();
    EXPECT_FALSE(scroll);
    // The bundle stays open after its assets are dropped, so the scroll can be loaded anew.
    EXPECT_TRUE(bundle->LoadAsset<Scroll>("old"));
}

TEST_F(AssetBundleTest, TheManifestListsIndirectDependenciesOnceEvenInACircle) {
    // For "a", its own list gives c and b, and b adds d. The second mention of c and the way back
    // from d to a add nothing.
    const auto bundle = Open("b", {{"M.asset", R"({"type": "AssetBundleManifest",
        "dependencies": {"a": ["c", "b"], "b": ["d", "c"], "d": ["a"]}})"}});
    EXPECT_THAT(bundle->LoadAsset<AssetBundleManifest>("m")->GetAllDependencies("a"), ElementsAre("c", "b", "d"));
}

TEST_F(AssetBundleTest, ScenesComeAndGoBesideEachOther) {
    const auto bundle = Open("b", {{"Assets/Hall.kiln", R"({"children": [{"name": "Door"}]})"},
                                   {"Assets/Yard.kiln", R"({"children": [{"name": "Tree"}]})"}});
    Finish(LoadSceneAsync("Hall", "Assets/Hall.kiln"));
    Finish(LoadSceneAsync("Yard", "assets/yard.kiln"));
    // New objects are put into the active scene, so the bird belongs to Yard and goes with it.
    EXPECT_TRUE(World::SetActiveScene("Yard"));
    const auto bird = GameObject::Create("Bird");

    Finish(UnloadSceneAsync("Yard"));
    EXPECT_TRUE(World::Find("Door"));
    EXPECT_FALSE(World::Find("Tree") || bird);
    // Unloading a scene that has gone and loading one that no bundle holds both return null
    // instead of an operation.
    EXPECT_FALSE(UnloadSceneAsync("Yard") || LoadSceneAsync("Cellar", "Assets/Cellar.kiln"));
}

TEST_F(AssetBundleTest, BundlesOfADeliveredPackAreReadInPlace) {
    // Noise does not compress, so that this bundle is too large to be kept in memory.
    std::string noise(400'000, '\0');
    std::ranges::generate(noise, std::minstd_rand());
    const Files texts = {{"skins/large", noise}, {"skins/small", "few"}, {"skins/tail", "end"}};
    // Each text becomes a bundle of its own, written to the same file and read back before the
    // next one replaces it.
    Files entries;
    for (const auto& [name, text] : texts)
        entries["assets/assetpack/" + name] = ReadFile(Write("b", {{"T.txt", text}}));
    // Stored without compression, so each inner bundle lies in the pack byte for byte and can be
    // read from its offset.
    const std::string store = Write("package/packs/skins.zip", entries, Compression::Store);

    EXPECT_EQ(Finish(AssetPacks::GetDownloadSize("skins"))->Size(), FileSize(store));
    EXPECT_FALSE(AssetPacks::IsDownloaded("skins"));
    const auto pack = Finish(AssetPacks::Retrieve("skins"));
    for (const auto& [name, text] : texts) {
        const AssetLocation location = pack->GetAssetLocation(name).value();
        EXPECT_TRUE(AssetBundle::LoadFromFile(location.path, location.offset)->LoadAsset<TextAsset>("t")->Text() ==
                    text);
    }
    EXPECT_FALSE(pack->GetAssetLocation("skins/other"));
    // The pack is already there, so the operation is done without stepping a frame.
    EXPECT_TRUE(AssetPacks::Retrieve("skins")->IsDone());

    Finish(AssetPacks::Remove("skins"));
    EXPECT_FALSE(AssetPacks::IsDownloaded("skins"));
    EXPECT_EQ(Finish(AssetPacks::Retrieve("other"))->Error(), AssetPackError::PackUnavailable);
    // A name that leads out of the packs' directory is refused at once, whereas an unknown pack is
    // reported only after waiting.
    EXPECT_EQ(AssetPacks::Remove("../skins")->Error(), AssetPackError::InvalidRequest);
}

}  // namespace
}  // namespace kiln::test
