/*
 * Changes the colours, materials, shadows, text and input settings of UI components, measures and
 * splits text, and renders screenshots. Most functions first resolve a loosely typed object to the
 * component they need and stop when it is missing, some with a logged message and some silently.
 * The library keeps no state between calls, but materials are changed in place, which reaches
 * whatever else uses them. DescribeGraphics publishes the functions on the UIManager type.
 */
#include "ui/library/graphic_library.h"

#include "core/slots.h"
#include "core/util/extensions.h"
#include "platform/base/scope.h"
#include "platform/device/window.h"
#include "platform/reflect/class.h"
#include "platform/render/camera.h"
#include "platform/toolkit/controls/dropdown.h"
#include "platform/toolkit/controls/toggle.h"
#include "platform/toolkit/events/graphic_raycaster.h"
#include "platform/toolkit/graphics/image.h"
#include "platform/toolkit/graphics/shadow.h"
#include "platform/toolkit/graphics/text.h"
#include "platform/tween/tween_log.h"
#include "ui/library/null_check.h"
#include "ui/ui_manager.h"

namespace zib {

using namespace kiln;

namespace {

// Goes from `obj` to its game object and from there to the component, so another component on the
// same object will do as `obj`. The graphic is looked up before the colour is parsed: if both are
// bad, only `notFound` is logged. On either failure the graphic keeps its colour.
template <class T>
void SetParsedColor(AnyObject obj, std::string_view colStr, std::string_view notFound) {
    const Handle<T> graphic = ComponentOf<T>(GameObjectOf(obj));
    if (!graphic) return Log::Error(notFound);
    const std::optional<Color> color = Color::Parse(colStr);
    if (!color) return Log::Error("TryParseHtmlString failed!!!!{0}", colStr);
    graphic->SetColor(*color);
}

// The name of the calling function fills the placeholder, and the result guards the dereference
// that follows.
constexpr NullCheck IsThere(&TweenLog::Error<std::string_view>, "GameObject in {0} is null, please check!");

// The size is that of the picture and need not match the screen. The camera draws into a temporary
// target, the pixels are copied into a readable texture, and that is encoded.
std::string RenderToPng(Camera& camera, int width, int height) {
    const auto target = Make<RenderTexture>(width, height);
    target->SetName("ScreenShotRT");
    // Four bits per channel take two bytes per pixel, half of what eight-bit channels need: 1920
    // by 1080 comes to 4,147,200 bytes instead of 8,294,400. In return each channel has only 16
    // levels, and the PNG cannot hold more than that.
    const auto picture = Make<Texture2D>(width, height, TextureFormat::RGBA4444);
    picture->SetName("ScreenShotTexture");

    camera.targetTexture = target;
    // Declared after `target`, so it is destroyed first: the camera and the active target let go
    // of the texture before the local reference to it goes. It runs on every way out, and on the
    // normal one only after the PNG has been encoded.
    const ScopeExit restore([&] {
        camera.targetTexture = nullptr;
        RenderTexture::SetActive(nullptr);
    });
    camera.Render();
    // ReadPixels copies from the active render texture, so this has to stand between rendering and
    // reading.
    RenderTexture::SetActive(target);
    picture->ReadPixels(Rect::FromCorners({}, picture->Size()), 0, 0);
    picture->Apply();
    return picture->EncodeToPng();
}

}  // namespace

Color UIGraphicLibrary::ParseHtmlString(std::string_view hex) {
    // The '#' is added here, so "ff0000" is red. A colour's name such as "red" becomes "#red" and
    // gives white, although the functions that take `colStr` accept names.
    return Color::Parse(Format("#{0}", hex)).value_or(Color::White());
}

void UIGraphicLibrary::Kiln_UGUIModifyTextColor(AnyObject obj, std::string_view colStr) {
    SetParsedColor<Text>(obj, colStr, "no text component!!!");
}

void UIGraphicLibrary::Kiln_UGUIModifyImageColor(AnyObject obj, const std::optional<std::string>& colStr) {
    // A missing string is reported on its own, before `obj` is looked at; the text version takes a
    // plain view and has no such case.
    if (!colStr) return Log::Error("Kiln_UGUIModifyImageColor colStr is null!");
    SetParsedColor<Image>(obj, *colStr, "no image component!!!");
}

void UIGraphicLibrary::Kiln_UGUISetImageAlpha(AnyObject obj, float alpha) {
    if (const auto image = Expect(obj.As<Image>(), "Kiln_UGUISetImageAlpha")) image->SetAlpha(alpha);
}

// Accepts any kind of graphic, texts included, where the function above insists on an image.
void UIGraphicLibrary::Kiln_UGUISetGraphicAlpha(AnyObject obj, float alpha) {
    if (const auto graphic = Expect(obj.As<Graphic>(), "Kiln_UGUISetGraphicAlpha")) graphic->SetAlpha(alpha);
}

void UIGraphicLibrary::Kiln_UGUISetGraphicColor(AnyObject obj, Color color) {
    if (const auto graphic = Expect(obj.As<Graphic>(), "Kiln_UGUISetGraphicColor")) graphic->SetColor(color);
}

void UIGraphicLibrary::Kiln_UGUISetImageSpriteGrey(AnyObject obj, bool b) {
    const auto image = Expect(obj.As<Image>(), "Kiln_UGUISetImageSpriteGrey");
    // The flag is passed as an integer because shaders have no boolean properties. It shows only
    // with a shader that reads `_IsGray`.
    if (image) image->GetMaterial()->SetInt("_IsGray", b ? 1 : 0);
}

void UIGraphicLibrary::Kiln_UGUIModifyShadowColor(const GameObject* go, Color col) {
    if (!IsThere(go, "Kiln_UGUIModifyShadowColor")) return;
    // An object can carry several shadows, and all of them are changed. Shadows on child objects
    // are not.
    for (const Handle<Shadow>& shadow : go->GetComponents<Shadow>()) shadow->SetEffectColor(col);
}

void UIGraphicLibrary::Kiln_UGUIModifyShadowDistance(const GameObject* go, int32_t x, int32_t y) {
    if (!IsThere(go, "Kiln_UGUIModifyShadowDistance")) return;
    // The distance is given in whole numbers; 2 and -2 put the shadow to the right of its graphic
    // and below it.
    for (const Handle<Shadow>& shadow : go->GetComponents<Shadow>()) shadow->SetEffectDistance(Vector2(x, y));
}

void UIGraphicLibrary::Kiln_ClearAllShadow(const GameObject* go) {
    if (!go) return;
    // The shadows are disabled, not removed, so they keep their colour and distance and can be
    // enabled again. A null `go` is ignored without a message here, unlike in the two functions
    // above.
    for (const Handle<Shadow>& shadow : go->GetComponentsInChildren<Shadow>()) shadow->SetEnabled(false);
}

void UIGraphicLibrary::Kiln_UGUIModifyTextFontStyle(const GameObject* go, bool useBold, bool useItalic) {
    if (!IsThere(go, "Kiln_UGUIModifyTextFontStyle")) return;
    const auto text = Expect(go->GetComponent<Text>(), "Kiln_UGUIModifyTextFontStyle");
    // The two flags are combined as bits: 0 is normal, 1 bold, 2 italic and 3 both. The cast
    // relies on FontStyle having exactly these values.
    if (text) text->SetFontStyle(static_cast<FontStyle>((useBold ? 1 : 0) | (useItalic ? 2 : 0)));
}

void UIGraphicLibrary::Kiln_UGUIDropdownSetOptions(Dropdown& dropdown, const Table& optionList) {
    std::vector<std::string> options;
    for (const TableEntry& entry : optionList.Entries()) {
        // Entries under other keys are skipped, so a table with "a" and "b" at 1 and 2 and a count
        // under a named key gives two options.
        if (entry.key.IsInteger()) options.push_back(entry.value.As<std::string>());
    }
    // AddOptions appends, so without this the earlier options would stay in front of the new ones.
    dropdown.ClearOptions();
    dropdown.AddOptions(options);
}

void UIGraphicLibrary::Kiln_SystemCopy(const std::string& val) {
    // Setting an empty text would wipe what the user had copied before.
    if (!val.empty()) Clipboard::SetText(val);
}

// Fills the box with as much text as fits, cuts that off and goes on with the rest. If "abcde"
// meets a box for three characters, the first round takes "abc" and the second "de". The font
// settings come from the `UIText`, but the size of the box is that of `obj`.
std::string UIGraphicLibrary::SplitTextToLines(const GameObject& obj, std::string_view strContent) {
    const Handle<Text> text = FindComponentNamed(&obj, "UIText").As<Text>();
    if (!text) {
        Log::Error("GameObj can't find text comp!!!");
        return {};
    }
    const TextGenerationSettings settings = text->GetGenerationSettings(obj.GetRectTransform().GetRect().Size());
    // Counts and cuts are made on whole code points; cutting UTF-8 at such a count could split a
    // character that takes several bytes.
    const std::u32string characters = ToUtf32(strContent);
    std::vector<std::string> pieces;
    TextGenerator generator;
    for (std::u32string_view rest = characters; !rest.empty();) {
        // The whole remainder is laid out again each round, because where the text breaks depends
        // on what now comes first.
        generator.Populate(ToUtf8(rest), settings);
        // When everything fits, the generator also counts the position behind the last character.
        const std::u32string_view piece = rest.substr(0, generator.CharacterCount());
        // If not even one character fits, the remainder would never shrink and the loop would not
        // end.
        if (piece.empty()) break;
        pieces.push_back(Format("[\"{0}\"]", ToUtf8(piece)));
        rest.remove_prefix(piece.size());
    }
    // Empty content gives "[]", whereas a missing text component gives an empty string, so a
    // caller can tell the two apart.
    return Format("[{0}]", Join(pieces, ","));
}

Vector2 UIGraphicLibrary::Kiln_GetTextPreferredSize(Text* obj, std::string_view str, float preferredWidth) {
    if (!obj) {
        TweenLog::Error("Kiln_GetTextPreferredSize obj == null");
        return {};
    }
    // Exactly 0 asks for the width to be measured. This has to come before the height, which
    // depends on where the lines wrap at that width. A width given by the caller is returned as it
    // came.
    if (preferredWidth == 0) preferredWidth = TextGenerator::GetPreferredWidth(str, obj->GetGenerationSettings({}));
    const float height = TextGenerator::GetPreferredHeight(str, obj->GetGenerationSettings({preferredWidth, 0}));
    // The measured height is in pixels and is converted to layout units: 60 pixels at 2 pixels per
    // unit give 30.
    return {preferredWidth, height / obj->PixelsPerUnit()};
}

void UIGraphicLibrary::Kiln_CleanImage(Image* img) {
    if (!img) return Log::Error("img is null");
    img->SetSprite(nullptr);
    img->SetMaterial(nullptr);
}

void UIGraphicLibrary::Kiln_UGUIImageClearMaterial(AnyObject o) {
    // Narrowed to an image first, so an object that has only a text keeps its material.
    Kiln_UGUIClearMaterial(ComponentOf<Image>(o));
}

void UIGraphicLibrary::Kiln_UGUIClearMaterial(AnyObject o) {
    if (const auto graphic = ComponentOf<Graphic>(o)) graphic->SetMaterial(nullptr);
}

void UIGraphicLibrary::Kiln_UGUIImageUnloadUIMaterial(AnyObject o) {
    const auto image = ComponentOf<Image>(o);
    if (!image) return TweenLog::Error("Can't find Image");
    // Only the image's reference is dropped. A material loaded through KeyedBinders stays with the
    // owner it was loaded for.
    image->SetMaterial(nullptr);
}

// This and the next two setters write to the material that is passed in and make no copy, so
// everything drawn with it changes. They take references, so the caller must have a material.
void UIGraphicLibrary::Kiln_SetMaterialVector(Material& material, std::string_view name, Vector4 arg) {
    material.SetVector(name, arg);
}

void UIGraphicLibrary::Kiln_SetMaterialFloat(Material& material, std::string_view name, float arg) {
    material.SetFloat(name, arg);
}

void UIGraphicLibrary::Kiln_SetMaterialColor(Material& material, std::string_view name, Color arg) {
    material.SetColor(name, arg);
}

void UIGraphicLibrary::Kiln_SafeSetActive(const Value& o, bool active) {
    // Accepts a raw value rather than a typed object; whatever cannot be resolved to a game object
    // ends at this null test without a message.
    if (GameObject* const object = GameObjectOf(Handle<Object>(o.GetObject()))) object->SetActive(active);
}

void UIGraphicLibrary::Kiln_SetLayer(GameObject& go, int layer, bool recursively) {
    // Without `recursively` the children stay on their own layers. The effect library sets it, so
    // that a whole effect moves to the layer of its canvas.
    recursively ? Extensions::SetLayerRecursively(go, layer) : go.SetLayer(layer);
}

void UIGraphicLibrary::Kiln_SetRaycastTargrtHierarchy(const GameObject* rootGo, bool isActive) {
    if (!rootGo) return;
    // A graphic that is no target lets pointer hits through to what lies behind it. This
    // overwrites the flag on each graphic, so a mix of settings below the root is lost.
    for (const auto& graphic : rootGo->GetComponentsInChildren<Graphic>()) graphic->SetRaycastTarget(isActive);
}

void UIGraphicLibrary::Kiln_UGUISetRaycasterEnable(AnyObject obj, bool enable) {
    const auto raycaster = Expect(obj.As<GraphicRaycaster>(), "Kiln_UGUISetRaycasterEnable");
    // Switches hits for the raycaster's canvas as a whole and leaves the flags of the single
    // graphics as they are.
    if (raycaster) raycaster->SetEnabled(enable);
}

void UIGraphicLibrary::Kiln_SetUGUIToggleValue(Toggle* toggle, bool value, bool sendCallback) {
    if (!toggle) return Log::Error("!!! Kiln_SetUGUIToggleValue toggle == null");
    // Without the callback, code can show a stored value without setting off the listeners that
    // handle a change.
    toggle->Set(value, sendCallback);
}

void UIGraphicLibrary::DoScreenShot(bool isAutoUpload, int width, int height) {
    // Needs a UIManager instance whose CaptureCamera is set. The picture is rendered and encoded
    // even when it will not be uploaded.
    const std::string png = RenderToPng(*UIManager::Instance()->CaptureCamera, width, height);
    // Declared as JPG although it is none: that is what the upload service has always been told.
    if (isAutoUpload) Slots::UploadFile(png, ZephFileType::JPG);
}

// Each Doc describes the Static before it, with the parameter names in the order of the signature,
// so a changed signature needs its list changed too. The published names are separate strings and
// keep their spelling when a C++ function is renamed.
void UIGraphicLibrary::DescribeGraphics(Class<UIManager>& type) {
    type.Static("ParseHtmlString", &ParseHtmlString)
        .Doc("`hex` comes without its '#'. White when it is no colour.", {"hex"})
        .Static("Kiln_UGUIModifyTextColor", &Kiln_UGUIModifyTextColor)
        .Doc("Colours the text on `obj` with `colStr`, \"#rrggbb[aa]\" or a colour's name; a bad colour is logged.",
             {"obj", "colStr"})
        .Static("Kiln_UGUIModifyImageColor", &Kiln_UGUIModifyImageColor)
        .Doc(
            "Colours the image on `obj` with `colStr`, \"#rrggbb[aa]\" or a colour's name; nil or a bad colour is "
            "logged.",
            {"obj", "colStr"})
        .Static("Kiln_UGUISetImageAlpha", &Kiln_UGUISetImageAlpha)
        .Doc("Sets the image's alpha, from 0 to 1.", {"obj", "alpha"})
        .Static("Kiln_UGUISetGraphicAlpha", &Kiln_UGUISetGraphicAlpha)
        .Doc("Sets the graphic's alpha, from 0 to 1.", {"obj", "alpha"})
        .Static("Kiln_UGUISetGraphicColor", &Kiln_UGUISetGraphicColor)
        .Doc("Sets the graphic's colour.", {"obj", "color"})
        .Static("Kiln_UGUISetImageSpriteGrey", &Kiln_UGUISetImageSpriteGrey)
        .Doc("Sets a property of the image's material, and so of every graphic that shares it.", {"obj", "b"})
        .Static("Kiln_UGUIModifyShadowColor", &Kiln_UGUIModifyShadowColor)
        .Doc("Colours every shadow on `go`.", {"go", "col"})
        .Static("Kiln_UGUIModifyShadowDistance", &Kiln_UGUIModifyShadowDistance)
        .Doc("Sets every shadow on `go` at `x`, `y` pixels from its graphic.", {"go", "x", "y"})
        .Static("Kiln_ClearAllShadow", &Kiln_ClearAllShadow)
        .Doc("Disables those on the active objects below `go` too.", {"go"})
        .Static("Kiln_UGUIModifyTextFontStyle", &Kiln_UGUIModifyTextFontStyle)
        .Doc("Makes the text on `go` bold, italic, both or neither.", {"go", "useBold", "useItalic"})
        .Static("Kiln_UGUIDropdownSetOptions", &Kiln_UGUIDropdownSetOptions)
        .Doc("Takes the texts under the table's integer keys.", {"dropdown", "optionList"})
        .Static("Kiln_SystemCopy", &Kiln_SystemCopy)
        .Doc("Puts the text on the clipboard; an empty one changes nothing.", {"val"})
        .Static("SplitTextToLines", &SplitTextToLines)
        .Doc(
            "The pieces that the `UIText` on `obj` shows one after another, unescaped: [[\"abc\"],[\"de\"]]. A box too "
            "small for a character ends the list there.",
            {"obj", "strContent"})
        .Static("Kiln_GetTextPreferredSize", &Kiln_GetTextPreferredSize)
        .Doc("With a width of 0, that of the unwrapped text.", {"obj", "str", "preferredWidth"})
        .Static("Kiln_CleanImage", &Kiln_CleanImage)
        .Doc("Takes the picture and the material off the image.", {"img"})
        .Static("Kiln_UGUIImageClearMaterial", &Kiln_UGUIImageClearMaterial)
        .Doc("Takes the material off the image, which draws with the default one again.", {"o"})
        .Static("Kiln_UGUIClearMaterial", &Kiln_UGUIClearMaterial)
        .Doc("Takes the material off the graphic, which draws with the default one again.", {"o"})
        .Static("Kiln_UGUIImageUnloadUIMaterial", &Kiln_UGUIImageUnloadUIMaterial)
        .Doc("Takes the material off the image; a missing image is logged.", {"o"})
        .Static("Kiln_SetMaterialVector", &Kiln_SetMaterialVector)
        .Doc("Sets the material's vector property of that name.", {"material", "name", "arg"})
        .Static("Kiln_SetMaterialFloat", &Kiln_SetMaterialFloat)
        .Doc("Sets the material's number property of that name.", {"material", "name", "arg"})
        .Static("Kiln_SetMaterialColor", &Kiln_SetMaterialColor)
        .Doc("Sets the material's colour property of that name.", {"material", "name", "arg"})
        .Static("Kiln_SafeSetActive", &Kiln_SafeSetActive)
        .Doc("Ignores all but a live scene object or component.", {"o", "active"})
        .Static("Kiln_SetLayer", &Kiln_SetLayer)
        .Doc("Puts `go`, and with `recursively` all below it, on that layer.", {"go", "layer", "recursively"})
        .Static("Kiln_SetRaycastTargrtHierarchy", &Kiln_SetRaycastTargrtHierarchy)
        .Doc("Makes every graphic on `rootGo` and below it take pointer hits, or not.", {"rootGo", "isActive"})
        .Static("Kiln_UGUISetRaycasterEnable", &Kiln_UGUISetRaycasterEnable)
        .Doc("Turns the graphic raycaster on or off.", {"obj", "enable"})
        .Static("Kiln_SetUGUIToggleValue", &Kiln_SetUGUIToggleValue)
        .Doc("Turns the toggle on or off; with `sendCallback`, its listeners hear of it.",
             {"toggle", "value", "sendCallback"})
        .Static("DoScreenShot", &DoScreenShot)
        .Doc("Renders the capture camera to a PNG picture, which is only kept for the upload.",
             {"isAutoUpload", "width", "height"});
}

}  // namespace zib
