#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ui/library/effect_library.h"
#include "ui/library/graphic_library.h"
#include "ui/library/layout_library.h"
#include "ui/library/lookup_library.h"
#include "ui/library/resource_library.h"
#include "ui/library/tween_library.h"

namespace kiln {
class Camera;
}

namespace zib {

/// What a script said when it asked for a window.
struct UIWndInfo {
    static void Describe(kiln::Class<UIWndInfo>& type);

    int32_t m_nWidgetId = 0;
    int32_t m_nWidgetType = 0;
    std::optional<std::string> m_szVariableName;
};

/// What a script said when it asked for a component.
struct UICompInfo {
    static void Describe(kiln::Class<UICompInfo>& type);

    void ChangeCloneState(bool state) { m_IsClone = state; }

    int32_t m_UniqueId = 0;
    int32_t m_CompTypeId = 0;
    kiln::Handle<kiln::Transform> m_Parent;
    std::string m_Path;
    /// The component came from a clone source, so there is no template to release.
    bool m_IsClone = false;
};

/// Makes the scripts' windows and components from templates, keeps them under the ids that the scripts chose, and
/// reports through four script globals. Its bases are the scripts' library of UI functions.
///
/// The static functions work on the manager that woke last. A result may be reported before the call returns.
class UIManager final : public kiln::Behaviour,
                        public UIResourceLibrary,
                        public UILookupLibrary,
                        public UITweenLibrary,
                        public UIGraphicLibrary,
                        public UILayoutLibrary,
                        public UIEffectLibrary {
public:
    /// Owns every window's template.
    static constexpr std::string_view UI_MANAGER_OWNER_NAME = "UIManager";

    static void Describe(kiln::Class<UIManager>& type);

    static kiln::Handle<UIManager> Instance();

    /// Reads the four result globals, once the scripts have defined them.
    static void RegLuaGlobalFunctions();

    /// The window reaches the scripts stretched over `CommonUIRoot`, and hidden.
    static void LoadWidget(int32_t nWidgetId, int32_t nWidgetType, std::optional<std::string> szVariableName);
    /// Also releases all that `ownerId` holds. Does nothing to a window that is still loading.
    static void UnloadWidget(int32_t nWidgetId, const Owner& ownerId);

    static void LoadComponent(int32_t uniqueId, int32_t compTypeId, kiln::GameObject& parent, std::string resPath,
                              const Owner& owner, const kiln::Function& callback);
    /// Takes the first child of `cloneGo`, or a copy of it; without a `cloneGo`, the template.
    static void LoadComponent(int32_t uniqueId, int32_t compTypeId, kiln::GameObject& parent, std::string resPath,
                              kiln::GameObject* cloneGo, bool useCloneGo, const Owner& owner,
                              const kiln::Function& callback);
    static void UnLoadComponent(int32_t uniqueId, const Owner& selfOwner, const Owner& parentOwner);

    static void SetMainCamera(const kiln::Handle<kiln::Camera>& camera);
    static kiln::Handle<kiln::Camera> GetMainCamera();
    static void SetCaptureCamera(const kiln::Handle<kiln::Camera>& camera);
    static float GetUIRootHight() { return Instance()->CommonUIRoot->GetRect().height; }
    static float GetUIRootWidth() { return Instance()->CommonUIRoot->GetRect().width; }
    static float GetUIRootSclae() { return Instance()->CommonUIRoot->LocalScale().x; }
    /// The object of the event system below the manager, or null.
    static kiln::Handle<kiln::GameObject> GetEventObj();

    /// Whether the display is at least that many inches wide.
    static bool CheckDeviceIsPad(float wInches);
    /// On a tablet: keeps the root at its size, blacks out the sides, and lets the screen turn.
    static void InitPadAutoAspectRatioAdapt(kiln::GameObject& uiRoot, float wInches);

    /// True for nil and for a destroyed object.
    static bool CheckObjectHasBeenDestoryed(const kiln::Value& o);

    /// Destroys every window, and releases nothing.
    void CloseAllViews();
    static void ClearAllLuaUIEventRefrence();

    kiln::Handle<kiln::RectTransform> CommonUIRoot;
    std::map<int32_t, kiln::Handle<kiln::GameObject>> m_dicLoaded;
    std::map<int32_t, UIWndInfo> m_dicWndInfo;
    std::map<int32_t, kiln::Handle<kiln::GameObject>> m_CompLoaded;
    std::map<int32_t, UICompInfo> m_CompInfoDic;
    /// Converts between world and screen points for the UI.
    kiln::Handle<kiln::Camera> MainCamera;
    kiln::Handle<kiln::Camera> CaptureCamera;
    kiln::Handle<kiln::RectTransform> CaptureUIRoot;

private:
    void OnWake() override;
    void OnDestroy() override;

    void FinishWindow(const UIWndInfo& request, kiln::Handle<kiln::GameObject> view);
    void ReleaseWindowTemplate(int32_t id);

    void LoadComponentTemplate(const UICompInfo& request, const Owner& owner, const kiln::Function& callback);
    /// A component from a clone source comes with that source's scale.
    void FinishComponent(const UICompInfo& request, kiln::Handle<kiln::GameObject> view, const kiln::Function& callback,
                         std::optional<kiln::Vector3> cloneScale = {});

    kiln::Function m_loadWidgetOk;
    kiln::Function m_loadWidgetFail;
    kiln::Function m_loadCompOk;
    kiln::Function m_loadCompFail;
};

}  // namespace zib
