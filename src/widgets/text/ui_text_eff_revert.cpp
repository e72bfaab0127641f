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
    for (const auto& component : components) {
        if (component) component->SetEnabled(false);
    }
    const auto records = kiln::ReadLenient<std::vector<Record>>(kiln::ParseJson(json));
    for (size_t i = 0; i < records.size() && i < components.size(); ++i) {
        if (!components[i]) continue;
        components[i]->SetEnabled(true);
        records[i].RevertInfo(*components[i]);
    }
}

}  // namespace

PackOutLineCfg::PackOutLineCfg(const ThickOutlineOpt* outLine) {
    if (!outLine) return;
    width = outLine->OutlineWidth;
    colorInfo = PackColorCfg(outLine->OutlineColor);
}

void PackOutLineCfg::RevertInfo(ThickOutlineOpt& outLine) const {
    outLine.OutlineWidth = width;
    if (colorInfo) outLine.OutlineColor = colorInfo->GetColor();
}

PackShadowCfg::PackShadowCfg(const ThickOutlineOptShadow* shadow) {
    if (!shadow) return;
    alpha = shadow->UseGraphicAlpha();
    colorInfo = PackColorCfg(shadow->EffectColor());
    distance = {shadow->EffectDistance().x, shadow->EffectDistance().y};
}

void PackShadowCfg::RevertInfo(ThickOutlineOptShadow& shadow) const {
    shadow.SetUseGraphicAlpha(alpha);
    shadow.SetEffectDistance({distance.x, distance.y});
    if (colorInfo) shadow.SetEffectColor(colorInfo->GetColor());
}

GradientCfg::GradientCfg(const Gradient& gradient) : mode(static_cast<int>(gradient.mode)) {
    // An empty set of keys is stored as none, which keeps the keys of whatever it is put back on.
    if (!gradient.colorKeys.empty()) {
        gradColInfos.emplace();
        for (const Gradient::ColorKey& key : gradient.colorKeys) gradColInfos->emplace_back(key);
    }
    if (!gradient.alphaKeys.empty()) {
        gradAlpInfos.emplace();
        for (const Gradient::AlphaKey& key : gradient.alphaKeys) gradAlpInfos->emplace_back(key);
    }
}

void GradientCfg::RevertInfo(Gradient& gradient) const {
    gradient.mode = static_cast<Gradient::Mode>(mode);
    if (gradColInfos) {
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
    gradientInfo = GradientCfg(gradient->EffectGradient());
}

void PackGradientCfg::RevertInfo(GradientEffect& gradient) const {
    gradient.SetOffset(offset);
    gradient.SetZoom(zoom);
    gradient.SetModifyVertices(vertices);
    gradient.SetBlendMode(static_cast<GradientEffect::Blend>(blend));
    gradient.SetGradientType(static_cast<GradientEffect::Type>(gradType));
    if (!gradientInfo) return;
    Gradient colors = gradient.EffectGradient();
    gradientInfo->RevertInfo(colors);
    gradient.SetEffectGradient(colors);
}

void UITextEffRevert::OnWake() {
    uiText = GetComponent<UIText>();
    if (!uiText) return;
    outLines = GetGameObject().GetComponents<ThickOutlineOpt>();
    shadows = GetGameObject().GetComponents<ThickOutlineOptShadow>();
    gradients = GetGameObject().GetComponents<GradientEffect>();
}

void UITextEffRevert::OnPropertyChange(PropertyObject& obj) {
    if (!uiText) return;
    switch (obj.PropertyType) {
        case DynamicPropertyType::TxtOutLine: return Restore<PackOutLineCfg>(outLines, TextOf(obj));
        case DynamicPropertyType::TxtShadw: return Restore<PackShadowCfg>(shadows, TextOf(obj));
        case DynamicPropertyType::TxtGradient: return Restore<PackGradientCfg>(gradients, TextOf(obj));
        default: return;
    }
}

void PackColorCfg::Describe(kiln::Class<PackColorCfg>& type) {
    type.Summary("A colour in a text effect's packed settings.")
        .StoredField("r", &PackColorCfg::r)
        .StoredField("g", &PackColorCfg::g)
        .StoredField("b", &PackColorCfg::b)
        .StoredField("a", &PackColorCfg::a)
        .Method("GetColor", &PackColorCfg::GetColor)
        .Constructor<>();
}

void PackOutLineCfg::Describe(kiln::Class<PackOutLineCfg>& type) {
    type.Summary("A text outline's packed settings.")
        .StoredField("width", &PackOutLineCfg::width)
        .StoredField("colorInfo", &PackOutLineCfg::colorInfo)
        .Doc("None keeps the colour.")
        .Method("RevertInfo", &PackOutLineCfg::RevertInfo)
        .Doc({"outLine"})
        .Constructor<>()
        .Constructor<const ThickOutlineOpt*>()
        .Doc({"outLine"});
}

void PackDistanceCfg::Describe(kiln::Class<PackDistanceCfg>& type) {
    type.Summary("A distance-field text's packed settings.")
        .StoredField("x", &PackDistanceCfg::x)
        .StoredField("y", &PackDistanceCfg::y)
        .Constructor<>();
}

void PackShadowCfg::Describe(kiln::Class<PackShadowCfg>& type) {
    type.Summary("A text shadow's packed settings.")
        .StoredField("alpha", &PackShadowCfg::alpha)
        .Doc("Whether the shadow fades with the text.")
        .StoredField("colorInfo", &PackShadowCfg::colorInfo)
        .StoredField("distance", &PackShadowCfg::distance)
        .Method("RevertInfo", &PackShadowCfg::RevertInfo)
        .Doc({"shadow"})
        .Constructor<>()
        .Constructor<const ThickOutlineOptShadow*>()
        .Doc({"shadow"});
}

void GradColCfg::Describe(kiln::Class<GradColCfg>& type) {
    type.Summary("One colour key of a text gradient's packed settings.")
        .StoredField("colInfo", &GradColCfg::colInfo)
        .StoredField("time", &GradColCfg::time)
        .Method("GetColKey", &GradColCfg::GetColKey)
        .Constructor<>();
}

void GradAlpCfg::Describe(kiln::Class<GradAlpCfg>& type) {
    type.Summary("One opacity key of a text gradient's packed settings.")
        .StoredField("alpha", &GradAlpCfg::alpha)
        .StoredField("time", &GradAlpCfg::time)
        .Method("GetAlpKey", &GradAlpCfg::GetAlpKey)
        .Constructor<>();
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
        .Constructor<const Gradient&>()
        .Doc({"gradient"});
}

void PackGradientCfg::Describe(kiln::Class<PackGradientCfg>& type) {
    type.Summary("A text gradient's packed settings: which vertices, the offset, the zoom and the blend.")
        .StoredField("vertices", &PackGradientCfg::vertices)
        .StoredField("offset", &PackGradientCfg::offset)
        .StoredField("zoom", &PackGradientCfg::zoom)
        .StoredField("blend", &PackGradientCfg::blend)
        .Doc("0 override, 1 add, 2 multiply.")
        .StoredField("gradType", &PackGradientCfg::gradType)
        .Doc("0 horizontal, 1 vertical, 2 radial, 3 diamond.")
        .StoredField("gradientInfo", &PackGradientCfg::gradientInfo)
        .Method("RevertInfo", &PackGradientCfg::RevertInfo)
        .Doc({"gradient"})
        .Constructor<>()
        .Constructor<const GradientEffect*>()
        .Doc({"gradient"});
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
KILN_CLASS(UITextEffRevert, kiln::Behaviour);

}  // namespace zib
