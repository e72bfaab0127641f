#pragma once

#include "platform/toolkit/graphics/image.h"
#include "platform/toolkit/graphics/text.h"

namespace zib {

/// Greys out images, texts or whole items, with one grey material for the whole process.
class UIExtend {
public:
    static constexpr std::string_view kGrayShaderPath = "Assets/Res/BPActivity/Drovak/Common/Shader/GrayUI.shader";

    static void Describe(kiln::Class<UIExtend>& type);

    /// Made on first use; null, with an error each time, while the shader cannot be loaded.
    static kiln::Ref<kiln::Material> GetGrayMaterial();
    /// Grey, or back to the default material.
    static void SetImageGray(const kiln::Handle<kiln::Image>& img, bool gray);
    static void SetTextGray(const kiln::Handle<kiln::Text>& txt, bool gray);
    /// Every active image and text at and below `trans`.
    static void SetItemGray(const kiln::Handle<kiln::Transform>& trans, bool gray);
};

}  // namespace zib
