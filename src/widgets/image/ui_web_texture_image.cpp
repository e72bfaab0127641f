/*
 * Shows pictures from URLs or packaged textures as the main texture of a private copy of the
 * image's material. SetMaterialImage starts a URL load and ShowTexture a packaged one; both note
 * the request in m_LatestPicture, which the arrival handlers compare, so a late result does not
 * replace a newer picture. SpawnMaterial makes the copy when a picture arrives, and
 * DestroyMaterial puts the former material back. URLs are fetched and released under the id from
 * GuidIns, so the two calls must stay paired. A second, simpler class does the copying once, on
 * wake, for a fixed texture.
 */
#include "widgets/image/ui_web_texture_image.h"

#include "core/log/debugger.h"
#include "core/util/extensions.h"
#include "core/util/utilities.h"
#include "platform/base/async/promise.h"
#include "platform/reflect/class.h"
#include "platform/render/material.h"
#include "platform/web/transfer.h"
#include "resources/resource_manager.h"
#include "resources/web/texture_loaders.h"
#include "resources/web/web_texture_lru.h"
#include "resources/web/web_texture_manager.h"
#include "ui/keyed_binders.h"

namespace zib {
namespace {

using kiln::Ref;
using kiln::Texture;

constexpr std::string_view kOwnerPrefix = "WebTextureImage_";
// Tested as a case-sensitive prefix, so it covers "https" too, and a packaged path must not begin
// with it.
constexpr std::string_view kWebScheme = "http";

}  // namespace

const std::string& UIWebTextureImage::GuidIns() {
    // The id is kept after the first call because DestroyWWWTexture has to name the same owner
    // that GetWWWTexture was given.
    if (_guidIns.empty()) _guidIns = std::string(kOwnerPrefix) + Utilities::GetNewGUID();
    return _guidIns;
}

void UIWebTextureImage::OnPropertyChange(PropertyObject& obj) {
    UIImage::OnPropertyChange(obj);
    using enum DynamicPropertyType;
    // The image has asked for it already; this request tells when it is there.
    const auto raiseAfter = [](std::string UIImage::*shown, std::string path) {
        // The path is recorded on success alone, but OnValueChange is raised either way. The
        // lambda holds copies, since it runs after OnPropertyChange may have returned.
        return [shown, path](UIWebTextureImage& self, bool applied) {
            if (applied) self.*shown = path;
            self.Raise(OnValueChange);
        };
    };
    switch (obj.PropertyType) {
        case Material: {
            const std::string path = PathOf(obj);
            ClearSprite();
            // The material is already shown, so there is no arrival to wait for and nothing is
            // raised here.
            if (path == matPath) return;
            // The member pointer is named through UIWebTextureImage because the language refuses
            // &UIImage::matPath here: matPath is protected in the base.
            return KeyedBinders::LoadMaterial(*this, path, OwnerId(),
                                              kiln::Bind(this, raiseAfter(&UIWebTextureImage::matPath, path)));
        }
        case Sprite: {
            const std::string path = PathOf(obj);
            ClearMaterial();
            if (path == imgPath) return;
            return KeyedBinders::LoadSprite(*this, path, OwnerId(),
                                            kiln::Bind(this, raiseAfter(&UIWebTextureImage::imgPath, path)));
        }
        case UrlImage: ClearSprite(); return SetMaterialImage(TextOf(obj));
        case CompositeImage: {
            const std::string text = TextOf(obj);
            // A composite text may be either kind: one that starts with the web scheme is loaded
            // as a URL, any other is taken as the path of a packaged texture.
            if (!text.starts_with(kWebScheme)) return ShowTexture(text);
            ClearSprite();
            return SetMaterialImage(text);
        }
        default: return;
    }
}

// Packaged textures

void UIWebTextureImage::ShowTexture(const std::string& path) {
    // Releases the URL held so far and empties _imageURL, so a download still under way fails the
    // check in OnUrlArrived instead of covering the packaged texture.
    SetMaterialImage(std::nullopt);
    m_LatestPicture = path;
    const auto arrive = [path](UIWebTextureImage& self, const Ref<kiln::Object>& texture) {
        self.ApplyTexture(path, texture.As<Texture>());
    };
    // A failure arrives as null too; a cancellation never does.
    ResourceManager::Instance().GetAsset(path, OwnerId(), kiln::TypeOf<Texture>(), kiln::Bind(this, arrive));
}

void UIWebTextureImage::ApplyTexture(const std::string& path, const Ref<Texture>& texture) {
    // A texture that comes after a newer picture was asked for stays out of sight.
    if (path != m_LatestPicture) return;
    Raise(DynamicPropertyType::OnValueChange);
    SpawnMaterial();
    // The texture is null after a failed load, which takes the previous picture out of the copy.
    if (_spawnMaterial) _spawnMaterial->SetMainTexture(texture);
    SetMaterialDirty();
}

// URLs

void UIWebTextureImage::SetMaterialImage(const std::optional<std::string>& url) {
    // No URL and an empty text count as the same state, so going from one to the other releases
    // nothing and loads nothing.
    const auto isEmpty = [](const std::optional<std::string>& text) { return !text || text->empty(); };
    // Asking again for the current URL starts no second load; listeners get both events at once,
    // while _action is not called. To load the same URL afresh, _imageURL has to be emptied first.
    if (url == _imageURL || (isEmpty(url) && isEmpty(_imageURL))) {
        Raise(DynamicPropertyType::OnValueChange);
        Raise(DynamicPropertyType::DownLoadCallBack, true);
        return;
    }
    // Must come before the assignment below, which overwrites the only record of which URL to
    // release.
    if (!isEmpty(_imageURL)) WebTextureManager::Instance().DestroyWWWTexture(*_imageURL, GuidIns(), false);
    _imageURL = url;
    if (isEmpty(url)) return;

    m_LatestPicture = *url;
    // OnUrlArrived reads this key back, so a change of the object's Material key during the
    // download marks the result as outdated.
    Extensions::SetKeyInfo(kiln::Handle<kiln::Object>(&GetGameObject()), *url, KeyInfoType::Material);
    // The handlers run later and need a copy of their own: `url` is a reference that may be gone
    // by then.
    const std::string requested = *url;
    WebTextureManager::Instance()
        .GetWWWTexture(requested, GuidIns(), _cacheToDisk, _playfabKey)
        .Then(kiln::Bind(this,
                         [requested](UIWebTextureImage& self, const Ref<kiln::Texture2D>& texture) {
                             self.OnUrlArrived(requested, texture);
                         }))
        .Catch(kiln::Bind(this, [requested](UIWebTextureImage& self, const std::exception_ptr& error) {
            self.OnUrlFailed(requested, error);
        }));
}

void UIWebTextureImage::OnUrlArrived(const std::string& url, const Ref<kiln::Texture2D>& texture) {
    const auto key = Extensions::GetKeyInfo(kiln::Handle<kiln::Object>(&GetGameObject()), KeyInfoType::Material);
    // A newer request or a clear came in between.
    if (!key || !_imageURL || *key != *_imageURL || url != *_imageURL || url != m_LatestPicture) {
        Raise(DynamicPropertyType::DownLoadCallBack, false);
        return Report(false);
    }
    if (_addToLRU) WebTextureLRU::Instance().AddWebTexture(GuidIns(), url);
    // Does nothing when a copy exists, so successive pictures reuse one copy and just replace its
    // texture.
    SpawnMaterial();
    if (_spawnMaterial) _spawnMaterial->SetMainTexture(texture);
    Raise(DynamicPropertyType::OnValueChange);
    SetMaterialDirty();
    Raise(DynamicPropertyType::DownLoadCallBack, true);
    // Comes last, so a callback that asks for another URL starts from a picture that is fully in
    // place.
    Report(true);
}

// A cancellation leaves the material and _imageURL as they are and does not reach _action; the
// other failures end in Report(false).
void UIWebTextureImage::OnUrlFailed(const std::string& url, const std::exception_ptr& error) {
    if (kiln::IsErrorOf<ResourceCancelException>(error)) {
        Raise(DynamicPropertyType::DownLoadCallBack, false);
        Raise(DynamicPropertyType::DownLoadCallBack, false);
        return;
    }
    if (kiln::IsErrorOf<WWWAssetException>(error)) {
        Debugger::LogWarning("[UIWebTextureImage]SetMaterialImage Error: url=" + kiln::UrlForLog(url) + ", " +
                             kiln::MessageOf(error));
        // Emptying _imageURL also allows a retry: with the failed URL still recorded,
        // SetMaterialImage would take the same request for a repeat and return early.
        CleanMaterialAndImage();
    } else if (url == _imageURL) {
        // Kept, the reference would hold the failure for every other owner of the URL, and showing it again would
        // report a success without a picture.
        SetMaterialImage(std::nullopt);
    }
    Raise(DynamicPropertyType::DownLoadCallBack, false);
    Report(false);
}

void UIWebTextureImage::Report(bool outcome) {
    // Calls a local copy, so the callback may replace or clear _action while it is running.
    if (const auto action = _action) action(outcome);
}

// The material copy

void UIWebTextureImage::SpawnMaterial() {
    if (_spawnMaterial) return;
    // Read before SetMaterial below, after which GetMaterial would return the copy. Null records
    // that the image used the shared default, so that DestroyMaterial does not install the default
    // as the image's own.
    _backupMaterial = HasOwnMaterial() ? GetMaterial() : nullptr;
    // Writing the texture into the original would change every image that shares that material.
    _spawnMaterial = GetMaterial()->Copy();
    SetMaterial(_spawnMaterial);
    SetMaterialDirty();
    // The image may have switched itself off while it had nothing to show.
    SetEnabled(true);
}

void UIWebTextureImage::DestroyMaterial() {
    if (!_spawnMaterial) return;
    // Both members are emptied as they are used, so a second call stops at the guard and a later
    // SpawnMaterial makes a new copy.
    kiln::Destroy(std::exchange(_spawnMaterial, nullptr));
    SetMaterial(std::exchange(_backupMaterial, nullptr));
    SetMaterialDirty();
}

void UIWebTextureImage::CleanMaterialAndImage() {
    DestroyMaterial();
    SetMaterialImage(std::nullopt);
}

void UIWebTextureImage::OnDestroy() {
    DestroyMaterial();
    // Gives up the hold on the URL's texture, which is registered under this image's id.
    SetMaterialImage(std::nullopt);
    UIImage::OnDestroy();
}

void UIWebTextureAndPNG::OnWake() {
    // Without a material of its own or a texture to show, the image keeps what it has.
    if (!HasOwnMaterial() || !CustomPng) return;
    newMat = GetMaterial()->Copy();
    newMat->SetMainTexture(CustomPng);
    SetMaterial(newMat);
}

// The URL and the owner id are exposed through getters, not as stored fields; reading _guidIns
// creates the id if there is none yet.
void UIWebTextureImage::Describe(kiln::Class<UIWebTextureImage>& type) {
    using Self = UIWebTextureImage;
    type.Summary(
            "An image that shows a picture from a URL, or a packaged texture, as the \"_MainTex\" of a copy of its "
            "material. It reports each picture with `OnValueChange` and the outcome of each URL with "
            "`DownLoadCallBack`. The textures of its URLs are held under an owner of its own, until it shows another, "
            "is cleaned or is destroyed.")
        .StoredField("_addToLRU", &Self::_addToLRU)
        .Doc("Whether each URL's texture joins the cache of recent web textures.")
        .StoredField("_cacheToDisk", &Self::_cacheToDisk)
        .Doc("Whether each URL's picture is kept on disk as well.")
        .StoredField("_playfabKey", &Self::_playfabKey)
        .Doc("Passed with each URL load, as the loader's key.")
        .Field("_action", &Self::_action)
        .Doc("Hears the outcome of every URL load.")
        .Property("_imageURL", &Self::ImageUrl)
        .Doc("The URL shown or being loaded; nil for none.")
        .Property("_guidIns", &Self::GuidIns)
        .Doc("The owner under which the image holds its textures, made on first use.")
        .Method("SetMaterialImage", &Self::SetMaterialImage)
        .Doc(
            "Shows the picture at `url`; none, or the empty text, drops the one shown. A result that comes after a "
            "newer request is not shown, and reports false.",
            {"url"})
        .Method("SpawnMaterial", &Self::SpawnMaterial)
        .Doc("Gives the image a copy of its material to show the picture in; nothing when it has one.")
        .Method("DestroyMaterial", &Self::DestroyMaterial)
        .Doc("Destroys the copy of the material, and puts the image's own back.")
        .Method("CleanMaterialAndImage", &Self::CleanMaterialAndImage)
        .Doc("Destroys the copy of the material, and drops the picture shown.");
}

void UIWebTextureAndPNG::Describe(kiln::Class<UIWebTextureAndPNG>& type) {
    type.Summary("An image that shows one texture, set on the template, through a copy of its material.")
        .StoredField("CustomPng", &UIWebTextureAndPNG::CustomPng)
        .Doc("The texture shown.");
}

KILN_CLASS(UIWebTextureImage, UIImage);
KILN_CLASS(UIWebTextureAndPNG, UIImage);

}  // namespace zib
