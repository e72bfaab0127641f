#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/content.h"

namespace kiln {

/// A content file on its way to becoming an asset.
struct AssetFile {
    /// What stands after a file's name in the name of the optional JSON file that holds its settings.
    static constexpr std::string_view kSettingsSuffix = ".meta";

    /// Without directory and extension.
    std::string Name() const;

    std::string path;             ///< As it was written: "Assets/UI/Panel.png".
    Value content;                ///< What the kind's `decode` made of the bytes.
    Value settings;               ///< Nil for a file that has none.
    Reading::AssetSource assets;  ///< Finds what the file refers to.
};

/// How the files with some extensions become assets. A library registers its own kinds, in a source file:
///
///     KILN_REGISTRATION = AssetKind::Register({.extensions = {".ogg", ".wav"}, .decode = &DecodeSound});
///     KILN_REGISTRATION = AssetKind::Register(AssetKind::Data<Material>({".mat"}));
///
/// Each step may throw to refuse the file. An `Asset` that comes out without a name gets the file's.
struct AssetKind {
    /// A second class as which the same file can be loaded, as a picture can as a sprite.
    struct Variant {
        const TypeInfo& (*type)() = nullptr;
        Ref<Object> (*make)(const Ref<Object>& asset, const Value& settings) = nullptr;
    };

    static bool Register(AssetKind kind);
    /// Null for an extension that nobody has registered.
    static const AssetKind* OfFile(std::string_view path);

    /// The JSON form of one `T`.
    template <class T>
    static AssetKind Data(std::vector<std::string_view> extensions) {
        const auto make = [](const AssetFile& file) {
            return ReadObject(file.content, TypeOf<T>(), file.path, file.assets);
        };
        return {.extensions = std::move(extensions), .decode = &DecodeJson, .make = make, .dataType = &TypeOf<T>};
    }

    static Value DecodeJson(std::string bytes, const std::string& path);

    std::vector<std::string_view> extensions;  ///< In lower case, with the dot.
    /// The slow part, on any thread. Without it the content is the bytes, as a text.
    Value (*decode)(std::string bytes, const std::string& path) = nullptr;
    /// The rest, on the main thread. Without it the content is the asset.
    Ref<Object> (*make)(const AssetFile& file) = nullptr;
    Variant variant = {};
    /// Made as soon as the bundle is open, for what is looked up by other means than its path.
    bool loadsWithBundle = false;
    // What the JSON of such a file holds, for checks that read it without making the asset.
    const TypeInfo& (*dataType)() = nullptr;  ///< One object of this class, or of a class derived from it.
    bool isTemplate = false;                  ///< A tree of scene objects.
};

/// The paths of the assets that a piece of JSON refers to, in order.
std::vector<std::string> ReferencesIn(const Value& json);

}  // namespace kiln
