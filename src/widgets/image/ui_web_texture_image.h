#pragma once

#include <optional>
#include <string>

#include "platform/render/texture.h"
#include "widgets/image/ui_image.h"

namespace zib {

/// An image that shows a picture from a URL, or a packaged texture, as the "_MainTex" of a copy of its material. It
/// reports each picture with `OnValueChange` and the outcome of each URL with `DownLoadCallBack`. The textures of its
/// URLs are held under an owner of its own, until it shows another, is cleaned or is destroyed.
class UIWebTextureImage final : public UIImage {
public:
    static void Describe(kiln::Class<UIWebTextureImage>& type);

    void OnPropertyChange(PropertyObject& obj) override;

    /// Shows the picture at `url`; none, or the empty text, drops the one shown. A result that comes after a newer
    /// request is not shown, and reports false.
    void SetMaterialImage(const std::optional<std::string>& url);
    void SpawnMaterial();
    void DestroyMaterial();
    void CleanMaterialAndImage();

    const std::string& GuidIns();
    const std::optional<std::string>& ImageUrl() const { return _imageURL; }

    /// Hears the outcome of every URL load.
    kiln::Callback<void(bool)> _action;
    bool _addToLRU = true;
    bool _cacheToDisk = false;
    std::string _playfabKey;

private:
    void OnDestroy() override;

    void ShowTexture(const std::string& path);
    void ApplyTexture(const std::string& path, const kiln::Ref<kiln::Texture>& texture);
    void OnUrlArrived(const std::string& url, const kiln::Ref<kiln::Texture2D>& texture);
    void OnUrlFailed(const std::string& url, const std::exception_ptr& error);
    void Report(bool outcome);

    kiln::Ref<kiln::Material> _backupMaterial;
    kiln::Ref<kiln::Material> _spawnMaterial;
    std::optional<std::string> _imageURL;
    std::string _guidIns;
    /// The URL or the texture path asked for last, which alone may still be shown when it arrives.
    std::string m_LatestPicture;
};

/// An image that shows one texture, set on the template, through a copy of its material.
class UIWebTextureAndPNG final : public UIImage {
public:
    static void Describe(kiln::Class<UIWebTextureAndPNG>& type);

    kiln::Ref<kiln::Texture> CustomPng;

private:
    void OnWake() override;

    kiln::Ref<kiln::Material> newMat;
};

}  // namespace zib
