/*
 * Packs small files into an archive, opens it as a bundle and checks the assets that come out. The
 * first test follows references between files, from sprite and material to picture and shader, and
 * then unloads the bundle; the second feeds in broken files and counts the errors.
 */
#include "platform/assets/asset_bundle.h"
#include "platform/base/files.h"
#include "platform/text/font.h"
#include "support/pack/archive.h"
#include "support/pixels/pixels.h"

namespace kiln::test {
namespace {

using testing::HasSubstr;

class AssetFilesTest : public EngineTest {
protected:
    // The prefix puts each file under "Assets/", which is why the tests write short names here and
    // full paths in references.
    Ref<AssetBundle> Open(const std::map<std::string, std::string>& files) {
        WriteArchive(Directory() / "bundle", {files.begin(), files.end()}, Compression::Deflate, "Assets/");
        return AssetBundle::LoadFromFile(Directory() / "bundle");
    }
};

TEST_F(AssetFilesTest, PicturesShadersMaterialsAndFontsComeFromABundleAndGoWithIt) {
    const auto bundle = Open({
        {"Panel.png", SolidTexture(kRed, 8, 4)->EncodeToPng()},
        {"Panel.png.meta", R"({"wrapMode": "Repeat", "border": [2, 1, 0, 0]})"},
        {"Half.sprite", R"({"texture": "@Assets/Panel.png", "rect": [4, 0, 4, 4]})"},
        {"Glow.shader", "#pragma shader \"UI/Glow\"\nuniform float _Power = 2.5;"},
        {"Glow.mat", R"({"shaderName": "UI/Glow", "textures": {"_Mask": ["@Assets/Panel.png", [2, 1]]}})"},
        {"Title.ttf", ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf")},
    });
    const auto sprite = bundle->LoadAsset<Sprite>("Assets/Panel.png");
    EXPECT_EQ(sprite->Name(), "Panel");
    // The border takes 2 of 8 texels at the left and 1 of 4 at the bottom, so the inner part
    // starts at a quarter both ways.
    EXPECT_EQ(sprite->InnerUv(), (Rect{0.25f, 0.25f, 0.75f, 0.75f}));
    EXPECT_EQ(sprite->GetTexture()->wrapMode, TextureWrapMode::Repeat);
    EXPECT_EQ(bundle->LoadAsset<Sprite>("Half")->OuterUv(), (Rect{0.5f, 0, 0.5f, 1}));

    const auto material = bundle->LoadAsset<Material>("Assets/Glow.mat");
    // The material file sets no _Power, so this is the default from the shader's source.
    EXPECT_EQ(material->GetFloat("_Power"), 2.5f);
    // The same texture object, not a second copy decoded for the material.
    EXPECT_EQ(material->GetTexture("_Mask"), sprite->GetTexture());
    EXPECT_EQ(material->GetTextureScale("_Mask"), Vector2(2, 1));
    EXPECT_TRUE(bundle->LoadAsset<Font>("Title")->HasCharacter(U'中')) << "through the fallback font";

    bundle->Unload();
    EXPECT_FALSE(Shader::Find("UI/Glow"));
}

TEST_F(AssetFilesTest, EachBrokenFileLogsOneErrorThatNamesIt) {
    const auto bundle = Open({{"A.png", "?"},
                              {"B.ttf", "?"},
                              {"C.mat", R"({"shaderName": "None"})"},
                              {"D.png", SolidTexture(kRed)->EncodeToPng()},
                              {"D.png.meta", R"({"edge": 1})"}});
    for (const std::string name : {"A.png", "B.ttf", "C.mat", "D.png"}) {
        EXPECT_FALSE(bundle->LoadAsset<Asset>("Assets/" + name));
        // The second load fails again but must add no error, as exactly one is expected for both.
        // D.png itself is a sound picture; the unknown key in its meta file is what breaks it.
        EXPECT_FALSE(bundle->LoadAsset<Asset>("Assets/" + name));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr(name)));
    }
}

}  // namespace
}  // namespace kiln::test
