#include "widgets/image_fx/material_animation.h"

#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"

namespace zib {

using namespace kiln;

void MaterialAnimation::OnWake() {
    SetMaterial(nullptr);
    if (!TexName.empty()) _texName2Id = TexName;
    _texName3Id = TexName02;
}

void MaterialAnimation::SetMaterial(const Ref<Material>& mat) {
    const Handle<Graphic> graphic = GetComponent<Graphic>();
    _material = mat ? mat : graphic ? graphic->GetMaterial() : nullptr;
}

void MaterialAnimation::OnLateUpdate() {
    if (!_material) return;
    Material& material = *_material;
    // A name that is not set names nothing.
    const auto number = [&](const std::string& key, float value) {
        if (!key.empty()) material.SetFloat(key, value);
    };
    const auto colour = [&](const std::string& key, Color value) {
        if (!key.empty()) material.SetColor(key, value);
    };
    number(PropKey1, Value1);
    number(PropKey2, Value2);
    number(PropKey3, Value3);
    number(PropKey4, Value4);
    number(PropKey5, Value5);
    if (!PropKey6.empty()) material.SetKeyword(PropKey6, Value6);
    colour(PropColKey1, ColVal1);
    colour(PropColKey2, ColVal2);
    colour(PropColKey3, ColVal3);
    if (_texName2Id.Number() > 0) material.SetTextureOffset(_texName2Id, TexOffset);
    if (_texName3Id.Number() > 0) material.SetTextureOffset(_texName3Id, TexOffset02);
}

void MaterialAnimation::Describe(Class<MaterialAnimation>& type) {
    type.Summary(
            "Writes values that clips animate into its graphic's material, after the animation of every frame: five "
            "numbers, a keyword, three colours and the offsets of two textures, each under the property name beside "
            "it.")
        .StoredField("PropKey1", &MaterialAnimation::PropKey1)
        .StoredField("PropKey2", &MaterialAnimation::PropKey2)
        .StoredField("PropKey3", &MaterialAnimation::PropKey3)
        .StoredField("PropKey4", &MaterialAnimation::PropKey4)
        .StoredField("PropKey5", &MaterialAnimation::PropKey5)
        .StoredField("Value1", &MaterialAnimation::Value1)
        .StoredField("Value2", &MaterialAnimation::Value2)
        .StoredField("Value3", &MaterialAnimation::Value3)
        .StoredField("Value4", &MaterialAnimation::Value4)
        .StoredField("Value5", &MaterialAnimation::Value5)
        .StoredField("PropKey6", &MaterialAnimation::PropKey6)
        .StoredField("Value6", &MaterialAnimation::Value6)
        .StoredField("PropColKey1", &MaterialAnimation::PropColKey1)
        .StoredField("PropColKey2", &MaterialAnimation::PropColKey2)
        .StoredField("PropColKey3", &MaterialAnimation::PropColKey3)
        .StoredField("ColVal1", &MaterialAnimation::ColVal1)
        .StoredField("ColVal2", &MaterialAnimation::ColVal2)
        .StoredField("ColVal3", &MaterialAnimation::ColVal3)
        .StoredField("TexName", &MaterialAnimation::TexName)
        .StoredField("TexOffset", &MaterialAnimation::TexOffset)
        .StoredField("TexName02", &MaterialAnimation::TexName02)
        .StoredField("TexOffset02", &MaterialAnimation::TexOffset02)
        .Method("SetMaterial", &MaterialAnimation::SetMaterial)
        .Doc("The material to drive; nil for the graphic's own.", {"mat"});
}

KILN_CLASS(MaterialAnimation, Behaviour);

}  // namespace zib
