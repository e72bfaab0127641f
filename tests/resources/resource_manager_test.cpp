/*
 * Drives the resource manager, from C++ and from Lua, against a small content tree that is booted
 * afresh for each test. A test asks for assets on behalf of an owner, advances frames or finishes
 * the loads, gives the assets back, and checks which callbacks came, how many references a bundle
 * has, which bundles are loaded and which errors were logged. Ask gathers the callbacks in one
 * list, whose order several tests compare, and Run sees scene routines through to their end.
 */
#include "resources/resource_manager.h"

#include <random>

#include "core/config/build_config.h"
#include "core/events/event_manager.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/text_asset.h"
#include "platform/base/files.h"
#include "platform/pack/zip_reader.h"
#include "platform/pack/zip_writer.h"
#include "platform/reflect/class.h"
#include "platform/render/sprite.h"
#include "platform/scene/world.h"
#include "resources/bundles/asset_bundle_route.h"
#include "resources/bundles/bundle_names.h"
#include "support/content/content.h"

namespace zib::test {
namespace {

using namespace kiln;
using namespace testing;
using kiln::Ref;
using testing::Contains;

// Holds nothing but references, so that a prefab with this component makes its bundle depend on
// the bundles of the texts.
struct Label final : Component {
    // The stored name has to match the "texts" key that LabelOf writes into a prefab.
    static void Describe(Class<Label>& type) { type.StoredField("texts", &Label::texts); }

    std::vector<Ref<TextAsset>> texts;
};
KILN_CLASS(Label, Component);

/// Runs the routines that a script starts.
struct RoutineHost final : Behaviour {
    static void Describe(Class<RoutineHost>&) {}
};
KILN_CLASS(RoutineHost, Behaviour);

// The references go into the array as they are, so the caller supplies quotes and commas. The
// quoted path "@Assets/Res/Left/A.txt" gives {"components": [{"type": "Label", "texts":
// ["@Assets/Res/Left/A.txt"]}]}, as the doubled braces in the pattern stand for single ones.
std::string LabelOf(std::string_view references) {
    return Format(R"({{"components": [{{"type": "Label", "texts": [{0}]}}]}})", references);
}

// An asset outside the folders listed in bundles.json has a bundle of its own, named after its
// path in lower case. The left and right names are keys of that list.
constexpr char kCardBundle[] = "assets/res/card.prefab.assetbundle";
constexpr char kRankBundle[] = "assets/res/rank.txt.assetbundle";
constexpr char kLeftBundle[] = "assets/left";
constexpr char kRightBundle[] = "assets/right";

class ResourceManagerTest : public ContentTest {
protected:
    /// A card depends on two bundles. The left and the right one depend on each other, so that neither can open before
    /// the other has: they load in the background. A door depends on the left one.
    void SetUp() override {
        // A reference is an "@" before the full path. bundles.json maps a bundle to the folders it
        // takes in: A.prefab on the left refers to B.txt on the right, and B.prefab on the right
        // to A.txt on the left, which closes the circle.
        content.Boot({
            {"Assets/Res/Card.prefab", LabelOf(R"("@Assets/Res/Rank.txt", "@Assets/Res/Suit.txt")")},
            {"Assets/Res/Rank.txt", "seven"},
            {"Assets/Res/Suit.txt", "hearts"},
            {"Assets/Res/Left/A.prefab", LabelOf(R"("@Assets/Res/Right/B.txt")")},
            {"Assets/Res/Left/A.txt", "a"},
            {"Assets/Res/Right/B.prefab", LabelOf(R"("@Assets/Res/Left/A.txt")")},
            {"Assets/Res/Right/B.txt", "b"},
            {"Assets/Res/Door.prefab", LabelOf(R"("@Assets/Res/Left/A.txt")")},
            {"Assets/Res/Face.png", Content::Picture()},
            {"Assets/Res/Levels/Hall.kiln", R"({"children": [{"name": "Door"}]})"},
            {"Assets/Res/Levels/Castle/Hall.kiln", R"({"children": [{"name": "Gate"}]})"},
            {"bundles.json", R"({"assets/left": ["Assets/Res/Left"], "assets/right": ["Assets/Res/Right"]})"},
        });
    }

    /// Notes "TAG", or "TAG failed", when the callback comes.
    void Ask(std::string_view path, const Owner& owner, const std::string& tag, AssetTicket* ticket = nullptr) {
        // The tag is copied because the callback may come frames after Ask has returned, when a
        // temporary string passed as the tag is gone.
        const auto note = [this, tag](const Ref<Object>& asset) { heard.push_back(asset ? tag : tag + " failed"); };
        manager.GetAsset<Object>(path, owner, note, ticket);
    }

    // The assertion returns from Run alone, so a routine that does not end marks the test as
    // failed while the test itself goes on.
    void Run(const Routine& routine) {
        const RoutineHandle running = StepRunner::Start(routine);
        ASSERT_TRUE(StepUntil([&] { return !running.IsRunning(); }));
    }

    // Counts references and not owners: each request adds one, also to the bundles it depends on,
    // so an owner that asked twice counts twice.
    size_t ReferencesOn(const std::string& bundle) { return manager.GetReferenceDict()[bundle].size(); }

    ResourceManager& manager = ResourceManager::Instance();
    std::vector<std::string> heard;
};

TEST_F(ResourceManagerTest, AScriptsAssetLivesWithItsDependenciesUntilItsLastRelease) {
    // The names without "local" are globals, which the later Lua calls of this test use again.
    Lua(R"(
        resources = ResourceManager.Instance
        resources:GetAsset("Card.prefab", "table", function(asset) card = asset end)
        assert(card, "bundles on local storage open, and give their asset, inside the request"))");
    content.FinishLoads();
    // Four requests reach the rank bundle through the card: two of "table", then two of "hand".
    // The fourth asks for the wrong type and gets nil, yet it holds a reference, which is why
    // entry 4 belongs to "hand". Releasing all of "hand" leaves two, and the single release for
    // "table" leaves one.
    const auto card = Lua(R"(
        assert(card:GetComponent(Label).texts[2].text == "hearts")
        local again
        resources:GetAsset("CARD.prefab", "table", GameObject):Then(function(asset) again = asset end)
        assert(again == card, "a loaded asset arrives inside the request")
        assert(resources:GetAssetSync("Card.prefab", "hand") == card)
        assert(resources:GetAssetSync("Card.prefab", "hand", TextAsset) == nil)
        assert(resources:GetReferenceDict()["assets/res/rank.txt.assetbundle"][4].owner == "hand")
        resources:DestroyOrCancelAllAsset("hand")
        resources:DestroyOrCancelAsset("Card.prefab", "table")
        return card)")
                          .As<Handle<GameObject>>();
    // Handles read as false once their object is gone, which lets the test see the card and its
    // dependency disappear together.
    const Handle<TextAsset> rank = card->GetComponent<Label>()->texts[0];
    EXPECT_EQ(ReferencesOn(kRankBundle), 1);

    Lua(R"(resources:DestroyOrCancelAsset("Card.prefab", "table"))");
    EXPECT_FALSE(card || rank);
    EXPECT_THAT(Content::LoadedBundles(), IsEmpty());
    EXPECT_THAT(LuaError(R"(resources:GetAsset(nil, "table"))"), HasSubstr("path"));
    EXPECT_THAT(LuaError(R"(resources:GetAsset("Card.prefab", nil))"), HasSubstr("owner"));
}

// Each round waits one frame more than the last before it gives the request back. The loop ends
// with the first round whose answer came before the release, so that case is covered too.
TEST_F(ResourceManagerTest, ARequestGivenBackInAnyFrameOfItsLoadIsNeverAnsweredAndLeavesNothing) {
    // Bundles that were open before the first request are not the test's concern, so open files
    // are compared with this count and not with zero.
    const size_t alwaysOpen = AssetBundle::OpenCount();
    for (int frames = 0; heard.empty(); ++frames) {
        Ask("Card.prefab", "table", "card");
        Step(frames);
        // Taken after the frames have run: an answer up to this point is allowed, one after the
        // release is not.
        const size_t heardBefore = heard.size();
        manager.DestroyOrCancelAsset("Card.prefab", "table");
        content.FinishLoads();
        ASSERT_EQ(heard.size(), heardBefore) << frames;
        ASSERT_THAT(Content::LoadedBundles(), IsEmpty()) << frames;
        ASSERT_EQ(AssetBundle::OpenCount(), alwaysOpen) << frames;
    }
}

// Both halves have two requests for one path by one owner, which only order or a ticket can tell
// apart. By path, "older" goes and "newer" stays; by ticket, "second" goes although "first" is
// older.
TEST_F(ResourceManagerTest, AReleaseByPathCancelsTheOldestLoadAndOneByTicketItsOwn) {
    Ask("Left/A.prefab", "by path", "older");
    Ask("Left/A.prefab", "by path", "newer");
    manager.DestroyOrCancelAsset("Left/A.prefab", "by path");

    AssetTicket ticket;
    Ask("Right/B.txt", "by ticket", "dependency");
    Ask("Left/A.prefab", "by ticket", "first");
    Ask("Left/A.prefab", "by ticket", "second", &ticket);
    manager.DestroyOrCancelAsset(ticket);
    // A ticket that has been given back does nothing more. If it fell back on the path, it would
    // cancel "first", which is still expected below.
    manager.DestroyOrCancelAsset(ticket);

    content.FinishLoads();
    EXPECT_THAT(heard, UnorderedElementsAre("newer", "dependency", "first"));
    // And one for the right one, which depends on it.
    EXPECT_EQ(ReferencesOn(kLeftBundle), 3);
}

// Uses the left bundle because it loads in the background: both requests must be waiting when the
// first callback runs. That callback releases its own owner and the one still in line, so "second"
// is not heard.
TEST_F(ResourceManagerTest, CallbacksMayRequestAndReleaseWhileOthersWait) {
    manager.GetAsset<GameObject>("Left/A.prefab", "first", [&](const Ref<GameObject>& card) {
        manager.DestroyOrCancelAllAsset("first");
        manager.DestroyOrCancelAllAsset("second");
        EXPECT_TRUE(card);
        // The asset is still loaded at this point, so a new owner gets the same object at once,
        // and the request after it is answered before the next release.
        EXPECT_EQ(manager.GetAssetSync<GameObject>("Left/A.prefab", "inner"), card);
        Ask("Left/A.prefab", "inner", "inner");
        manager.DestroyOrCancelAllAsset("inner");
    });
    Ask("Left/A.prefab", "second", "second");
    content.FinishLoads();
    EXPECT_THAT(heard, ElementsAre("inner"));
    EXPECT_THAT(Content::LoadedBundles(), IsEmpty());
}

// A synchronous request cannot be met while a bundle it needs is loading in the background, and it
// throws. The refused request still has to be given back, and that release must take the refused
// one and not the older load "b", which has the same path and owner.
TEST_F(ResourceManagerTest, GivingBackARefusedSynchronousRequestLeavesTheRunningLoadAlone) {
    Ask("Right/B.txt", "table", "b");
    const auto syncLoadOf = [&](const char* path) {
        // The path is captured by value because this inner callable is run after syncLoadOf has
        // returned and its parameter is gone.
        return [=, this] { manager.GetAssetSync<Object>(path, "table"); };
    };
    EXPECT_THAT(syncLoadOf("Right/B.txt"), ThrowsMessage<Error>(StartsWith("Try Sync load AssetBundle")));
    // The door's own bundle is not loading, but the left one that it depends on is, since the
    // right one drew it in.
    EXPECT_THAT(syncLoadOf("Door.prefab"), ThrowsMessage<Error>(StartsWith("Fail to LoaAssetSync")));
    manager.DestroyOrCancelAsset("Right/B.txt", "table");
    manager.DestroyOrCancelAsset("Door.prefab", "table");
    content.FinishLoads();
    EXPECT_THAT(heard, ElementsAre("b"));
    EXPECT_EQ(ReferencesOn(kRightBundle), 1);
}

// The circle must not keep itself alive. After "a" is released, the request for the right bundle
// still needs both; after "b", no owner is left and both go.
TEST_F(ResourceManagerTest, BundlesThatDependOnEachOtherLoadAndGoTogether) {
    Ask("Left/A.prefab", "a", "a");
    Ask("Right/B.prefab", "b", "b");
    content.FinishLoads();
    EXPECT_THAT(heard, UnorderedElementsAre("a", "b"));
    manager.DestroyOrCancelAllAsset("a");
    EXPECT_THAT(Content::LoadedBundles(), SizeIs(2));
    manager.DestroyOrCancelAllAsset("b");
    EXPECT_THAT(Content::LoadedBundles(), IsEmpty());
}

// A failed open counts as a result that lasts as long as references to the bundle do. The card
// arrives although one of the bundles it depends on is broken.
TEST_F(ResourceManagerTest, AFailedBundleIsRememberedUntilItIsReleasedAndSparesItsDependents) {
    const std::string file = Content::InstalledBundle(kRankBundle);
    const std::string intact = ReadFile(file);
    // Half an archive is enough to make the open fail, while the path still exists.
    WriteFile(file, intact.substr(0, intact.size() / 2));
    Ask("Rank.txt", "table", "rank");
    Ask("Card.prefab", "table", "card");
    content.FinishLoads();
    WriteFile(file, intact);
    // The file is whole again, but "table" still refers to the failed bundle, so this request
    // fails without another try. Only after the release of everything does "afresh" read the file
    // anew.
    Ask("Rank.txt", "table", "again");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to load AssetBundle"), HasSubstr("assetBundle == null")));

    manager.DestroyOrCancelAllAsset("table");
    Ask("Rank.txt", "table", "afresh");
    content.FinishLoads();
    EXPECT_THAT(heard, ElementsAre("rank failed", "card", "again failed", "afresh"));
}

// The text is first asked for as a GameObject while it has to be loaded, then once its bundle is
// there; both fail.
TEST_F(ResourceManagerTest, AnAssetOfAnotherKindFailsAndACallbackThatThrowsHearsOfIt) {
    const auto note = [&](const Ref<GameObject>& asset) { heard.emplace_back(asset ? "arrived" : "failed"); };
    manager.GetAsset<GameObject>("Rank.txt", "table", note);
    content.FinishLoads();
    manager.GetAsset<GameObject>("Rank.txt", "table", note);
    // This callback is heard twice. It gets the card and throws "clumsy", then is called again
    // with null, as for a failed load, and throws "clumsier". Both errors are logged and neither
    // reaches the caller.
    manager.GetAsset<GameObject>("Card.prefab", "table", [&](const Ref<GameObject>& card) {
        note(card);
        throw Error(card ? "clumsy" : "clumsier");
    });
    content.FinishLoads();
    EXPECT_THAT(heard, ElementsAre("failed", "failed", "arrived", "failed"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Fail to LoadBundleAsset"), HasSubstr("asset == null"),
                                          HasSubstr("clumsy"), HasSubstr("clumsier")));
    EXPECT_TRUE(manager.GetAssetSync<TextAsset>("Rank.txt", "table")) << "asking amiss spoils nothing for others";
}

// Two kinds of request wait for one file, and each must get its own kind. The preload with the
// unknown type 8 is logged and does not disturb them.
TEST_F(ResourceManagerTest, OnePictureAwaitedAsTextureAndAsSpriteArrivesAsBoth) {
    Lua(R"(
        ResourceManager.Instance:PreLoadAsset("Face.png", "table", ResourcesResType.Texture, function() done = true end)
        ResourceManager.Instance:PreLoadAsset("Face.png", "table", 8))");
    Ref<Sprite> sprite;
    manager.GetAsset<Sprite>("Face.png", "table", [&](const Ref<Sprite>& arrived) { sprite = arrived; });
    content.FinishLoads();
    Lua("assert(done)");
    // The sprite is cut from the very texture that the other request gets, not from a second copy.
    EXPECT_EQ(sprite->GetTexture(), manager.GetAssetSync<Texture2D>("Face.png", "table"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PreLoadAsset Unknown type: 8")));
}

TEST_F(ResourceManagerTest, APictureLoadedAsTextureOrAsSpriteIsThereAtOnceAsTheOther) {
    // The pair table runs both orders, texture first and sprite first. Releasing the owner at the
    // end of a round unloads the picture, so the second round starts from nothing. The callback
    // must set "other" within the request, as the assertion follows without a frame between.
    Lua(R"(
        local resources, owner = ResourceManager.Instance, {}
        for first, second in pairs{[Texture2D] = Sprite, [Sprite] = Texture2D} do
            local loaded, other = resources:GetAssetSync("Face.png", owner, first)
            resources:GetAsset("Face.png", owner, second, function(asset) other = asset end)
            assert(loaded and other and other ~= loaded and resources:GetAssetSync("Face.png", owner, second) == other)
            resources:DestroyOrCancelAllAsset(owner)
        end)");
    EXPECT_THAT(Content::LoadedBundles(), IsEmpty());
}

// Covers a release for a bundle that is not loaded, then one by an owner without a reference to a
// loaded bundle. The second must leave the reference of "table" in place.
TEST_F(ResourceManagerTest, ReleasesThatMatchNoRequestAreLogged) {
    manager.DestroyOrCancelAsset("Rank.txt", "stranger");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unloaded asset"), HasSubstr("Destroy Not Loaded AssetBundle")));

    manager.GetAssetSync<Object>("Assets/Res/Rank.txt", "table");
    manager.DestroyOrCancelAsset("Rank.txt", "stranger");
    EXPECT_THAT(TakeErrors(), ElementsAre(_, HasSubstr("Destroy NO refs assetBundle"), HasSubstr("Destroy self")));
    EXPECT_EQ(ReferencesOn(kRankBundle), 1);

    // The asset was requested by its full path and is released by the short one. The release logs
    // an error but still takes the last reference, so the bundle goes.
    manager.DestroyOrCancelAsset("Rank.txt", "table");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("can NOT find load path, please check path: assets/res/rank.txt")));
    EXPECT_THAT(Content::LoadedBundles(), IsEmpty());
}

// The two owners share a name, so only their identity separates them: releasing the destroyed one
// must leave the bundle of the living one loaded.
TEST_F(ResourceManagerTest, ADestroyedOwnerIsReportedAndCanStillGiveBack) {
    CClientVersion::g_VersionInfo = "DevelopmentBuild";
    CClientVersion::g_RemoteChannel = "dev";
    const auto gone = GameObject::Create("Twin");
    const auto living = GameObject::Create("Twin");
    manager.GetAssetSync<Object>("Rank.txt", gone);
    manager.GetAssetSync<Object>("Suit.txt", living);
    Destroy(gone);
    Step();
    manager.CheckUnValidOwner();
    EXPECT_THAT(Logged(),
                AllOf(Contains(HasSubstr("rank.txt owner为null")), Not(Contains(HasSubstr("suit.txt owner")))));
    manager.DestroyOrCancelAllAsset(gone);
    EXPECT_THAT(Content::LoadedBundles(), ElementsAre("assets/res/suit.txt.assetbundle"));
}

// Twelve owners hold one reference each. Owners 10 and 11 have a deadline of one second but come
// after the first ten, so after two seconds all twelve references remain.
TEST_F(ResourceManagerTest, OnlyTheFirstTenTimedOwnersCanExpire) {
    for (int i = 0; i < 12; ++i) {
        manager.GetAssetSync<Object>("Rank.txt", ToText(i));
        manager.AddTimeOutOwner(ToText(i), i < 10 ? 100 : 1);
    }
    StepSeconds(2);
    EXPECT_EQ(ReferencesOn(kRankBundle), 12);

    // A second call replaces the deadline of owner 3. When 3 expires, 10 and 11, long overdue,
    // move up among the first ten and expire as well: 12 - 3 = 9.
    Lua(R"(ResourceManager.Instance:AddTimeOutOwner("3", 1))");
    StepSeconds(1.1f);
    EXPECT_EQ(ReferencesOn(kRankBundle), 9);

    // Its deadline went with its last asset.
    manager.DestroyOrCancelAsset("Rank.txt", "0");
    // Owner 0 comes back without a deadline. The other eight pass theirs in the next hundred
    // seconds, which leaves its reference alone.
    manager.GetAssetSync<Object>("Rank.txt", "0");
    StepSeconds(100);
    EXPECT_EQ(ReferencesOn(kRankBundle), 1);
}

// The two scenes share the last part of their path, so each must be found and unloaded by the full
// one.
TEST_F(ResourceManagerTest, ASceneHoldsItsBundleWhileItIsLoaded) {
    std::vector<float> reported;
    EventManager::AddListener(EnumEventType::OnLoadingSceneProces,
                              EventManager::ProgressHandler([&](float progress) { reported.push_back(progress); }));
    const auto progress = Make<LoadingProgress>();
    World::LoadScene("Boot", *GameObject::Create());

    // Loading without a progress object is allowed.
    Run(manager.LoadScene("Castle/Hall", nullptr));
    SetGlobal("progress", progress);
    Lua(R"(
        local host = GameObject("Host"):AddComponent(RoutineHost)
        loading = host:StartRoutine(ResourceManager.Instance:LoadScene("Hall", progress)))");
    ASSERT_TRUE(StepUntil([&] { return Lua("return loading.isDone").As<bool>(); }));
    EXPECT_TRUE(World::Find("Door"));
    // A new object lands in the active scene, which shows that the scene loaded last became
    // active.
    EXPECT_EQ(World::SceneOf(*GameObject::Create()), "Hall");
    // Loading a scene fills only the stretch from 0.4 to 0.6 of the bar, both through the event
    // and through the progress object.
    EXPECT_THAT(reported, AllOf(Contains(0.4f), Each(AllOf(Ge(0.4f), Le(0.6f)))));
    EXPECT_EQ(progress->Progress(), 0.6f);

    Run(manager.UnLoadScene("Hall"));
    // Unloading a scene that is already gone is no error; the check for errors below includes this
    // call.
    Run(manager.UnLoadScene("Hall"));
    Run(manager.UnLoadScene("Castle/Hall"));
    EXPECT_FALSE(World::Find("Door"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    Lua(R"(ResourceManager.Instance:SetActiveScene("Hall"))");
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("SetActiveScene failed !!! Hall")));

    // There is no such scene. The load must still end, log its failure and leave no bundle behind.
    Run(manager.LoadScene("Cellar", progress));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Failed to load AssetBundle")));
    EXPECT_THAT(Content::LoadedBundles(), IsEmpty());
}

// Stops the load one frame later in each round, until a round finds it already finished. Whatever
// state the stop leaves, one unload must free the bundle.
TEST_F(ResourceManagerTest, ASceneWhoseLoadIsStoppedInAnyFrameCanStillBeGivenBack) {
    bool wasRunning = true;
    for (int frames = 1; wasRunning; ++frames) {
        const RoutineHandle loading = StepRunner::Start(manager.LoadScene("Hall", nullptr));
        Step(frames);
        wasRunning = loading.IsRunning();
        loading.Stop();
        // Work that goes on without the routine gets these frames to finish before the unload.
        Step(10);
        Run(manager.UnLoadScene("Hall"));
        ASSERT_THAT(Content::LoadedBundles(), IsEmpty()) << frames;
    }
}

TEST_F(ResourceManagerTest, DamagedBundlesTablesAndTemplatesFailWithoutHarm) {
    // The fixed seed gives the same damage in each run, so the round number in a failure message
    // is enough to repeat it.
    std::mt19937 random(1);
    // One draw in four cuts the bytes to a shorter length, possibly zero. The others overwrite one
    // to three places and keep the length. The input must not be empty, as its size is a divisor.
    const auto mutated = [&](std::string bytes) {
        if (random() % 4 == 0) return bytes.substr(0, random() % bytes.size());
        for (size_t left = 1 + random() % 3; left > 0; --left) {
            // Half of the replacements come from characters that matter to the text format, which
            // reach deeper into the parser than random bytes do.
            constexpr std::string_view kLikely = "[]{}\",:@#0-.\xFF";
            bytes[random() % bytes.size()] =
                random() % 2 ? kLikely[random() % kLikely.size()] : static_cast<char>(random());
        }
        return bytes;
    };
    const std::string file = Content::InstalledBundle(kCardBundle);
    const std::string bundle = ReadFile(file);
    // Puts the real card inside a parent with a name and a rect, so that the damage has more kinds
    // of fields to hit.
    const std::string card = R"({"name": "Card", "rect": {"pivot": [0, 1]}, "children": [)" +
                             ReadFile(content.Folder() + "/Assets/Res/Card.prefab") + "]}";
    // The manifest and the route table, each a bundle of one file; a patched copy is read first.
    const std::string tables[] = {"assetbundles", bundle_names::OwnBundleOf(bundle_names::kRouteAsset)};
    constexpr int kRounds = 400;
    for (int round = 0; round < kRounds; ++round) {
        ZipWriter rewritten;
        // Of every four rounds, the first damages a table, the third the raw bundle, and the other
        // two the template inside a well-formed archive. Round 0 takes the manifest, round 4 the
        // route table, round 8 the manifest again.
        const std::string& table = tables[round / 4 % 2];
        if (round % 4 == 0) {
            // The card's bundle is made whole first, so that the table is the only damaged part of
            // this round.
            WriteFile(file, bundle);
            const ZipReader intact(AssetBundleRoute::PackagedPath(table));
            const std::string& entry = intact.Entries().front().name;
            rewritten.Add(entry, mutated(intact.Read(entry)));
            rewritten.Write(AssetBundleRoute::PatchedPath(table));
            // The tables are read here, so the patched copy has to be in place before the call.
            manager.Initialize();
        } else if (round % 2 == 0) {
            WriteFile(file, mutated(bundle));
        } else {
            rewritten.Add("Assets/Res/Card.prefab", mutated(card));
            rewritten.Write(file);
        }
        Ask("Card.prefab", "table", "card");
        content.FinishLoads();
        manager.DestroyOrCancelAllAsset("table");
        ASSERT_THAT(Content::LoadedBundles(), IsEmpty()) << round;
        if (round % 4 != 0) continue;
        // Without this the damaged table would stay in force for the next three rounds.
        RemoveFile(AssetBundleRoute::PatchedPath(table));
        manager.Initialize();
    }
    // One answer per round, whatever the damage. Both outcomes must occur, or the damage would be
    // too weak or too strong to test anything.
    EXPECT_THAT(heard, AllOf(SizeIs(kRounds), Contains("card"), Contains("card failed")));
    // Which errors were logged depends on the damage, so they are taken without a check.
    TakeErrors();
}

}  // namespace
}  // namespace zib::test
