#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/lookup.h"

namespace kiln {
class Dropdown;
class Image;
class Material;
class Text;
class Toggle;
}  // namespace kiln

namespace zib {

class UIManager;

/// The functions of `UIManager` for the look and the state of graphics, for measuring texts, and for screenshots. One
/// that does not find its target logs that and changes nothing.
class UIGraphicLibrary {
public:
    /// `hex` comes without its '#'. White when it is no colour.
    static kiln::Color ParseHtmlString(std::string_view hex);
    // `obj` is a scene object or any component on it; `colStr` has its '#', or is a colour's name.
    static void Kiln_UGUIModifyTextColor(AnyObject obj, std::string_view colStr);
    static void Kiln_UGUIModifyImageColor(AnyObject obj, const std::optional<std::string>& colStr);
    // `obj` is the image or the graphic itself.
    static void Kiln_UGUISetImageAlpha(AnyObject obj, float alpha);
    static void Kiln_UGUISetGraphicAlpha(AnyObject obj, float alpha);
    static void Kiln_UGUISetGraphicColor(AnyObject obj, kiln::Color color);
    /// Sets a property of the image's material, and so of every graphic that shares it.
    static void Kiln_UGUISetImageSpriteGrey(AnyObject obj, bool b);

    static void Kiln_UGUIModifyShadowColor(const kiln::GameObject* go, kiln::Color col);
    static void Kiln_UGUIModifyShadowDistance(const kiln::GameObject* go, int32_t x, int32_t y);
    /// Disables those on the active objects below `go` too.
    static void Kiln_ClearAllShadow(const kiln::GameObject* go);

    static void Kiln_UGUIModifyTextFontStyle(const kiln::GameObject* go, bool useBold, bool useItalic);
    /// Takes the texts under the table's integer keys.
    static void Kiln_UGUIDropdownSetOptions(kiln::Dropdown& dropdown, const kiln::Table& optionList);
    static void Kiln_SystemCopy(const std::string& val);
    /// The pieces that the `UIText` on `obj` shows one after another, unescaped: [["abc"],["de"]]. A box too small for
    /// a character ends the list there.
    static std::string SplitTextToLines(const kiln::GameObject& obj, std::string_view strContent);
    /// With a width of 0, that of the unwrapped text.
    static kiln::Vector2 Kiln_GetTextPreferredSize(kiln::Text* obj, std::string_view str, float preferredWidth);

    static void Kiln_CleanImage(kiln::Image* img);
    // `o` is the image or graphic, or a scene object that has one. Nothing is released.
    static void Kiln_UGUIImageClearMaterial(AnyObject o);
    static void Kiln_UGUIClearMaterial(AnyObject o);
    static void Kiln_UGUIImageUnloadUIMaterial(AnyObject o);
    static void Kiln_SetMaterialVector(kiln::Material& material, std::string_view name, kiln::Vector4 arg);
    static void Kiln_SetMaterialFloat(kiln::Material& material, std::string_view name, float arg);
    static void Kiln_SetMaterialColor(kiln::Material& material, std::string_view name, kiln::Color arg);

    /// Ignores all but a live scene object or component.
    static void Kiln_SafeSetActive(const kiln::Value& o, bool active);
    static void Kiln_SetLayer(kiln::GameObject& go, int layer, bool recursively);
    static void Kiln_SetRaycastTargrtHierarchy(const kiln::GameObject* rootGo, bool isActive);
    static void Kiln_UGUISetRaycasterEnable(AnyObject obj, bool enable);
    static void Kiln_SetUGUIToggleValue(kiln::Toggle* toggle, bool value, bool sendCallback);

    /// Renders the capture camera to a PNG picture, which is only kept for the upload.
    static void DoScreenShot(bool isAutoUpload, int width, int height);

protected:
    static void DescribeGraphics(kiln::Class<UIManager>& type);
};

}  // namespace zib
