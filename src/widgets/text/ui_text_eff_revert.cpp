/*
 * Captures the settings of text effects in plain records and puts such records, read from JSON,
 * back on the components. Each record has a constructor that reads a component or gradient and a
 * method that writes the values back; optional parts that are absent leave the target's own values
 * alone. The behaviour at the end collects the outlines, shadows and gradients of its object once
 * on waking, and a change of one of three bound properties restores the matching list. Records and
 * components are paired by position, so the order of both lists matters.
 */
#include "widgets/text/ui_text_eff_revert.h"

#include "platform/reflect/class.h"
#include "platform/reflect/json.h"
#include "widgets/mesh_effects/thick_outline_opt.h"
#include "widgets/mesh_effects/thick_outline_opt_shadow.h"
#include "widgets/text/ui_text.h"

namespace zib {
namespace {

using kiln::Gradient;
using kiln::GradientEffect;

/// Switches off every component of the kind, then on again and set from its record, as far as there are records.
template <class Record, class Component>
void Restore(const std::vector<kiln::Handle<Component>>& components, std::string_view json) {
    // All go off before the text is read, so a list with no records leaves every component of the
    // kind off. With three components and two records, the first two come back on and the third
    // stays off.
    for (const auto& component : components) {
        if (component) component->SetEnabled(false);
    }
    const auto records = kiln::ReadLenient<std::vector<Record>>(kiln::ParseJson(json));
    // Bounded by the shorter list; records beyond the last component are ignored.
    for (size_t i = 0; i < records.size() && i < components.size(); ++i) {
        // A component that is gone uses up its record, so the later pairs do not shift.
        if (!components[i]) continue;
        components[i]->SetEnabled(true);
        records[i].RevertInfo(*components[i]);
    }
}

}  // namespace

PackOutLineCfg::PackOutLineCfg(const ThickOutlineOpt* outLine) {
    // With no component the record keeps its default values, the same as one made without
    // arguments.
    if (!outLine) return;
    width = outLine->OutlineWidth;
    colorInfo = PackColorCfg(outLine->OutlineColor);
}

void PackOutLineCfg::RevertInfo(ThickOutlineOpt& outLine) const {
    outLine.OutlineWidth = width;
    // Only the colour is optional. The width is written whatever the record holds, so a record
    // without one sets the default width.
    if (colorInfo) outLine.OutlineColor = colorInfo->GetColor();
}

PackShadowCfg::PackShadowCfg(const ThickOutlineOptShadow* shadow) {
    if (!shadow) return;
    alpha = shadow->UseGraphicAlpha();
    colorInfo = PackColorCfg(shadow->EffectColor());
    // Copied number by number into the record's own pair, and turned back into a vector by
    // `RevertInfo`.
    distance = {shadow->EffectDistance().x, shadow->EffectDistance().y};
}

void PackShadowCfg::RevertInfo(ThickOutlineOptShadow& shadow) const {
    shadow.SetUseGraphicAlpha(alpha);
    shadow.SetEffectDistance({distance.x, distance.y});
    if (colorInfo) shadow.SetEffectColor(colorInfo->GetColor());
}

// The mode is held as a plain number and cast back on restoring. Colour and opacity keys are
// separate lists, as in the gradient, and need not be equally long.
GradientCfg::GradientCfg(const Gradient& gradient) : mode(static_cast<int>(gradient.mode)) {
    // An empty set of keys is stored as none, which keeps the keys of whatever it is put back on.
    if (!gradient.colorKeys.empty()) {
        // Creates the list inside the optional first; until then there is nothing to append to.
        gradColInfos.emplace();
        for (const Gradient::ColorKey& key : gradient.colorKeys) gradColInfos->emplace_back(key);
    }
    if (!gradient.alphaKeys.empty()) {
        gradAlpInfos.emplace();
        for (const Gradient::AlphaKey& key : gradient.alphaKeys) gradAlpInfos->emplace_back(key);
    }
}

// The mode is replaced in any case, but each list of keys only if the record has one. A list that
// is present and empty is not the same as none: it removes the gradient's keys.
void GradientCfg::RevertInfo(Gradient& gradient) const {
    gradient.mode = static_cast<Gradient::Mode>(mode);
    if (gradColInfos) {
        // Cleared first, so the record's keys replace the old ones instead of joining them. With
        // two keys in the record and three in the gradient, two are left.
        gradient.colorKeys.clear();
        for (const GradColCfg& key : *gradColInfos) gradient.colorKeys.push_back(key.GetColKey());
    }
    if (gradAlpInfos) {
        gradient.alphaKeys.clear();
        for (const GradAlpCfg& key : *gradAlpInfos) gradient.alphaKeys.push_back(key.GetAlpKey());
    }
}

PackGradientCfg::PackGradientCfg(const GradientEffect* gradient) {
    if (!gradient) return;
    offset = gradient->Offset();
    zoom = gradient->Zoom();
    vertices = gradient->ModifyVertices();
    blend = static_cast<int>(gradient->BlendMode());
    gradType = static_cast<int>(gradient->GetGradientType());
    // Set for every component given, even one whose gradient has no keys; the two lists inside are
    // then none, and restoring changes only the mode.
    gradientInfo = GradientCfg(gradient->EffectGradient());
}

void PackGradientCfg::RevertInfo(GradientEffect& gradient) const {
    gradient.SetOffset(offset);
    gradient.SetZoom(zoom);
    gradient.SetModifyVertices(vertices);
    gradient.SetBlendMode(static_cast<GradientEffect::Blend>(blend));
    gradient.SetGradientType(static_cast<GradientEffect::Type>(gradType));
    // Without gradient information the offset, zoom, blend and type above are still applied, and
    // the colours stay.
    if (!gradientInfo) return;
    // Edits a copy that starts as the component's present gradient, so keys the record does not
    // mention survive, then hands it back through the setter.
    Gradient colors = gradient.EffectGradient();
    gradientInfo->RevertInfo(colors);
    gradient.SetEffectGradient(colors);
}

// Gathers the components once. Effects added to the object later are not in the lists and are not
// restored.
void UITextEffRevert::OnWake() {
    uiText = GetComponent<UIText>();
    // Without a `UIText` on the object the lists stay empty and every property change is ignored.
    if (!uiText) return;
    outLines = GetGameObject().GetComponents<ThickOutlineOpt>();
    shadows = GetGameObject().GetComponents<ThickOutlineOptShadow>();
    gradients = GetGameObject().GetComponents<GradientEffect>();
}

void UITextEffRevert::OnPropertyChange(PropertyObject& obj) {
    if (!uiText) return;
    // Each property concerns one kind of effect, so restoring the outlines leaves shadows and
    // gradients as they are.
    switch (obj.PropertyType) {
        case DynamicPropertyType::TxtOutLine: return Restore<PackOutLineCfg>(outLines, TextOf(obj));
        case DynamicPropertyType::TxtShadw: return Restore<PackShadowCfg>(shadows, TextOf(obj));
        case DynamicPropertyType::TxtGradient: return Restore<PackGradientCfg>(gradients, TextOf(obj));
        default: return;
    }
}

// Shared by the outline, shadow and gradient records. The default is clear as well as black, so a
// record that gives only r, g and b stays invisible unless a is set too.
void PackColorCfg::Describe(kiln::Class<PackColorCfg>& type) {
    type.Summary("A colour in a text effect's packed settings.")
        .StoredField("r", &PackColorCfg::r)
        .Doc("Red, from 0 to 1.")
        .StoredField("g", &PackColorCfg::g)
        .Doc("Green, from 0 to 1.")
        .StoredField("b", &PackColorCfg::b)
        .Doc("Blue, from 0 to 1.")
        .StoredField("a", &PackColorCfg::a)
        .Doc("Opacity, from 0 to 1.")
        .Method("GetColor", &PackColorCfg::GetColor)
        .Doc("The record as a `Color`.")
        .Constructor<>()
        .Doc("Black, and clear.");
}

// The colour is optional here, while the width is not: an empty record put back sets the width to
// none but leaves the colour.
void PackOutLineCfg::Describe(kiln::Class<PackOutLineCfg>& type) {
    type.Summary("A text outline's packed settings.")
        .StoredField("width", &PackOutLineCfg::width)
        .Doc("The outline's thickness, in pixels.")
        .StoredField("colorInfo", &PackOutLineCfg::colorInfo)
        .Doc("None keeps the colour.")
        .Method("RevertInfo", &PackOutLineCfg::RevertInfo)
        .Doc("Puts these settings on the outline component.", {"outLine"})
        .Constructor<>()
        .Doc("An empty record: no width, and the colour kept.")
        .Constructor<const ThickOutlineOpt*>()
        .Doc("The settings of the outline component.", {"outLine"});
}

// The pair that `PackShadowCfg` keeps as its `distance`, the offset of a shadow: x 3 and y -2 lie
// 3 to the right and 2 down.
void PackDistanceCfg::Describe(kiln::Class<PackDistanceCfg>& type) {
    type.Summary("A distance-field text's packed settings.")
        .StoredField("x", &PackDistanceCfg::x)
        .Doc("Across, in pixels.")
        .StoredField("y", &PackDistanceCfg::y)
        .Doc("Up, in pixels.")
        .Constructor<>()
        .Doc("No distance.");
}

// The distance is always written back, so an empty record moves the shadow right behind the text;
// only the colour can be left out.
void PackShadowCfg::Describe(kiln::Class<PackShadowCfg>& type) {
    type.Summary("A text shadow's packed settings.")
        .StoredField("alpha", &PackShadowCfg::alpha)
        .Doc("Whether the shadow fades with the text.")
        .StoredField("colorInfo", &PackShadowCfg::colorInfo)
        .Doc("The shadow's colour; none keeps the colour.")
        .StoredField("distance", &PackShadowCfg::distance)
        .Doc("How far the shadow lies from the text.")
        .Method("RevertInfo", &PackShadowCfg::RevertInfo)
        .Doc("Puts these settings on the shadow component.", {"shadow"})
        .Constructor<>()
        .Doc("An empty record: no fade, no distance, and the colour kept.")
        .Constructor<const ThickOutlineOptShadow*>()
        .Doc("The settings of the shadow component.", {"shadow"});
}

// One entry of `gradColInfos`. `GradientCfg` makes one from each colour key and calls `GetColKey`
// to turn it back.
void GradColCfg::Describe(kiln::Class<GradColCfg>& type) {
    type.Summary("One colour key of a text gradient's packed settings.")
        .StoredField("colInfo", &GradColCfg::colInfo)
        .Doc("The key's colour.")
        .StoredField("time", &GradColCfg::time)
        .Doc("Where the key lies along the gradient, from 0 to 1.")
        .Method("GetColKey", &GradColCfg::GetColKey)
        .Doc("The record as a gradient's colour key.")
        .Constructor<>()
        .Doc("A black key at the start.");
}

// The counterpart for `gradAlpInfos`. Opacity has its own keys and times, so it can change at
// points where no colour key lies.
void GradAlpCfg::Describe(kiln::Class<GradAlpCfg>& type) {
    type.Summary("One opacity key of a text gradient's packed settings.")
        .StoredField("alpha", &GradAlpCfg::alpha)
        .Doc("The key's opacity, from 0 to 1.")
        .StoredField("time", &GradAlpCfg::time)
        .Doc("Where the key lies along the gradient, from 0 to 1.")
        .Method("GetAlpKey", &GradAlpCfg::GetAlpKey)
        .Doc("The record as a gradient's opacity key.")
        .Constructor<>()
        .Doc("A clear key at the start.");
}

void GradientCfg::Describe(kiln::Class<GradientCfg>& type) {
    type.Summary("The keys of a text gradient's packed settings.")
        .StoredField("mode", &GradientCfg::mode)
        .Doc("0 blends, 1 steps.")
        .StoredField("gradColInfos", &GradientCfg::gradColInfos)
        .Doc("None keeps the colour keys.")
        .StoredField("gradAlpInfos", &GradientCfg::gradAlpInfos)
        .Doc("None keeps the alpha keys.")
        .Constructor<>()
        .Doc("An empty record: it blends, and keeps the keys.")
        .Constructor<const Gradient&>()
        .Doc("The keys and the mode of the gradient.", {"gradient"});
}

// `blend` and `gradType` are the numbers of the component's own enumerations and are cast both
// ways, so renumbering those would change the meaning of records already stored.
void PackGradientCfg::Describe(kiln::Class<PackGradientCfg>& type) {
    type.Summary("A text gradient's packed settings: which vertices, the offset, the zoom and the blend.")
        .StoredField("vertices", &PackGradientCfg::vertices)
        .Doc("Whether the gradient colours the vertices; off, the mesh is left as it is.")
        .StoredField("offset", &PackGradientCfg::offset)
        .Doc("Moves the gradient along its direction.")
        .StoredField("zoom", &PackGradientCfg::zoom)
        .Doc("Widens the gradient about its middle.")
        .StoredField("blend", &PackGradientCfg::blend)
        .Doc("0 override, 1 add, 2 multiply.")
        .StoredField("gradType", &PackGradientCfg::gradType)
        .Doc("0 horizontal, 1 vertical, 2 radial, 3 diamond.")
        .StoredField("gradientInfo", &PackGradientCfg::gradientInfo)
        .Doc("The gradient's keys; none keeps them.")
        .Method("RevertInfo", &PackGradientCfg::RevertInfo)
        .Doc("Puts these settings on the gradient component.", {"gradient"})
        .Constructor<>()
        .Doc("A record that adds a horizontal gradient, and keeps its keys.")
        .Constructor<const GradientEffect*>()
        .Doc("The settings of the gradient component.", {"gradient"});
}

void UITextEffRevert::Describe(kiln::Class<UITextEffRevert>& type) {
    type.Summary(
        "Puts the outlines, shadows and gradients of the text on its object back as JSON lists of their records say: "
        "the first record on the first component of its kind, and so on. The components without a record are switched "
        "off.");
    DescribeBinding(type);
}

KILN_CLASS(PackColorCfg);
KILN_CLASS(PackOutLineCfg);
KILN_CLASS(PackDistanceCfg);
KILN_CLASS(PackShadowCfg);
KILN_CLASS(GradColCfg);
KILN_CLASS(GradAlpCfg);
KILN_CLASS(GradientCfg);
KILN_CLASS(PackGradientCfg);
// The only component among these types, hence the only one with a base named; the records are
// plain values.
KILN_CLASS(UITextEffRevert, kiln::Behaviour);

}  // namespace zib
