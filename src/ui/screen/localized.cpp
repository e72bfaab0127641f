/*
 * Keeps a component in step with the game's language. The start applies the text once and
 * subscribes; each switch then runs the virtual `UpdateLocalizeSetting` again, until destruction
 * unsubscribes. The header's template tests key and component and passes the text to `Show`, which
 * for images ends in `SetLocalizePath`.
 */
#include "ui/screen/localized.h"

#include "core/locale/localize_manager.h"
#include "core/log/debugger.h"
#include "platform/reflect/class.h"
#include "ui/keyed_binders.h"
#include "ui/lookup.h"

namespace zib {

using namespace kiln;

void LocalizeControllerBase::UpdateLocalizeSetting() {
    Debugger::LogWarning("LocalizeControllerBase:UpdateLocalizeSetting is not implement");
}

std::string LocalizeControllerBase::LocalizedText() const {
    return LocalizeManager::GetLocalizeText(LocalizeKey);
}

void LocalizeControllerBase::OnStart() {
    UpdateLocalizeSetting();
    // A pointer to a virtual member calls the override, so this binding runs the update of the
    // actual kind. The result is kept because removal needs it.
    _languageSwitchHandler =
        LocalizeManager::RegLanguageSwitchHandler(Bind(this, &LocalizeControllerBase::UpdateLocalizeSetting));
}

void LocalizeControllerBase::OnDestroy() {
    LocalizeManager::RemoveLanguageSwitchHandler(_languageSwitchHandler);
}

void LocalizeImage::OnWake() {
    // Replaces the template's lookup: an object without a `UIImage` leaves the handle null, and
    // updates then do nothing.
    BindController = FindComponentNamed(&GetGameObject(), "UIImage").As<Image>();
}

void LocalizeImage::SetLocalizePath(Image* img, const std::string& path) {
    if (!img || path.empty()) return;
    // The comparison is case-sensitive: "a.mat" loads a material, "a.MAT" a sprite.
    if (path.ends_with(".mat")) return KeyedBinders::LoadMaterial(*img, path, img);
    KeyedBinders::LoadSprite(*img, path, img);
}

void LocalizeControllerBase::Describe(Class<LocalizeControllerBase>& type) {
    type.Summary(
            "Shows the game's text for a key on a component of its object, from its start on and after each change of "
            "language.")
        .StoredField("LocalizeKey", &LocalizeControllerBase::LocalizeKey)
        .Doc("The key of the game's text to show; empty shows nothing.")
        .Method("UpdateLocalizeSetting", &LocalizeControllerBase::UpdateLocalizeSetting)
        .Doc("The kinds do nothing without a key, or without their component.");
}

void LocalizeImage::Describe(Class<LocalizeImage>& type) {
    type.Summary("Takes the text as the path of an asset for the object's `UIImage`.")
        .Static("SetLocalizePath", &SetLocalizePath)
        .Doc(
            "Binds a material to the image when the path ends in \".mat\", and otherwise a sprite. The image is the "
            "owner.",
            {"img", "path"});
}

KILN_CLASS(LocalizeControllerBase, Behaviour);
// The registered parent is the base, skipping the template between them.
KILN_CLASS(LocalizeText, LocalizeControllerBase);
KILN_SUMMARY(LocalizeText, "Sets its object's text from a localization key when the language changes.");
KILN_CLASS(LocalizeTMPText, LocalizeControllerBase);
KILN_SUMMARY(LocalizeTMPText, "Sets its object's rich text from a localization key when the language changes.");
KILN_CLASS(LocalizeImage, LocalizeControllerBase);

}  // namespace zib
