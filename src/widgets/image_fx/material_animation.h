#pragma once

#include <string>

#include "platform/toolkit/graphics/graphic.h"

namespace zib {

/// Writes values that clips animate into its graphic's material, after the animation of every frame: five numbers, a
/// keyword, three colours and the offsets of two textures, each under the property name beside it.
class MaterialAnimation final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<MaterialAnimation>& type);

    /// The material to drive; null for the graphic's own.
    void SetMaterial(const kiln::Ref<kiln::Material>& mat);

    std::string PropKey1, PropKey2, PropKey3, PropKey4, PropKey5;
    float Value1 = 0, Value2 = 0, Value3 = 0, Value4 = 0, Value5 = 0;
    std::string PropKey6;
    bool Value6 = false;
    std::string PropColKey1, PropColKey2, PropColKey3;
    kiln::Color ColVal1, ColVal2, ColVal3;
    std::string TexName;
    kiln::Vector2 TexOffset;
    std::string TexName02;
    kiln::Vector2 TexOffset02;

private:
    void OnWake() override;
    void OnLateUpdate() override;

    kiln::Ref<kiln::Material> _material;
    kiln::PropertyId _texName2Id;
    kiln::PropertyId _texName3Id;
};

}  // namespace zib
