// The content files that become textures, sprites, shaders, materials and meshes.

#include "platform/assets/asset_kind.h"
#include "platform/reflect/class.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"

namespace kiln {
namespace {

/// What the settings file beside a picture may say.
struct PictureSettings {
    static const TypeInfo& DescribedType() { return DescribeUnlisted<PictureSettings>("PictureSettings"); }

    static void Describe(Class<PictureSettings>& type) {
        type.Summary("What the settings file beside a picture may say.")
            .Stored("filterMode", &PictureSettings::filterMode)
            .Stored("wrapMode", &PictureSettings::wrapMode)
            .Stored("pivot", &PictureSettings::pivot)
            .Stored("border", &PictureSettings::border)
            .Stored("pixelsPerUnit", &PictureSettings::pixelsPerUnit);
    }

    static PictureSettings Read(const Value& json) {
        PictureSettings settings;
        Reading reading;
        // Nil json leaves the defaults given at the fields.
        if (!json.IsNil()) Convert(json, shapeOf<PictureSettings>, &settings, &reading);
        return settings;
    }

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    Vector2 pivot{0.5f};
    Vector4 border;
    float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
};

// The first of two steps: what this returns arrives in MakeTexture as the file's content.
Value DecodePicture(std::string bytes, const std::string& path) {
    return Texture2D::Decode(bytes, path);
}

// Takes only the filter and wrap modes from the settings; pivot, border and pixelsPerUnit matter
// to MakeSprite, which reads json of the same form.
Ref<Object> MakeTexture(const AssetFile& file) {
    PictureSettings settings;
    try {
        settings = PictureSettings::Read(file.settings);
    } catch (const Error& error) {
        // A failed conversion is thrown again with the path of the settings file in front, so that
        // the message points there and not at the picture.
        throw ContentError("{0}{1}: {2}", file.path, AssetFile::kSettingsSuffix, error);
    }
    // Holds a texture because the registration pairs this function with DecodePicture.
    const auto texture = file.content.As<Ref<Texture2D>>();
    texture->SetName(file.Name());
    texture->filterMode = settings.filterMode;
    texture->wrapMode = settings.wrapMode;
    return texture;
}

// The cast to Texture2D relies on MakeTexture being the maker in the same registration.
Ref<Object> MakeSprite(const Ref<Object>& texture, const Value& json) {
    const PictureSettings settings = PictureSettings::Read(json);
    return Sprite::Create(texture.As<Texture2D>(), {}, settings.pivot, settings.pixelsPerUnit, settings.border);
}

Ref<Object> MakeShader(const AssetFile& file) {
    return Shader::Parse(file.content.Text(), file.path);
}

}  // namespace

// One picture file serves two types: make gives the texture, and variant names Sprite as the type
// that MakeSprite builds from it.
KILN_REGISTRATION = AssetKind::Register({
    .extensions = {".png", ".jpg", ".jpeg"},
    .decode = &DecodePicture,
    .make = &MakeTexture,
    .variant = {&TypeOf<Sprite>, &MakeSprite},
});
// No decode function is given here, and MakeShader reads the content as text.
KILN_REGISTRATION = AssetKind::Register({.extensions = {".shader"}, .make = &MakeShader, .loadsWithBundle = true});
KILN_REGISTRATION = AssetKind::Register(AssetKind::Data<Sprite>({".sprite"}));
KILN_REGISTRATION = AssetKind::Register(AssetKind::Data<Material>({".mat"}));
KILN_REGISTRATION = AssetKind::Register(AssetKind::Data<Mesh>({".mesh"}));

}  // namespace kiln
