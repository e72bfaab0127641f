#pragma once

#include "platform/device/screen.h"
#include "platform/toolkit/canvas/canvas.h"
#include "platform/toolkit/graphics/image.h"
#include "support/pixels/pixels.h"
#include "support/pointer/pointer.h"

namespace kiln::test {

/// A screen of 200 by 200 pixels with an overlay canvas.
class ToolkitTest : public EngineTest {
protected:
    ToolkitTest() {
        Screen::SetNativeSize(200, 200);
        root = CreateCanvas();
    }

    /// An object whose rectangle is measured from its parent's bottom left corner.
    Handle<GameObject> Node(Rect rect, Handle<GameObject> parent = {}, std::string name = "Node") {
        const Handle<GameObject> node = GameObject::Create(std::move(name), (parent ? parent : root)->GetTransform());
        RectTransform& transform = *node->AddComponent<RectTransform>();
        transform.SetAnchorMin({});
        transform.SetAnchorMax({});
        transform.SetOffsetMin(rect.Min());
        transform.SetOffsetMax(rect.Max());
        return node;
    }

    Handle<GameObject> Box(Rect rect, Color32 color = kWhite, Handle<GameObject> parent = {}) {
        const Handle<GameObject> node = Node(rect, parent);
        node->AddComponent<Image>()->SetColor(color.ToColor());
        return node;
    }

    /// Under the canvas, and also the global `it` in Lua.
    Handle<GameObject> Add(std::string_view json) {
        const Handle<GameObject> object = Spawn(json, root->GetTransform());
        SetGlobal("it", object);
        return object;
    }

    /// Draws the canvas through a camera that spans 10 world units.
    Handle<Camera> UseCamera() {
        const auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
        root->GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceCamera);
        root->GetComponent<Canvas>()->SetWorldCamera(camera);
        return camera;
    }

    static Handle<Canvas> SortOnItsOwn(const Handle<GameObject>& object, int order) {
        const Handle<Canvas> canvas = object->AddComponent<Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(order);
        return canvas;
    }

    Handle<GameObject> root;
    Pointer mouse{*this};
};

}  // namespace kiln::test
