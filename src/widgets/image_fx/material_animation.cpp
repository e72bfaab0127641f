/*
 * Copies a set of public fields into a material once per frame, late enough that values animated
 * in the same frame are included. Waking picks the graphic's material and turns the two texture
 * names into property ids. From then on the late update reads the other names and all the values
 * afresh and writes those whose name is set. `SetMaterial` can point the writes at another
 * material at any time after waking.
 */
#include "widgets/image_fx/material_animation.h"

#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"

namespace zib {

using namespace kiln;

void MaterialAnimation::OnWake() {
    // Passing null picks the graphic's own material. It also replaces a material given before the
    // component woke, so a caller's `SetMaterial` has to come after this.
    SetMaterial(nullptr);
    // The ids are taken once. Changing `TexName` or `TexName02` later does not move the writes to
    // another texture, though changes to the offsets still count in every frame.
    if (!TexName.empty()) _texName2Id = TexName;
    _texName3Id = TexName02;
}

// Picks in order: the given material, then the graphic's, then none. The choice is kept in
// `_material`, so if the graphic is given another material later, the writes go on to the old one
// until this is called again.
void MaterialAnimation::SetMaterial(const Ref<Material>& mat) {
    const Handle<Graphic> graphic = GetComponent<Graphic>();
    _material = mat ? mat : graphic ? graphic->GetMaterial() : nullptr;
}

void MaterialAnimation::OnLateUpdate() {
    // There is nothing to write to when no material was given and the object has no graphic, or
    // its graphic has no material.
    if (!_material) return;
    // Writes go straight into the held material, not into a copy, so whatever else draws with that
    // same object shows the values too.
    Material& material = *_material;
    // A name that is not set names nothing.
    const auto number = [&](const std::string& key, float value) {
        if (!key.empty()) material.SetFloat(key, value);
    };
    const auto colour = [&](const std::string& key, Color value) {
        if (!key.empty()) material.SetColor(key, value);
    };
    // Names are read in every frame, so a clip or a caller may change them while running. If two
    // of them are equal, the later line wins: with `PropKey1` and `PropKey2` both "_Alpha", the
    // material ends up with `Value2`.
    number(PropKey1, Value1);
    number(PropKey2, Value2);
    number(PropKey3, Value3);
    number(PropKey4, Value4);
    number(PropKey5, Value5);
    // The keyword is written in both states, so `Value6` going back to false switches it off again
    // in the next late update.
    if (!PropKey6.empty()) material.SetKeyword(PropKey6, Value6);
    colour(PropColKey1, ColVal1);
    colour(PropColKey2, ColVal2);
    colour(PropColKey3, ColVal3);
    // An id whose number is not above 0 stands for no texture and is skipped. This takes the place
    // of the empty-name test used for the other properties, as `TexName` itself is no longer
    // looked at here.
    if (_texName2Id.Number() > 0) material.SetTextureOffset(_texName2Id, TexOffset);
    if (_texName3Id.Number() > 0) material.SetTextureOffset(_texName3Id, TexOffset02);
}

// Registers the fields under the same names as the members, so renaming a member also means
// looking after its string here.
void MaterialAnimation::Describe(Class<MaterialAnimation>& type) {
    type.Summary(
            "Writes values that clips animate into its graphic's material, after the animation of every frame: five "
            "numbers, a keyword, three colours and the offsets of two textures, each under the property name beside "
            "it.")
        .StoredField("PropKey1", &MaterialAnimation::PropKey1)
        .Doc("The material's number property that `Value1` is written to; empty writes nothing.")
        .StoredField("PropKey2", &MaterialAnimation::PropKey2)
        .Doc("The material's number property that `Value2` is written to; empty writes nothing.")
        .StoredField("PropKey3", &MaterialAnimation::PropKey3)
        .Doc("The material's number property that `Value3` is written to; empty writes nothing.")
        .StoredField("PropKey4", &MaterialAnimation::PropKey4)
        .Doc("The material's number property that `Value4` is written to; empty writes nothing.")
        .StoredField("PropKey5", &MaterialAnimation::PropKey5)
        .Doc("The material's number property that `Value5` is written to; empty writes nothing.")
        .StoredField("Value1", &MaterialAnimation::Value1)
        .Doc("The number written under `PropKey1` every frame.")
        .StoredField("Value2", &MaterialAnimation::Value2)
        .Doc("The number written under `PropKey2` every frame.")
        .StoredField("Value3", &MaterialAnimation::Value3)
        .Doc("The number written under `PropKey3` every frame.")
        .StoredField("Value4", &MaterialAnimation::Value4)
        .Doc("The number written under `PropKey4` every frame.")
        .StoredField("Value5", &MaterialAnimation::Value5)
        .Doc("The number written under `PropKey5` every frame.")
        .StoredField("PropKey6", &MaterialAnimation::PropKey6)
        .Doc("The material's keyword that `Value6` switches; empty switches nothing.")
        .StoredField("Value6", &MaterialAnimation::Value6)
        .Doc("Whether the keyword `PropKey6` is on.")
        .StoredField("PropColKey1", &MaterialAnimation::PropColKey1)
        .Doc("The material's colour property that `ColVal1` is written to; empty writes nothing.")
        .StoredField("PropColKey2", &MaterialAnimation::PropColKey2)
        .Doc("The material's colour property that `ColVal2` is written to; empty writes nothing.")
        .StoredField("PropColKey3", &MaterialAnimation::PropColKey3)
        .Doc("The material's colour property that `ColVal3` is written to; empty writes nothing.")
        .StoredField("ColVal1", &MaterialAnimation::ColVal1)
        .Doc("The colour written under `PropColKey1` every frame.")
        .StoredField("ColVal2", &MaterialAnimation::ColVal2)
        .Doc("The colour written under `PropColKey2` every frame.")
        .StoredField("ColVal3", &MaterialAnimation::ColVal3)
        .Doc("The colour written under `PropColKey3` every frame.")
        .StoredField("TexName", &MaterialAnimation::TexName)
        .Doc("The texture whose offset `TexOffset` sets, read when the component wakes; empty sets none.")
        .StoredField("TexOffset", &MaterialAnimation::TexOffset)
        .Doc("The offset of the texture `TexName`, in texture widths.")
        .StoredField("TexName02", &MaterialAnimation::TexName02)
        .Doc("The second texture whose offset `TexOffset02` sets, read when the component wakes; empty sets none.")
        .StoredField("TexOffset02", &MaterialAnimation::TexOffset02)
        .Doc("The offset of the texture `TexName02`, in texture widths.")
        .Method("SetMaterial", &MaterialAnimation::SetMaterial)
        .Doc("The material to drive; nil for the graphic's own.", {"mat"});
}

KILN_CLASS(MaterialAnimation, Behaviour);

}  // namespace zib
