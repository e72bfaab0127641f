/*
 * Answers script requests for windows and components in the same few steps: note the request under
 * its id, find or load the template, copy it, enter the copy under the id, place it, and call the
 * scripts back. Loads finish later, so the finishing step reads the noted request again and checks
 * what may have died meanwhile. The static functions work on the manager that OnWake installed,
 * and the result globals are called once RegLuaGlobalFunctions has read them. Unloading takes the
 * entry out, destroys the object and gives the assets back to ResourceManager under their owners.
 */
#include "ui/ui_manager.h"

#include "core/config/build_config.h"
#include "core/log/debugger.h"
#include "core/scripts/lua_host_manager.h"
#include "platform/base/immortal.h"
#include "platform/base/ordered_map.h"
#include "platform/device/screen.h"
#include "platform/reflect/class.h"
#include "platform/render/camera.h"
#include "platform/toolkit/canvas/canvas.h"
#include "platform/toolkit/events/event_system.h"
#include "platform/toolkit/layout/fitters.h"
#include "resources/resource_manager.h"
#include "ui/screen/screen_fitting.h"
#include "ui/ui_define.h"
#include "ui/ui_event.h"

namespace zib {

using namespace kiln;

namespace {

constexpr std::string_view kEdgeMaskTemplate = "Assets/Res/UI/Prefab/UIRoot/EdgeBlackMask.prefab";

// OnWake sets this handle and the static functions go through it, so a manager has to have woken
// before LoadWidget and the others are called.
Handle<UIManager>& CurrentManager() {
    return Immortal<Handle<UIManager>>();
}

/// The script may replace the handler while it runs, so it comes as a copy.
template <class... Args>
void Tell(Function handler, const Args&... arguments) {
    if (handler) handler.Call(arguments...);
}

/// For what runs once a load has its answer: an error there is logged, and is not the load's failure.
template <class Work>
void LoggingErrors(const Work& work) {
    try {
        work();
    } catch (const std::exception&) {
        ResourceManager::LogException(std::current_exception());
    }
}

/// Switched on, so that its components wake. Null for no original.
Handle<GameObject> CopyToOrigin(GameObject* original, const Handle<Transform>& parent = {}) {
    if (!original) return nullptr;
    const Handle<GameObject> copy = Instantiate(*original, parent);
    if (!copy) return nullptr;
    copy->GetTransform().SetPosition({});
    copy->GetTransform().SetRotation({});
    copy->SetActive(true);
    return copy;
}

void ResetAspectRatioFitters(const GameObject& view) {
    using enum AspectRatioFitter::AspectMode;
    // A hidden view is skipped. A new copy was switched on by CopyToOrigin, but a window that is
    // asked for again may still be hidden by FinishWindow.
    if (!view.ActiveSelf()) return;
    for (const Handle<AspectRatioFitter>& fitter : view.GetComponentsInChildren<AspectRatioFitter>()) {
        const auto mode = fitter->GetAspectMode();
        // These two modes fit the rect to its parent, so the far anchor goes to (1, 1); fitters in
        // other modes keep their anchors.
        if (mode == FitInParent || mode == EnvelopeParent) fitter->GetRectTransform().SetAnchorMax(Vector2(1));
    }
}

// Puts a component in the middle of its parent. `cloneScale` is set for a clone and absent for a
// template: a source scaled to 0.8 keeps 0.8 and loses its rotation, while a template's copy gets
// scale 1 and keeps the rotation it has. The parent comes first because anchors refer to it, and
// the position last because it is measured from the anchors and the pivot.
void CenterIn(RectTransform& rect, const Handle<Transform>& parent, std::optional<Vector3> cloneScale) {
    const Vector2 middle(0.5f);
    rect.SetParent(parent);
    rect.SetAnchorMin(middle);
    rect.SetAnchorMax(middle);
    rect.SetPivot(middle);
    rect.SetLocalScale(cloneScale.value_or(Vector3(1)));
    if (cloneScale) rect.SetLocalRotation({});
    rect.SetAnchoredPosition({});
}

}  // namespace

Handle<UIManager> UIManager::Instance() {
    return CurrentManager();
}

void UIManager::OnWake() {
    // A newer manager replaces the older one together with its whole object. The old maps are not
    // carried over, so their ids are unknown to the new manager.
    if (CurrentManager()) Destroy(CurrentManager()->GetGameObject());
    CurrentManager() = this;
    // The load callbacks belong to the run of the scripts that set them: a new environment starts without them.
    AtProcessStateReset([] {
        // Looked up at the reset instead of captured, since another manager may have taken over by
        // then, or none may be left.
        const Handle<UIManager> manager = CurrentManager();
        if (!manager) return;
        manager->m_loadWidgetOk = {};
        manager->m_loadWidgetFail = {};
        manager->m_loadCompOk = {};
        manager->m_loadCompFail = {};
    });
}

void UIManager::OnDestroy() {
    MainCamera = nullptr;
    CaptureCamera = nullptr;
}

void UIManager::RegLuaGlobalFunctions() {
    const Handle<LuaEnv> env = LuaHostManager::m_LuaEnv;
    if (!env) return;
    const Table globals = env->Globals();
    UIManager& manager = *Instance();
    // A global that is not defined becomes an empty function, which Tell skips. The values are
    // read here once: a script that redefines a global is heard after the next call of this
    // function.
    manager.m_loadWidgetOk = globals["LoadWidgetOkCallback"].Or(Function());
    manager.m_loadWidgetFail = globals["LoadWidgetFailCallback"].Or(Function());
    manager.m_loadCompOk = globals["LoadCompOkCallback"].Or(Function());
    manager.m_loadCompFail = globals["LoadCompFailCallback"].Or(Function());
}

void UIManager::LoadWidget(int32_t nWidgetId, int32_t nWidgetType, std::optional<std::string> szVariableName) {
    UIManager& manager = *Instance();
    const UIWndInfo request{nWidgetId, nWidgetType, std::move(szVariableName)};
    manager.m_dicWndInfo[nWidgetId] = request;
    // An id that is already loaded gets the same view again: no second copy is made, but the
    // window is stretched, hidden and reported as if new.
    if (const auto* const loaded = FindIn(manager.m_dicLoaded, nWidgetId))
        return manager.FinishWindow(request, *loaded);

    // A type that UIDefine does not know and one with an empty path both come out as an empty
    // string, and no load starts.
    const std::string path = UIDefine::GetHWndPath(nWidgetType).value_or("");
    if (path.empty()) return;
    // The request is captured by value because the load may finish after this function has
    // returned.
    const auto finish = [request](UIManager& self, const Ref<GameObject>& original) {
        LoggingErrors([&] { self.FinishWindow(request, CopyToOrigin(original.Get(), self.CommonUIRoot)); });
    };
    // A request that fails is only logged: no script hears of it.
    ResourceManager::Instance()
        .GetAsset<GameObject>(path, UI_MANAGER_OWNER_NAME)
        .Then(Bind(&manager, finish))
        .Catch(&ResourceManager::LogException);
}

void UIManager::FinishWindow(const UIWndInfo& request, Handle<GameObject> view) {
    const int32_t id = request.m_nWidgetId;
    // The scripts hear what they said last about this id.
    const UIWndInfo info = m_dicWndInfo.try_emplace(id, request).first->second;
    if (!view) {
        Debugger::LogErrorFormat("Load UIModule Error:{0}", UIDefine::GetHWndPath(request.m_nWidgetType));
        return Tell(m_loadWidgetFail, id, info.m_nWidgetType, info.m_szVariableName);
    }
    m_dicLoaded.try_emplace(id, view);
    // The fitters have to be reset while the view is active, because ResetAspectRatioFitters
    // passes over a hidden one; hiding it therefore comes later.
    ResetAspectRatioFitters(*view);
    StretchOverParent(view->GetRectTransform());
    view->SetActive(false);
    // The scripts are called last, with the window already in m_dicLoaded, so a handler can unload
    // it at once by its id.
    Tell(m_loadWidgetOk, view, id, info.m_nWidgetType, info.m_szVariableName);
}

void UIManager::UnloadWidget(int32_t nWidgetId, const Owner& ownerId) {
    UIManager& manager = *Instance();
    const auto loaded = manager.m_dicLoaded.extract(nWidgetId);
    if (!loaded || !loaded.mapped()) return;
    Destroy(loaded.mapped());
    // The template was loaded under UI_MANAGER_OWNER_NAME, so releasing `ownerId` alone would not
    // give it back.
    Guarded([&] { manager.ReleaseWindowTemplate(nWidgetId); });
    ResourceManager::Instance().DestroyOrCancelAllAsset(ownerId);
}

void UIManager::ReleaseWindowTemplate(int32_t id) {
    // The record is needed for the type, from which the path is looked up as LoadWidget did.
    // Taking it out means that a second release logs an error and changes nothing.
    const auto record = m_dicWndInfo.extract(id);
    if (!record) return Log::Error("Unable to locate {0}", id);
    const int32_t type = record.mapped().m_nWidgetType;
    const std::string path = UIDefine::GetHWndPath(type).value_or("");
    if (path.empty()) return Debugger::LogErrorFormat("assetPath == null typeId: {0}", type);
    ResourceManager::Instance().DestroyOrCancelAsset(path, UI_MANAGER_OWNER_NAME);
}

void UIManager::CloseAllViews() {
    // The map is emptied before the views go, so a lookup by id does not find a window that is
    // being destroyed. The requests in m_dicWndInfo stay, and no template is released here.
    for (const auto& [id, view] : std::exchange(m_dicLoaded, {})) Destroy(view);
}

void UIManager::LoadComponent(int32_t uniqueId, int32_t compTypeId, GameObject& parent, std::string resPath,
                              const Owner& owner, const Function& callback) {
    LoadComponent(uniqueId, compTypeId, parent, std::move(resPath), nullptr, false, owner, callback);
}

void UIManager::LoadComponent(int32_t uniqueId, int32_t compTypeId, GameObject& parent, std::string resPath,
                              GameObject* cloneGo, bool useCloneGo, const Owner& owner, const Function& callback) {
    UIManager& manager = *Instance();
    // m_IsClone is noted from the presence of `cloneGo`; UnLoadComponent reads it to decide
    // whether there is a template to give back.
    const UICompInfo request{uniqueId, compTypeId, parent.GetTransform(), std::move(resPath), cloneGo != nullptr};
    manager.m_CompInfoDic[uniqueId] = request;
    if (!cloneGo) return manager.LoadComponentTemplate(request, owner, callback);

    // The source is the first child and not `cloneGo` itself, so `cloneGo` must have at least one
    // child.
    GameObject& source = cloneGo->GetTransform().Child(0).GetGameObject();
    const Vector3 scale = source.GetTransform().LocalScale();
    if (useCloneGo) source.SetActive(true);
    // With `useCloneGo` the child itself is taken and moves to the new parent; otherwise a copy is
    // placed and the child stays where it is.
    manager.FinishComponent(request, useCloneGo ? &source : CopyToOrigin(&source), callback, scale);
}

void UIManager::LoadComponentTemplate(const UICompInfo& request, const Owner& owner, const Function& callback) {
    // A loaded id is placed again, now under the parent of the newest request, and `callback`
    // hears the result without a load.
    if (const auto* const loaded = FindIn(m_CompLoaded, request.m_UniqueId)) {
        return FinishComponent(request, *loaded, callback);
    }
    if (request.m_Path.empty()) return;
    const auto finish = [request, callback](UIManager& self, const Ref<GameObject>& original) {
        LoggingErrors([&] { self.FinishComponent(request, CopyToOrigin(original.Get()), callback); });
    };
    // The call's own callback hears of a failed request; the failure global does not.
    const auto fail = [callback](const std::exception_ptr& error) {
        ResourceManager::LogException(error);
        Guarded([&] { Tell(callback, false); });
    };
    // The template is held by the caller's `owner`, unlike a window's; UnLoadComponent must be
    // given the same one as `parentOwner` to release it.
    ResourceManager::Instance().GetAsset<GameObject>(request.m_Path, owner).Then(Bind(this, finish)).Catch(fail);
}

void UIManager::FinishComponent(const UICompInfo& request, Handle<GameObject> view, const Function& callback,
                                std::optional<Vector3> cloneScale) {
    const int32_t id = request.m_UniqueId;
    // The newest request decides the parent. If id 7 is asked for under A and then under B while
    // the first load runs, the first load's result also goes to B.
    const Handle<Transform> parent = m_CompInfoDic.try_emplace(id, request).first->second.m_Parent;
    if (view) {
        // Entered even when the parent is gone, so that UnLoadComponent can still destroy the
        // view.
        m_CompLoaded.try_emplace(id, view);
    } else {
        Debugger::LogErrorFormat("Load UIModule Error:{0}", request.m_Path);
    }
    // The parent may have been destroyed during the load; the component then counts as failed
    // although a view exists.
    if (view && parent) {
        CenterIn(view->GetRectTransform(), parent, cloneScale);
        Tell(m_loadCompOk, view, id, request.m_CompTypeId);
        Tell(callback, true);
    } else if (m_loadCompFail) {
        Tell(m_loadCompFail, id, request.m_CompTypeId);
        Tell(callback, false);
    }
}

void UIManager::UnLoadComponent(int32_t uniqueId, const Owner& selfOwner, const Owner& parentOwner) {
    UIManager& manager = *Instance();
    const UICompInfo* const info = FindIn(manager.m_CompInfoDic, uniqueId);
    if (!info) {
        Log::Error("!!! Not find info: {0}", uniqueId);
    } else if (!info->m_IsClone) {
        // This comes before the look into m_CompLoaded, so that the request for a template is also
        // given back while the view has not arrived.
        ResourceManager::Instance().DestroyOrCancelAsset(std::string(info->m_Path), parentOwner);
    }
    const auto loaded = manager.m_CompLoaded.extract(uniqueId);
    if (!loaded) return;
    Destroy(loaded.mapped());
    ResourceManager::Instance().DestroyOrCancelAllAsset(selfOwner);
}

void UIManager::SetMainCamera(const Handle<Camera>& camera) {
    Instance()->MainCamera = camera;
}

Handle<Camera> UIManager::GetMainCamera() {
    return Instance()->MainCamera;
}

void UIManager::SetCaptureCamera(const Handle<Camera>& camera) {
    Instance()->CaptureCamera = camera;
}

Handle<GameObject> UIManager::GetEventObj() {
    return GameObjectOf(Instance()->GetComponentInChildren<EventSystem>());
}

bool UIManager::CheckDeviceIsPad(float wInches) {
    const int sW = Screen::NativeWidth();
    const float sDpi = Screen::Dpi();
    // Example: 1536 pixels at 264 dpi make about 5.8 inches, which passes a `wInches` of 5. A
    // density of 0 gives infinity, so the device counts as a tablet for any finite limit. Dividing
    // by it would do the same except for a width of 0, where the result is not a number and the
    // comparison fails.
    const float physicW = sDpi == 0 ? std::numeric_limits<float>::infinity() : static_cast<float>(sW) / sDpi;
    Debugger::LogFormat("[UIManager]CheckDeviceIsPad sW={0}, sDpi={1}, physicW={2}, padW={3}", sW, sDpi, physicW,
                        wInches);
    return physicW >= wInches;
}

void UIManager::InitPadAutoAspectRatioAdapt(GameObject& uiRoot, float wInches) {
    if (!CheckDeviceIsPad(wInches)) return;
    // `uiRoot` must carry a Canvas. In world space its rect is no longer fitted to the screen, so
    // it keeps its size and the sides can be covered.
    uiRoot.GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    uiRoot.GetTransform().SetLocalPosition({});
    const Vector2 rootSize = uiRoot.GetRectTransform().SizeDelta();
    Debugger::LogFormat("[UIManager]InitPadAutoAspectRatioAdapt rootSize={0}", rootSize);

    const Handle<GameObject> masks =
        Instantiate(*ResourceManager::Instance().GetAssetSync<GameObject>(kEdgeMaskTemplate, UI_MANAGER_OWNER_NAME));
    masks->SetLayer(LayerDefine::UI);
    // Position and scale are set after the parent, as changing the parent can alter both.
    masks->GetTransform().SetParent(uiRoot.GetTransform());
    masks->GetTransform().SetPosition({});
    masks->GetTransform().SetLocalScale(Vector3(1));
    masks->GetComponent<EdgeBlackMask>()->UpdateMasks(rootSize);

    // All four directions are allowed before auto-rotation is switched on, so that it starts with
    // the full choice.
    Screen::AllowedRotations() = {true, true, true, true};
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
}

bool UIManager::CheckObjectHasBeenDestoryed(const Value& o) {
    // An object value whose object is gone counts as destroyed. Numbers, strings and other kinds
    // of value give false.
    return o.IsNil() || (o.GetKind() == Value::Kind::Object && !o.GetObject());
}

void UIManager::ClearAllLuaUIEventRefrence() {
    UIEvent::UnRegAll();
}

void UIWndInfo::Describe(Class<UIWndInfo>& type) {
    type.Summary("What a script said when it asked for a window.")
        .Field("m_nWidgetId", &UIWndInfo::m_nWidgetId)
        .Doc("The id that the scripts gave the window.")
        .Field("m_nWidgetType", &UIWndInfo::m_nWidgetType)
        .Doc("The window's kind, by which its template is found.")
        .Field("m_szVariableName", &UIWndInfo::m_szVariableName)
        .Doc("The name that the scripts passed along with the window; nil for none.");
}

void UICompInfo::Describe(Class<UICompInfo>& type) {
    type.Summary("What a script said when it asked for a component.")
        .Field("m_UniqueId", &UICompInfo::m_UniqueId)
        .Doc("The id that the scripts gave the component.")
        .Field("m_CompTypeId", &UICompInfo::m_CompTypeId)
        .Doc("The component's kind, passed back to the scripts with the result.")
        .Field("m_Parent", &UICompInfo::m_Parent)
        .Doc("The node that the component is placed in.")
        .Field("m_Path", &UICompInfo::m_Path)
        .Doc("The template that the component is made from; empty for a copy of an object.")
        .Field("m_IsClone", &UICompInfo::m_IsClone)
        .Doc("The component came from a clone source, so there is no template to release.")
        .Method("ChangeCloneState", &UICompInfo::ChangeCloneState)
        .Doc("Records whether the component came from an object instead of a template.", {"state"});
}

// Both spellings of the instance property lead to the same function, and so do the two names of
// the destroyed check. LoadComponent has two overloads, and Overload picks one for each entry
// because the bare address would be ambiguous.
void UIManager::Describe(Class<UIManager>& type) {
    type.Summary(
            "Makes the scripts' windows and components from templates, keeps them under the ids that the scripts "
            "chose, and reports through four script globals. Its bases are the scripts' library of UI functions.")
        .Constant("UI_MANAGER_OWNER_NAME", UI_MANAGER_OWNER_NAME)
        .Doc("The owner that holds every window's template: \"UIManager\".")
        .Constant("LOADSPRITE_OWNER_NAME", "LoadSprite")
        .Doc("An owner name that the scripts use for pictures they load: \"LoadSprite\".")
        .Constant("LOADMATERIAL_OWNER_NAME", "LoadMaterial")
        .Doc("An owner name that the scripts use for materials they load: \"LoadMaterial\".")
        .Constant("UNKNOWN_OWNER_NAME", "Unknown")
        .Doc("The owner name for loads whose owner is not known: \"Unknown\".")
        .StaticProperty("instance", &Instance)
        .Doc("The manager that woke last, or nil.")
        .StaticProperty("Instance", &Instance)
        .Doc("The manager that woke last, or nil.")
        .StoredField("CommonUIRoot", &UIManager::CommonUIRoot)
        .Doc("The canvas node that windows open on; the scripts set it once the stage is up.")
        .Field("m_dicLoaded", &UIManager::m_dicLoaded)
        .Doc("The open windows, by id.")
        .Field("m_dicWndInfo", &UIManager::m_dicWndInfo)
        .Doc("What the scripts last asked of each window id.")
        .Field("m_CompLoaded", &UIManager::m_CompLoaded)
        .Doc("The loaded parts, by id.")
        .Field("m_CompInfoDic", &UIManager::m_CompInfoDic)
        .Doc("What the scripts last asked of each part id.")
        .StoredField("MainCamera", &UIManager::MainCamera)
        .Doc("Converts between world and screen points for the UI.")
        .StoredField("CaptureCamera", &UIManager::CaptureCamera)
        .Doc("The camera whose picture a screen capture takes.")
        .StoredField("CaptureUIRoot", &UIManager::CaptureUIRoot)
        .Doc("A canvas node that the scripts keep for screen captures.")
        .Field("m_loadWidgetOk", &UIManager::m_loadWidgetOk)
        .Doc("`LoadWidgetOkCallback`, as `RegLuaGlobalFunctions` read it.")
        .Field("m_loadWidgetFail", &UIManager::m_loadWidgetFail)
        .Doc("`LoadWidgetFailCallback`, as `RegLuaGlobalFunctions` read it.")
        .Field("m_loadCompOk", &UIManager::m_loadCompOk)
        .Doc("`LoadCompOkCallback`, as `RegLuaGlobalFunctions` read it.")
        .Field("m_loadCompFail", &UIManager::m_loadCompFail)
        .Doc("`LoadCompFailCallback`, as `RegLuaGlobalFunctions` read it.")
        .Static("RegLuaGlobalFunctions", &RegLuaGlobalFunctions)
        .Doc("Reads the four result globals, once the scripts have defined them.")
        .Static("LoadWidget", &LoadWidget)
        .Doc("The window reaches the scripts stretched over `CommonUIRoot`, and hidden.",
             {"nWidgetId", "nWidgetType", "szVariableName"})
        .Static("UnloadWidget", &UnloadWidget)
        .Doc("Also releases all that `ownerId` holds. Does nothing to a window that is still loading.",
             {"nWidgetId", "ownerId"})
        .Static("LoadComponent",
                Overload<int32_t, int32_t, GameObject&, std::string, const Owner&, const Function&>(&LoadComponent))
        .Doc(
            "Makes a component from the template at `resPath` in `parent`; `callback` hears true or false, as "
            "`LoadCompOkCallback` and `LoadCompFailCallback` do.",
            {"uniqueId", "compTypeId", "parent", "resPath", "owner", "callback"})
        .Static("LoadComponent",
                Overload<int32_t, int32_t, GameObject&, std::string, GameObject*, bool, const Owner&, const Function&>(
                    &LoadComponent))
        .Doc("Takes the first child of `cloneGo`, or a copy of it; without a `cloneGo`, the template.",
             {"uniqueId", "compTypeId", "parent", "resPath", "cloneGo", "useCloneGo", "owner", "callback"})
        .Static("UnLoadComponent", &UnLoadComponent)
        .Doc("Destroys the component and releases what `selfOwner` holds; the template is released from `parentOwner`.",
             {"uniqueId", "selfOwner", "parentOwner"})
        .Static("SetMainCamera", &SetMainCamera)
        .Doc("Sets the camera that converts between world and screen points for the UI.", {"camera"})
        .Static("GetMainCamera", &GetMainCamera)
        .Doc("The camera that `SetMainCamera` set.")
        .Static("SetCaptureCamera", &SetCaptureCamera)
        .Doc("Sets the camera whose picture a screen capture takes.", {"camera"})
        .Static("GetUIRootHight", &GetUIRootHight)
        .Doc("The height of `CommonUIRoot`.")
        .Static("GetUIRootWidth", &GetUIRootWidth)
        .Doc("The width of `CommonUIRoot`.")
        .Static("GetUIRootSclae", &GetUIRootSclae)
        .Doc("The scale of `CommonUIRoot`.")
        .Static("GetEventObj", &GetEventObj)
        .Doc("The object of the event system below the manager, or nil.")
        .Static("CheckDeviceIsPad", &CheckDeviceIsPad)
        .Doc("Whether the display is at least that many inches wide.", {"wInches"})
        .Static("InitPadAutoAspectRatioAdapt", &InitPadAutoAspectRatioAdapt)
        .Doc("On a tablet: keeps the root at its size, blacks out the sides, and lets the screen turn.",
             {"uiRoot", "wInches"})
        .Static("CheckObjectHasBeenDestoryed", &CheckObjectHasBeenDestoryed)
        .Doc("True for nil and for a destroyed object.", {"o"})
        .Static("Kiln_CheckGameObjectHasBeenDestoryed", &CheckObjectHasBeenDestoryed)
        .Doc("True for nil and for a destroyed object.", {"o"})
        .Static("Kiln_UnRegisterLuaFun", &UIEvent::UnRegEventLuaFun)
        .Doc("Warns about a handle that is not registered.", {"n"});
    // These add further members to the same `type`, so the scripts find them on UIManager as well.
    DescribeResources(type);
    DescribeLookups(type);
    DescribeTweens(type);
    DescribeGraphics(type);
    DescribeLayout(type);
    DescribeEffects(type);
}

KILN_CLASS(UIWndInfo);
KILN_CLASS(UICompInfo);
KILN_CLASS(UIManager, Behaviour);

}  // namespace zib
