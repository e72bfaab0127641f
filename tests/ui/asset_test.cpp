/*
 * Loads assets from Lua scripts and checks what reaches the components of an open window. The
 * content delivers A.png and B.png late and the rest at once, so a script can change its mind
 * while a load is pending. Scripts write down events with Note and Heard hands these back, while
 * TakeErrors does the same for logged errors. Request ties this together: it runs a script,
 * finishes the pending loads and returns the notes, whereas plain Lua leaves late loads pending.
 */
#include "platform/base/files.h"
#include "support/ui/ui.h"

namespace zib {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class UiAssetTest : public test::UiTest {
protected:
    // The two images start disabled so that a test can see whether a binder enables them. The
    // second list given to LoadingLate names the assets that arrive late. The font is read from
    // the system, so the DejaVu fonts must be installed there.
    void SetUp() override {
        OpenWindow(R"({"rect": {}, "children": [
            {"name": "Image", "rect": {}, "components": [{"type": "UIImage", "enabled": false}]},
            {"name": "Raw", "rect": {}, "components": [{"type": "RawImage", "enabled": false}]},
            {"name": "Text", "rect": {}, "components": [{"type": "Text"}]},
            {"name": "Figure", "rect": {}, "components": [{"type": "SkeletonGraphic"}]}]})",
                   test::Content::LoadingLate(
                       {{"Assets/Res/A.png", test::Content::Picture()},
                        {"Assets/Res/B.png", test::Content::Picture()},
                        {"Assets/Res/C.png", test::Content::Picture()},
                        {"Assets/Res/Grey.mat", "{}"},
                        {"Assets/Res/Wave.anim", "{}"},
                        {"Assets/Res/Hero.asset", R"({"type": "SkeletonDataAsset", "bones": [{"name": "root"}]})"},
                        {"Assets/Res/Sans.ttf", ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")},
                        {"Assets/Res/Card.prefab", R"({"name": "Card", "children": [{"name": "Star", "active": false,
                        "rect": {}, "components": [{"type": "Image"}]}]})"}},
                       {"Assets/Res/A.png", "Assets/Res/B.png"}));
        // Noting makes a callback that puts its label before the arguments it gets, so an applied
        // load labelled A is noted as A:true.
        Lua(R"(
            image, raw, text = window:GetUGUIImage('Image'), window:GetUGUIRawImage('Raw'), window:GetUGUIText('Text')
            function Noting(label) return function(...) Note(label, ...) end end
        )");
    }

    // The loads must finish before Heard is asked, or the answers of late assets would only turn
    // up in the next call.
    std::string Request(std::string_view source) {
        Lua(source);
        content.FinishLoads();
        return Heard();
    }
};

TEST_F(UiAssetTest, TheLatestRequestWinsWhateverArrivesLast) {
    // Loads B.png beforehand, so that below it is there at once while A.png is still on its way. B
    // is thus applied first, and A, asked for earlier but arriving later, is answered with false
    // and wakes no waiter. Asking through the game object replaces the request made through the
    // component, but the material has a slot of its own.
    Request("UIManager.Kiln_LoadSprite('B.png', 'early')");
    EXPECT_EQ(Request(R"(
        UIManagerHelper.RegisterResLoad('A.png', Noting('waiter'))
        image:UGUIImageLoadSprite('A.png', 'w', Noting('A'))
        image.gameObject:UGUIImageLoadSprite('B.png', 'w', Noting('B'))
        image:UGUIImageLoadUIMaterial('Grey.mat', 'w', Noting('other slot'))
    )"),
              "B:true other slot:true A:false");
    Lua("assert(image.enabled and image.sprite.name == 'B.png' and image.material.name == 'Grey')");
}

TEST_F(UiAssetTest, AnAssetOnLocalStorageIsAppliedInsideTheCallWhoseCallbackMayBindAgain) {
    // C.png is not late, so its callback runs before the binder returns, and so does the material
    // bound inside that callback. That is why "returned" is noted last.
    Lua(R"(
        image:UGUIImageLoadSprite('A.png', 'w', Noting('A'))
        image:UGUIImageLoadSprite('C.png', 'w', function(applied)
            Note('C', applied, image.sprite.name)
            image:UGUIImageLoadUIMaterial('Grey.mat', 'w', Noting('material'))
        end)
        Note('returned')
    )");
    EXPECT_EQ(Heard(), "C:true:C.png material:true returned");
    // The empty script only lets A.png arrive; Heard has already taken the earlier notes.
    EXPECT_EQ(Request(""), "A:false") << "the late one leaves the picture that came first";
    Lua("assert(image.sprite.name == 'C.png' and image.material.name == 'Grey')");

    // A callback or a waiter that fails is the script's fault, and is not answered again as a failed load.
    EXPECT_EQ(Request(R"(UIManagerHelper.RegisterResLoad('C.png', function() error('waiter') end)
                         image:UGUIImageLoadSprite('C.png', 'w', function(ok) Note(ok) error('callback') end))"),
              "true");
    // The callback runs before the waiter, and its failure does not keep the waiter from being
    // woken.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("callback"), HasSubstr("waiter")));
}

TEST_F(UiAssetTest, EachBinderAppliesItsAssetInItsOwnWay) {
    // Each row holds a binder, a path, the notes expected and a condition checked afterwards. The
    // order matters, since four rows share no reset: the first two need raw to be still disabled,
    // and the third enables it.
    const std::tuple<const char*, const char*, const char*, const char*> rows[] = {
        {"raw:UGUIRawImageLoadTexture", "A.png", "true", "raw.texture.name == 'A.png' and not raw.enabled"},
        {"raw:UGUIRawImageLoadUIMaterial", "Grey.mat", "true woken", "raw.material.name == 'Grey' and not raw.enabled"},
        {"raw:UGUIImageLoadTexture", "B.png", "true woken", "raw.texture.name == 'B' and raw.enabled"},
        {"text:UGUITextLoadUIFont", "Sans.ttf", "true woken", "text.font.name == 'Sans'"},
        {"window:FindDirect('Figure'):UGUISpineLoadAssetData", "Hero.asset", "true woken",
         "window:GetSkeletonGraphic('Figure').skeleton"},
    };
    for (const auto& [binder, path, heard, check] : rows) {
        SetGlobal("path", path);
        // The waiter shows whether a binder reports the completed load. UGUIRawImageLoadTexture
        // does not, so its row lacks "woken"; for the others the callback comes first.
        Lua("UIManagerHelper.RegisterResLoad(path, Noting('woken'))");
        EXPECT_EQ(Request(Format("{0}(path, 'w', Note)", binder)), heard) << binder;
        Lua(Format("assert({0})", check));
    }
}

TEST_F(UiAssetTest, ABinderThatCannotApplySaysSo) {
    // Neither object has the component that the binder needs. That is logged when the picture is
    // there, and the callback is not called at all.
    EXPECT_EQ(
        Request("text:UGUIImageLoadSprite('A.png', 'w', Note) window:UGUIRawImageLoadTexture('B.png', 'w', Note)"), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't find Image: A.png", "Can't find Texture: B.png"));
    // The object is destroyed before its late picture arrives. The callback hears false, and like
    // the empty path below this logs no error.
    EXPECT_EQ(Request("raw:UGUIImageLoadTexture('A.png', 'w', Note) Object.DestroyImmediate(raw.gameObject)"), "false");
    EXPECT_EQ(Request("image:UGUIImageLoadSprite('', 'w', Note)"), "false");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // A path that names no asset also answers false, but it does log an error.
    EXPECT_EQ(Request("image:UGUIImageLoadSprite('Missing.png', 'w', Note)"), "false");
    EXPECT_THAT(TakeErrors(), testing::Not(IsEmpty()));
}

TEST_F(UiAssetTest, EachCompletionWakesOneWaiterWhichMayBindThePathAgain) {
    // The first completion wakes "first", whose own bind completes in turn and wakes "second".
    // Nothing binds after that, so "third" stays asleep.
    EXPECT_EQ(Request(R"(
        local function bind() image:UGUIImageLoadSprite('A.png', 'w') end
        UIManagerHelper.RegisterResLoad('A.png', function() Note('first') bind() end)
        UIManagerHelper.RegisterResLoad('A.png', Noting('second'))
        UIManagerHelper.RegisterResLoad('A.png', Noting('third'))
        bind()
    )"),
              "first second");
    // Two completions are reported, but one waiter is left, so the second finds nobody to wake.
    EXPECT_EQ(Request("for i = 1, 2 do UIManagerHelper.OnResLoadComplete('A.png') end"), "third");
}

TEST_F(UiAssetTest, TheLoadFunctionsReportTheAssetNilOrNothing) {
    EXPECT_EQ(Request("UIManager.Kiln_LoadTexture2D('A.png', 'w', Note)"), "A (Texture2D)");
    // Unloading before the late sprite arrives drops the request, and the callback is not even
    // called with nil.
    EXPECT_EQ(Request("UIManager.Kiln_LoadSprite('B.png', 'w', Note) UIManager.Kiln_UnLoadResource('B.png', 'w')"), "");
    EXPECT_EQ(Request("UIManager.LoadAssetPrefab('Card.prefab', 'w', Note)"), "Card(Clone) (GameObject)");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // A callback that fails on the asset is called a second time with nil, unlike the callback of
    // a binder, which is called once.
    EXPECT_EQ(Request("UIManager.Kiln_LoadSprite('B.png', 'w', function(got) Note(got) assert(not got, 'oops') end)"),
              "B (Sprite) nil");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
    // The file exists but is no video clip, so the callback gets nil.
    EXPECT_EQ(Request("UIManager.Kiln_LoadVideoClip('Wave.anim', 'w', Note)"), "nil");
    // Where the script asked, and then what failed.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("test:1: \"Wave.anim\" could not be loaded", HasSubstr("Fail to LoadBundleAsset")));
}

TEST_F(UiAssetTest, HasResSeesTheSceneTemplatesAndAssetsWhileTheyAreLoaded) {
    // Has notes the number of each row that is found, in the order of the rows. Folder and
    // extension do not count: ui/Star.png is found as the inactive Star inside the loaded card.
    // The number has to fit as well, so the rows {2, 'Raw'} and {6, 'Grey'} are not found even
    // when the names are there.
    Lua(R"(function Has()
        for _, row in ipairs{{2, 'ui/Star.png'}, {1, 'Wave.anim'}, {5, 'a/Grey'}, {3, 'Raw'}, {2, 'Raw'}, {6, 'Grey'}} do
            if UIManager.Kiln_HasRes(table.unpack(row)) then Note(row[1]) end
        end
    end)");
    EXPECT_EQ(Request("Has()"), "3");
    Request(R"(
        UIManager.Kiln_LoadPrefab('Card.prefab', 'w')
        UIManager.Kiln_LoadAnimationClip('Wave.anim', 'w')
        UIManager.Kiln_LoadMaterial('Grey.mat', 'w')
    )");
    EXPECT_EQ(Request("Has()"), "2 1 5 3");
    // Unloading what 'w' loaded leaves only the row that the window itself answers.
    EXPECT_EQ(Request("UIManager.Kiln_UnLoadResourceAll('w') Has()"), "3");
}

TEST_F(UiAssetTest, LocalizedComponentsFollowTheLanguageUntilTheyAreDestroyed) {
    // The key art names a picture in English and a material in French, so one component has to
    // handle both. The lookup notes each key it is asked for.
    Lua(R"(
        local texts = {EN = {title = 'Shop', art = 'A.png'}, FR = {title = 'Boutique', art = 'Grey.mat'}}
        LocalizeManager.Language = 'EN'
        LocalizeManager.SetLuaLocalizeFunc(function(key) Note(key) return texts[LocalizeManager.Language][key] end)
        text.gameObject:AddComponent(LocalizeText).LocalizeKey = 'title'
        image.gameObject:AddComponent(LocalizeImage).LocalizeKey = 'art'
        raw.gameObject:AddComponent(LocalizeTMPText).LocalizeKey = 'has no text'
    )");
    Step();
    // Request also takes away the keys noted so far, so that the last check sees only its own.
    Request("assert(text.text == 'Shop')");
    Request("assert(image.sprite.name == 'A.png') LocalizeManager.Language = 'FR'");
    Lua("assert(text.text == 'Boutique' and image.material.name == 'Grey')");
    // Only art is looked up again: the text is destroyed, and the LocalizeTMPText sits on an
    // object without a text component.
    EXPECT_EQ(Request("Object.DestroyImmediate(text.gameObject) LocalizeManager.Language = 'EN'"), "art");
}

}  // namespace
}  // namespace zib
