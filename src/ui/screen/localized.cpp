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
    _languageSwitchHandler =
        LocalizeManager::RegLanguageSwitchHandler(Bind(this, &LocalizeControllerBase::UpdateLocalizeSetting));
}

void LocalizeControllerBase::OnDestroy() {
    LocalizeManager::RemoveLanguageSwitchHandler(_languageSwitchHandler);
}

void LocalizeImage::OnWake() {
    BindController = FindComponentNamed(&GetGameObject(), "UIImage").As<Image>();
}

void LocalizeImage::SetLocalizePath(Image* img, const std::string& path) {
    if (!img || path.empty()) return;
    if (path.ends_with(".mat")) return KeyedBinders::LoadMaterial(*img, path, img);
    KeyedBinders::LoadSprite(*img, path, img);
}

void LocalizeControllerBase::Describe(Class<LocalizeControllerBase>& type) {
    type.StoredField("LocalizeKey", &LocalizeControllerBase::LocalizeKey)
        .Method("UpdateLocalizeSetting", &LocalizeControllerBase::UpdateLocalizeSetting);
}

void LocalizeImage::Describe(Class<LocalizeImage>& type) {
    type.Static("SetLocalizePath", &SetLocalizePath);
}

KILN_CLASS(LocalizeControllerBase, Behaviour);
KILN_CLASS(LocalizeText, LocalizeControllerBase);
KILN_CLASS(LocalizeTMPText, LocalizeControllerBase);
KILN_CLASS(LocalizeImage, LocalizeControllerBase);

}  // namespace zib
