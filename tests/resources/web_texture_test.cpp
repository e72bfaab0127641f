/*
 * Checks how pictures loaded from the web are shared, cached and let go, with a local HTTP server
 * as their source. A test asks the texture manager for an address under an owner's name, steps the
 * engine until the promise settles, and later gives the address back under the same name. The
 * server's list of requests shows whether a load was shared, and handles to the textures show
 * whether they are still alive. The last test exercises the timed cache by itself.
 */
#include "platform/base/files.h"
#include "resources/web/texture_loaders.h"
#include "resources/web/web_texture_lru.h"
#include "resources/web/web_texture_manager.h"
#include "support/content/content.h"
#include "support/http/http_server.h"

namespace zib::test {
namespace {

using namespace kiln;
using namespace testing;
using kiln::Ref;
using kiln::Value;
using kiln::test::HttpServer;

class WebTextureTest : public kiln::test::EngineTest {
protected:
    // The texture is held by a Handle, which turns false once the texture is destroyed, so an
    // Outcome does not keep alive what a test wants to see go.
    struct Outcome {
        Handle<Texture2D> texture;
        std::exception_ptr error;
    };

    // The constructor's body runs after the members are initialised, so picture is already filled
    // here although it is declared further down.
    WebTextureTest() { server.Serve("/a.png", {.body = picture}); }

    Outcome Await(const Promise<Ref<Texture2D>>& promise) {
        EXPECT_TRUE(StepUntil([&] { return !promise.IsPending(); }));
        Outcome outcome;
        // The handlers write into a local variable, so they have to run within these two calls.
        // That is why the promise is awaited first.
        promise.Then([&](const Ref<Texture2D>& texture) { outcome.texture = texture; })
            .Catch([&](const std::exception_ptr& error) { outcome.error = error; });
        return outcome;
    }

    /// Loads through the disk cache and gives back. Empty for success.
    std::string FailureOf(const std::string& address) {
        const Outcome outcome = Await(textures.GetWWWTexture(address, "viewer", true));
        // The address is given back after a failure too. Otherwise the next call would meet the
        // failure that still stands instead of starting a new load.
        textures.DestroyWWWTexture(address, "viewer");
        return outcome.error ? MessageOf(outcome.error) : "";
    }

    const std::string picture = Content::Picture({9, 8, 7, 255}, 3, 5);
    HttpServer server;
    const std::string url = server.Url("/a.png");
    WebTextureManager& textures = WebTextureManager::Instance();
};

TEST_F(WebTextureTest, OwnersShareOneDownloadUntilTheLastLetsGo) {
    const auto cancelled = textures.GetWWWTexture(url, "hasty");
    const auto first = textures.GetWWWTexture(url, "first");
    SetGlobal("url", url);
    Lua(R"(
        WebTextureManager.Instance:GetWWWTexture(url, "quiet"):Catch(ResourceManager.Instance.LogException)
        WebTextureManager.Instance:DestroyWWWTexture(url, "quiet"))");
    textures.DestroyWWWTexture(url, "hasty");
    // This second release finds no claim of "hasty" left. It is logged, and must not use up the
    // claim of "first", whose load still succeeds below.
    textures.DestroyWWWTexture(url, "hasty");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Destroy NO refs count == 0")));

    const Handle<Texture2D> texture = Await(first).texture;
    EXPECT_EQ(texture->Height(), 5);
    EXPECT_FALSE(texture->IsReadable());
    EXPECT_TRUE(IsErrorOf<ResourceCancelException>(Await(cancelled).error));
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "a cancellation is not logged";
    EXPECT_EQ(
        Lua(R"(WebTextureManager.Instance:GetWWWTexture(url, "script"):Then(function(t) got = t end) return got)"),
        Value(texture));
    // Four owners have asked for the address by now, two of them cancelled, and the server saw a
    // single request.
    EXPECT_THAT(server.Requests(), SizeIs(1));

    textures.DestroyWWWTexture(url, "first");
    Step();
    EXPECT_TRUE(texture);
    textures.DestroyWWWTexture(url, "script");
    Step();
    EXPECT_FALSE(texture);
    textures.DestroyWWWTexture(url, "script");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("DestroyAsset path: ")));
}

TEST_F(WebTextureTest, AFailureStandsUntilItsOwnersLetGo) {
    server.ServeInTurn("/a.png", {{.status = 500}, {.body = picture}});
    EXPECT_TRUE(IsErrorOf<WWWAssetException>(Await(textures.GetWWWTexture(url, "first")).error));
    // The second owner gets the standing failure. A new request would have brought the picture,
    // which is the server's next reply.
    EXPECT_EQ(MessageOf(Await(textures.GetWWWTexture(url, "second")).error), "asset == null");
    textures.DestroyWWWTexture(url, "first");
    textures.DestroyWWWTexture(url, "second");
    EXPECT_TRUE(Await(textures.GetWWWTexture(url, "third")).texture);
}

TEST_F(WebTextureTest, TheDiskCacheKeepsOnlyWhatDecodes) {
    // The first three loads and the fifth use up these replies in order. The fourth load reads the
    // shortened file and the sixth the complete one, so six loads make four requests.
    server.ServeInTurn("/a.png", {{.body = ""}, {.status = 404}, {.body = "<html>"}, {.body = picture}});
    const std::string file = AssetWebRequestDiskCacheTextureLoader::GetLocalFilePath(url);
    EXPECT_EQ(FailureOf(url), "fail to locate disk cache: " + url + " error: ");
    EXPECT_THAT(FailureOf(url), HasSubstr("404"));
    EXPECT_NE(FailureOf(url), "");
    EXPECT_FALSE(FileExists(file));
    WriteFile(file, picture.substr(0, picture.size() / 2));
    EXPECT_NE(FailureOf(url), "") << "a file cut short";
    EXPECT_FALSE(FileExists(file));

    EXPECT_EQ(FailureOf(url), "");
    EXPECT_EQ(FailureOf(url), "");
    EXPECT_EQ(ReadFile(file), picture);
    EXPECT_THAT(server.Requests(), SizeIs(4));
    EXPECT_EQ(AssetWebRequestDiskCacheTextureLoader::GetLocalFilePath("abc"),
              Directory() / "data/cache/cache_web_texture/1099313834");
}

TEST_F(WebTextureTest, APreloadHoldsEachUrlOnce) {
    SetGlobal("url", url);
    Lua(R"(for _, address in ipairs{url, url, "/a.png"} do ResourceManager.Instance:PreLoadWWWTexture(address, "shop") end)");
    const Handle<Texture2D> texture = Await(textures.GetWWWTexture(url, "viewer")).texture;
    textures.DestroyWWWTexture(url, "viewer");
    Step();
    // With "viewer" gone, the preload made under "shop" is what keeps the texture.
    EXPECT_TRUE(texture);
    EXPECT_TRUE(FileExists(AssetWebRequestDiskCacheTextureLoader::GetLocalFilePath(url)));

    Lua(R"(for _ = 1, 2 do ResourceManager.Instance:ClearPreLoadWWWTextureRes("shop") end)");
    Step();
    EXPECT_FALSE(texture);
}

TEST_F(WebTextureTest, TheTwentyShownLastStayAlive) {
    const auto show = [&](int number) {
        // The query makes a distinct address for each number, while the server answers them all
        // with the same picture.
        const std::string address = Format("{0}?{1}", url, number);
        const Handle<Texture2D> texture = Await(textures.GetWWWTexture(address, "image")).texture;
        // The list must take its claim before "image" lets go on the next line, or the step would
        // find the texture without an owner.
        WebTextureLRU::Instance().AddWebTexture("image", address);
        textures.DestroyWWWTexture(address, "image");
        Step();
        return texture;
    };
    std::vector<Handle<Texture2D>> shown;
    for (int i = 0; i < 20; ++i) shown.push_back(show(i));
    // Showing 0 again makes it the newest, so the twenty-first picture pushes out 1 and not 0.
    EXPECT_EQ(show(0), shown[0]);
    show(20);
    EXPECT_TRUE(shown[0] && shown[2]);
    EXPECT_FALSE(shown[1]);

    WebTextureLRU::Instance().ClearCache();
    Step();
    EXPECT_THAT(shown, Each(IsFalse()));
}

// A picture from the web comes only through the asynchronous load; asked for at once, the loader says so.
TEST_F(WebTextureTest, ALoadAtOnceIsRefusedWithThePathItWasAskedFor) {
    // The cast gives both pointers one type, without which the braced list could not be deduced.
    for (WebTextureLoader* loader :
         {&WebTextureLoader::Instance(),
          static_cast<WebTextureLoader*>(&AssetWebRequestDiskCacheTextureLoader::Instance())}) {
        EXPECT_THAT([&] { loader->BrandNewLoadAssetSync("http://127.0.0.1:1/a.png", {}); },
                    ThrowsMessage<Error>(HasSubstr("loading \"http://127.0.0.1:1/a.png\" at once is not implemented")));
    }
}

using LruCacheTest = kiln::test::EngineTest;

TEST_F(LruCacheTest, TheTimerDropsWhatHasOutlivedItsTime) {
    // The counter is atomic and polled, so the test does not depend on the thread or the frame in
    // which the callback comes.
    std::atomic<int> dropped = 0;
    LRUCache2<int, int> cache(
        5, [&](int, int value) { dropped += value; }, 0, 0, 1);
    cache.Add(1, 10);
    Step(1, 2.0f);
    ASSERT_TRUE(StepUntil([&] { return dropped == 10; }));
    cache.Add(2, 20);
    cache.Purge();
    // No time has passed since 2 was added, so the purge keeps it. A count of 1 also shows that 1
    // has left the cache.
    EXPECT_EQ(cache.TryGetValue(2), 20);
    EXPECT_EQ(cache.Count(), 1);
}

}  // namespace
}  // namespace zib::test
