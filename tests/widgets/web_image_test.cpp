/*
 * Loads pictures over HTTP from a local test server into an image widget and checks the reports
 * its bindings send, the colour on the screen and the textures held. A case binds a URL or a
 * packaged path, waits with Await or reads Heard() at once, and then samples a pixel. Server and
 * content can both hold an answer back, which lets cases choose the order in which rival loads
 * finish.
 */
#include "platform/base/pending_work.h"
#include "platform/render/texture.h"
#include "resources/web/web_texture_manager.h"
#include "support/http/http_server.h"
#include "support/pixels/pixels.h"
#include "widget_test.h"

namespace zib::test {
namespace {

using namespace kiln::test;
using testing::HasSubstr;
using testing::SizeIs;

class WebImageTest : public WidgetTest {
protected:
    // Every picture is a single colour, so one pixel in the middle of the widget tells which one
    // is shown.
    void SetUp() override {
        server.Serve("/red.png", {.body = Content::Picture(kRed, 8, 8)});
        server.Serve("/green.png", {.body = Content::Picture(kGreen, 8, 8)});
        server.Serve("/slow.png", {.body = Content::Picture(kBlue, 8, 8), .hangs = true});
        Open(
            R"({"name": "Web", "rect": {"sizeDelta": [200, 200]}, "components": [{"type": "UIWebTextureImage", "_addToLRU": false}]},
                {"name": "Png", "rect": {"anchoredPosition": [300, 0], "sizeDelta": [100, 100]}, "components": [
                    {"type": "UIWebTextureAndPNG", "material": "@Assets/Res/M/Plain.mat", "CustomPng": "@Assets/Res/T/Blue.png"}]})",
            Content::LoadingLate({{"Assets/Res/T/Blue.png", Content::Picture(kBlue, 8, 8)},
                                  {"Assets/Res/T/Late.png", Content::Picture(kBlue, 8, 8)},
                                  {"Assets/Res/M/Plain.mat", R"({"shaderName": "UI/Default"})"}},
                                 {"Assets/Res/T/Late.png"}));
        SetGlobal("server", server.Url());
        // The second binding entry, with key 1, receives the download result. A success is
        // therefore heard as '0 1:true', the value change followed by the result, and a failure as
        // '1:false' alone.
        Lua(R"(
            web = Widget('Web', UIWebTextureImage, 'OnValueChange')
            meta.BindElements[2] = web
            local entry = PropInfo()
            entry.PropertyKey, entry.PropType = 1, DynamicPropertyType.DownLoadCallBack
            web.m_UIBindInfo.m_Properties[2] = entry
            function Show(path) Bind(0, 'UrlImage'):SetValue(server .. path) end
        )");
        // "/slow.png" hangs on purpose, for as many frames as a case likes, which no frame's end should wait for.
        kiln::PendingWork::AwaitFrom(0);
    }

    /// Steps until the scripts have heard something, or until what they heard ends with `last`, and returns it.
    std::string Await(std::string_view last = {}) {
        // Heard() empties the notes, so they are gathered across frames. A frame without notes
        // would leave a trailing space, which is removed before the ending is compared. With an
        // empty `last` the first word heard ends the wait. On a timeout the expectation fails, but
        // what was heard is still returned.
        std::string heard;
        EXPECT_TRUE(StepUntil([&] {
            heard += (heard.empty() ? "" : " ") + Heard();
            if (heard.ends_with(' ')) heard.pop_back();
            return !heard.empty() && heard.ends_with(last);
        }));
        return heard;
    }

    kiln::Color32 ColorAt(std::string_view path) {
        // The step draws whatever the scripts changed before the screen is read.
        Step();
        const kiln::Vector2 point = CenterOf(path);
        return Pixels::OfScreen().At(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    HttpServer server;
};

TEST_F(WebImageTest, APictureFromAUrlShowsOnceAndAgainAtOnce) {
    Lua("Show('/red.png')");
    EXPECT_EQ(Await(), "0 1:true");
    EXPECT_EQ(ColorAt("Web"), kRed);
    EXPECT_EQ(ColorAt("Png"), kBlue);
    // Heard() is read here without a step: a picture already loaded is reported within the same
    // call, and the server sees no second request.
    Lua("Show('/red.png')");
    EXPECT_EQ(Heard(), "0 1:true");
    EXPECT_THAT(server.Requests("/red.png"), SizeIs(1));

    Lua("Bind(0, 'CompositeImage'):SetValue(server .. '/green.png')");
    EXPECT_EQ(Await(), "0 1:true");
    EXPECT_EQ(ColorAt("Web"), kGreen);
    Lua("assert(web._imageURL == server .. '/green.png')");
}

TEST_F(WebImageTest, ANewerUrlWinsAndTheOlderReportsFalse) {
    Lua("Show('/slow.png') Show('/red.png')");
    EXPECT_EQ(Await(), "0 1:true");
    // The slow answer arrives after red is already shown, so taking it would turn the widget blue.
    server.Resume();
    EXPECT_EQ(Await(), "1:false 1:false") << "the slow one was released, and ends as a cancellation";
    EXPECT_EQ(ColorAt("Web"), kRed);
}

TEST_F(WebImageTest, AFailedDownloadFallsBackToTheMaterialBeforeTheCopy) {
    server.Serve("/broken.png", {.status = 500});
    // Showing red first gives the widget a material of its own, so the final comparison proves a
    // return to the default and not merely an unchanged start.
    Lua("Show('/red.png')");
    Await();
    Lua("Show('/broken.png')");
    EXPECT_EQ(Await(), "1:false");
    const auto errors = Logged();
    EXPECT_TRUE(std::ranges::any_of(errors, [&](const std::string& line) {
        return line.find("[UIWebTextureImage]SetMaterialImage Error: url=" + server.Url("/broken.png")) != line.npos;
    }));
    Lua("assert(web._imageURL == nil and web.material == web.defaultMaterial)");
}

TEST_F(WebImageTest, AUrlThatFailedForAnotherOwnerIsLetGoAndCanBeTriedAgain) {
    server.ServeInTurn("/flaky.png", {{.status = 500}, {.body = Content::Picture(kGreen, 8, 8)}});
    const std::string url = server.Url("/flaky.png");
    WebTextureManager& textures = WebTextureManager::Instance();
    // This request uses up the 500 answer, and 'holder' keeps the failed entry alive. The widget
    // that asks next gets the same failure without a new request, as the total of two requests at
    // the end confirms.
    const auto held = textures.GetWWWTexture(url, "holder");
    ASSERT_TRUE(StepUntil([&] { return !held.IsPending(); }));

    Lua("Show('/flaky.png')");
    EXPECT_EQ(Await(), "1:false");
    Lua("assert(web._imageURL == nil)");
    // The widget has already let go, so releasing 'holder' removes the last owner. The next Show
    // then starts a new download and receives the green picture.
    textures.DestroyWWWTexture(url, "holder");
    Step();
    Lua("Show('/flaky.png')");
    EXPECT_EQ(Await(), "0 1:true");
    EXPECT_EQ(ColorAt("Web"), kGreen);
    EXPECT_THAT(server.Requests("/flaky.png"), SizeIs(2));
}

TEST_F(WebImageTest, APackagedTextureThatComesLateLeavesTheNewerPicture) {
    Lua("Bind(0, 'CompositeImage'):SetValue('Assets/Res/T/Late.png') Show('/red.png')");
    EXPECT_EQ(Await("0 1:true 0 1:true"), "0 1:true 0 1:true") << "dropping no URL reports at once, then the URL";
    // The packaged texture comes in now, after the URL has won. It must neither turn the widget
    // blue nor send a report.
    content.FinishLoads();
    EXPECT_EQ(ColorAt("Web"), kRed);
    EXPECT_EQ(Heard(), "");

    Lua("Bind(0, 'CompositeImage'):SetValue('Assets/Res/T/Blue.png')");
    content.FinishLoads();
    EXPECT_EQ(ColorAt("Web"), kBlue);
    // The load is still under way when the widget is destroyed. Nothing is asserted: finishing the
    // load must simply do no harm to the widget that is gone.
    Lua("Bind(0, 'CompositeImage'):SetValue('Assets/Res/T/Late.png') Object.Destroy(web.gameObject)");
    content.FinishLoads();
    Step();
}

TEST_F(WebImageTest, DestroyingTheWidgetLetsGoOfItsTexture) {
    Lua("Show('/red.png')");
    Await();
    // The handle does not keep the texture alive; it turns false once the texture is destroyed.
    // Checking it before the destruction rules out a handle that was empty from the start.
    const kiln::Handle<kiln::Texture> texture =
        Lua("return web.material.mainTexture").As<kiln::Handle<kiln::Texture>>();
    ASSERT_TRUE(texture);
    Lua("Object.Destroy(web.gameObject)");
    Step(2);
    EXPECT_FALSE(texture);
}

}  // namespace
}  // namespace zib::test
