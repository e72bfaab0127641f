#pragma once

#include <string>

#include "platform/toolkit/graphics/image.h"
#include "platform/toolkit/graphics/text.h"

namespace zib {

/// Shows the game's text for a key on a component of its object, from its start on and after each change of language.
class LocalizeControllerBase : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<LocalizeControllerBase>& type);

    /// The kinds do nothing without a key, or without their component.
    virtual void UpdateLocalizeSetting();

    std::string LocalizeKey;

protected:
    void OnStart() override;
    void OnDestroy() override;
    std::string LocalizedText() const;

private:
    kiln::Action _languageSwitchHandler;
};

/// The base of the kind that controls a `T`.
template <class T>
class LocalizeController : public LocalizeControllerBase {
public:
    void UpdateLocalizeSetting() final {
        if (!BindController || LocalizeKey.empty()) return;
        // A script makes the text, and may destroy the component meanwhile.
        const std::string text = LocalizedText();
        if (BindController) Show(text);
    }

protected:
    virtual void Show(const std::string& text) = 0;
    void OnWake() override { BindController = GetComponent<T>(); }

    kiln::Handle<T> BindController;
};

class LocalizeText final : public LocalizeController<kiln::Text> {
    void Show(const std::string& text) override { BindController->SetText(text); }
};

class LocalizeTMPText final : public LocalizeController<kiln::SdfText> {
    void Show(const std::string& text) override { BindController->SetText(text); }
};

/// Takes the text as the path of an asset for the object's `UIImage`.
class LocalizeImage final : public LocalizeController<kiln::Image> {
public:
    static void Describe(kiln::Class<LocalizeImage>& type);

    /// Binds a material to the image when the path ends in ".mat", and otherwise a sprite. The image is the owner.
    static void SetLocalizePath(kiln::Image* img, const std::string& path);

private:
    void OnWake() override;
    void Show(const std::string& text) override { SetLocalizePath(BindController.Get(), text); }
};

}  // namespace zib
