#include "widgets/image_fx/ui_extend.h"

#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "resources/resource_manager.h"

namespace zib {

using namespace kiln;

Ref<Material> UIExtend::GetGrayMaterial() {
    Ref<Material>& grayMat = Immortal<Ref<Material>>();
    if (grayMat) return grayMat;
    const Ref<Shader> shader = ResourceManager::Instance().GetAssetSync<Shader>(kGrayShaderPath, "Shader");
    if (!shader) {
        Log::Error("Fail to load {0}", kGrayShaderPath);
        return nullptr;
    }
    grayMat = Make<Material>(shader);
    return grayMat;
}

void UIExtend::SetImageGray(const Handle<Image>& img, bool gray) {
    if (img) img->SetMaterial(gray ? GetGrayMaterial() : nullptr);
}

void UIExtend::SetTextGray(const Handle<Text>& txt, bool gray) {
    if (txt) txt->SetMaterial(gray ? GetGrayMaterial() : nullptr);
}

void UIExtend::SetItemGray(const Handle<Transform>& trans, bool gray) {
    if (!trans) return;
    for (const Handle<Image>& image : trans->GetComponentsInChildren<Image>()) {
        if (image->IsActiveAndEnabled()) SetImageGray(image, gray);
    }
    for (const Handle<Text>& text : trans->GetComponentsInChildren<Text>()) {
        if (text->IsActiveAndEnabled()) SetTextGray(text, gray);
    }
}

void UIExtend::Describe(Class<UIExtend>& type) {
    type.Static("GetGrayMaterial", &GetGrayMaterial)
        .Static("SetImageGray", &SetImageGray)
        .Static("SetTextGray", &SetTextGray)
        .Static("SetItemGray", &SetItemGray);
}

KILN_CLASS(UIExtend);

}  // namespace zib
