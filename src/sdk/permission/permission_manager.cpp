/*
 * Answers permission questions through one process-wide PermissionManager, which owns a single
 * IPermission and forwards to it. RequestPermission checks HasPermission first and asks the
 * platform only when the kind is not granted yet. The dialogs' text keys and the printable names
 * of the kinds are also made here, without the platform object, and both key records are described
 * to the reflection layer.
 */
#include "sdk/permission/permission_manager.h"

#include <array>

#include "platform/reflect/class.h"
#include "sdk/permission/permission_android.h"

namespace zib::Corvane::Engine::Permission {

using kiln::Class;

PermissionManager& PermissionManager::Instance() {
    // Built on the first call; the language makes sure that this happens once.
    static PermissionManager instance;
    return instance;
}

PermissionManager::PermissionManager() : m_Permission(std::make_unique<PermissionAndroid>()) {}

bool PermissionManager::HasPermission(PermissionEnum permission) {
    return m_Permission->HasPermission(permission);
}

void PermissionManager::RequestPermission(PermissionEnum permission, const PermissionCallback& callback) {
    // An exception from this check leaves before the callback is touched, so a kind that the
    // platform rejects gets an error and no answer.
    if (HasPermission(permission)) {
        if (callback) callback(true);
        return;
    }
    m_Permission->RequestPermission(permission, callback);
}

DescInfoAndroid PermissionManager::GetDescInfoAndroid(PermissionEnum) const {
    // The values fill the struct by position, so their order must stay that of its fields: the
    // fourth value lands in denyTitle, the fourth field. The permission is ignored, and every kind
    // gets the same keys.
    return {"initTitle",      "initContent",  "initButton",     "denyTitle",        "denyContent", "denyBtnCancel",
            "denyBtnRequest", "settingTitle", "settingContent", "settingBtnCancel", "settingBtnGo"};
}

DescInfoIOS PermissionManager::GetDescInfoIOS(PermissionEnum) const {
    return {"msg", "ok", "cancel"};
}

std::string NameOf(PermissionEnum permission) {
    static constexpr std::array<const char*, 6> kNames{"Camera",       "Microphone", "Location", "ExternalStorageWrite",
                                                       "Notification", "Photo"};
    // The names stand in the enum's order, so 3 gives ExternalStorageWrite. A negative value turns
    // into a huge index and fails the same single test as one that is too large: -1 gives "-1" and
    // 6 gives "6".
    const auto index = static_cast<size_t>(permission);
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int32_t>(permission));
}

void DescInfoAndroid::Describe(Class<DescInfoAndroid>& type) {
    using D = DescInfoAndroid;
    // Each Doc text describes the StoredField just before it, so a new field needs the two
    // together.
    type.Summary(
            "The keys of the texts of the dialogs that explain a request, follow a denial and lead to the settings.")
        .StoredField("initTitle", &D::initTitle)
        .Doc("The text key of the title of the dialog that explains the permission before asking.")
        .StoredField("initContent", &D::initContent)
        .Doc("The text key of that dialog's body.")
        .StoredField("initButton", &D::initButton)
        .Doc("The text key of that dialog's button.")
        .StoredField("denyTitle", &D::denyTitle)
        .Doc("The text key of the title of the dialog shown after a refusal.")
        .StoredField("denyContent", &D::denyContent)
        .Doc("The text key of that dialog's body.")
        .StoredField("denyBtnCancel", &D::denyBtnCancel)
        .Doc("The text key of that dialog's button that gives up.")
        .StoredField("denyBtnRequest", &D::denyBtnRequest)
        .Doc("The text key of that dialog's button that asks again.")
        .StoredField("settingTitle", &D::settingTitle)
        .Doc("The text key of the title of the dialog that sends the player to the settings.")
        .StoredField("settingContent", &D::settingContent)
        .Doc("The text key of that dialog's body.")
        .StoredField("settingBtnCancel", &D::settingBtnCancel)
        .Doc("The text key of that dialog's button that gives up.")
        .StoredField("settingBtnGo", &D::settingBtnGo)
        .Doc("The text key of that dialog's button that opens the settings.");
}
KILN_CLASS(DescInfoAndroid);

void DescInfoIOS::Describe(Class<DescInfoIOS>& type) {
    type.Summary("The texts of the dialog that explains a permission before iOS asks for it.")
        .StoredField("msg", &DescInfoIOS::msg)
        .Doc("The text key of the question that the dialog asks.")
        .StoredField("ok", &DescInfoIOS::ok)
        .Doc("The text key of the dialog's button that agrees.")
        .StoredField("cancel", &DescInfoIOS::cancel)
        .Doc("The text key of the dialog's button that refuses.");
}
KILN_CLASS(DescInfoIOS);

}  // namespace zib::Corvane::Engine::Permission
