/*
 * Switches UI graphics between one shared grey material and their default one. The calls for a
 * single image or text fetch the material through `GetGrayMaterial`, which loads the shader at the
 * first request and keeps the result. The call for a whole item goes through its children and uses
 * those two.
 */
#include "widgets/image_fx/ui_extend.h"

#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "resources/resource_manager.h"

namespace zib {

using namespace kiln;

Ref<Material> UIExtend::GetGrayMaterial() {
    // A reference to the stored slot, not a copy, so that the assignment below is kept for later
    // calls.
    Ref<Material>& grayMat = Immortal<Ref<Material>>();
    if (grayMat) return grayMat;
    const Ref<Shader> shader = ResourceManager::Instance().GetAssetSync<Shader>(kGrayShaderPath, "Shader");
    // The slot stays empty after a failure, so the next call tries to load again.
    if (!shader) {
        Log::Error("Fail to load {0}", kGrayShaderPath);
        return nullptr;
    }
    grayMat = Make<Material>(shader);
    return grayMat;
}

void UIExtend::SetImageGray(const Handle<Image>& img, bool gray) {
    // Ungreying sets null and does not bring back a special material the image had before. Null is
    // also what greying sets while the shader cannot be loaded, so the image then looks normal.
    if (img) img->SetMaterial(gray ? GetGrayMaterial() : nullptr);
}

void UIExtend::SetTextGray(const Handle<Text>& txt, bool gray) {
    if (txt) txt->SetMaterial(gray ? GetGrayMaterial() : nullptr);
}

void UIExtend::SetItemGray(const Handle<Transform>& trans, bool gray) {
    if (!trans) return;
    for (const Handle<Image>& image : trans->GetComponentsInChildren<Image>()) {
        // Tested at the moment of the call: an image that is hidden or disabled now keeps the
        // material it has, whether grey or not.
        if (image->IsActiveAndEnabled()) SetImageGray(image, gray);
    }
    for (const Handle<Text>& text : trans->GetComponentsInChildren<Text>()) {
        if (text->IsActiveAndEnabled()) SetTextGray(text, gray);
    }
}

void UIExtend::Describe(Class<UIExtend>& type) {
    type.Summary("Greys out images, texts or whole items, with one grey material for the whole process.")
        .Static("GetGrayMaterial", &GetGrayMaterial)
        .Doc("Made on first use; nil, with an error each time, while the shader cannot be loaded.")
        .Static("SetImageGray", &SetImageGray)
        .Doc("Grey, or back to the default material.", {"img", "gray"})
        .Static("SetTextGray", &SetTextGray)
        .Doc("Greys the text out, or puts its default material back.", {"txt", "gray"})
        .Static("SetItemGray", &SetItemGray)
        .Doc("Every active image and text at and below `trans`.", {"trans", "gray"});
}

KILN_CLASS(UIExtend);

}  // namespace zib
