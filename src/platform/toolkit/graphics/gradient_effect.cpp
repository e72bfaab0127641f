/*
 * Evaluates gradients given by keys and colours a mesh's vertices with them. ModifyMesh measures
 * the box around the vertices, turns each position into shares of that box, has PlaceOf reduce it
 * to one number along the gradient, and mixes the colour from Evaluate into the vertex. Evaluate
 * looks up colour and alpha separately through KeyedAt, which needs its keys sorted by time.
 * Vertices are edited in place, so the colours that earlier steps left are the input here.
 */
#include "platform/toolkit/graphics/gradient_effect.h"

#include <algorithm>

#include "platform/reflect/class.h"
#include "platform/toolkit/graphics/vertex_helper.h"

namespace kiln {
namespace {

/// The narrowest a zoom makes the gradient, as a share of its length.
constexpr float kLeastSpread = 0.01f;

/// The value of the keys at `time`, each key given by its time and value.
template <class Key, class Value, class Of>
Value KeyedAt(const std::vector<Key>& keys, float time, Gradient::Mode mode, Value none, Of valueOf) {
    if (keys.empty()) return none;
    // Finds the first key at or after `time`, so the key before it lies strictly earlier. With
    // keys at 0, 0.5 and 1, a time of 0.5 stops at the middle key and 0.6 at the last. Two keys
    // that share a time make a hard edge: that time gives the first, and anything just after
    // starts from the second.
    const auto after = std::ranges::find_if(keys, [time](const Key& key) { return key.time >= time; });
    if (after == keys.begin()) return valueOf(keys.front());
    if (after == keys.end()) return valueOf(keys.back());
    // With keys at 0 and 1, time 0 gives the first key and 0.01 already the second.
    if (mode == Gradient::Mode::Fixed) return valueOf(*after);
    const Key& before = *std::prev(after);
    const float span = after->time - before.time;
    // Between keys at 0.2 and 0.6, a time of 0.3 lies a quarter of the way.
    return Lerp(valueOf(before), valueOf(*after), span > 0 ? (time - before.time) / span : 1);
}

template <class Key>
std::vector<Key> SortedByTime(std::vector<Key> keys) {
    // Stable, so that keys with equal times keep their given order, which decides the side of a
    // hard edge that each one colours.
    std::ranges::stable_sort(keys, {}, &Key::time);
    return keys;
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    // Keys may come in any order from content and scripts.
    const auto colors = std::ranges::is_sorted(colorKeys, {}, &ColorKey::time) ? colorKeys : SortedByTime(colorKeys);
    const auto alphas = std::ranges::is_sorted(alphaKeys, {}, &AlphaKey::time) ? alphaKeys : SortedByTime(alphaKeys);
    const Color color = KeyedAt(colors, time, mode, Color::White(), [](const ColorKey& key) { return key.color; });
    const float alpha = KeyedAt(alphas, time, mode, 1.0f, [](const AlphaKey& key) { return key.alpha; });
    // Replaces the alpha that the colour keys carry, so opacity comes from the alpha keys alone.
    return color.WithAlpha(alpha);
}

// Takes a position in shares of the mesh's box, from (0, 0) to (1, 1). The result may fall outside
// 0..1; ModifyMesh clamps it.
float GradientEffect::PlaceOf(Vector2 normalized) const {
    const Vector2 fromMiddle = normalized - Vector2(0.5f);
    float place = 0;
    switch (m_Type) {
        case Type::Horizontal: place = normalized.x; break;
        case Type::Vertical: place = normalized.y; break;
        // Doubled so that the middle of an edge, 0.5 from the centre, comes to 1; a corner comes
        // to about 1.41.
        case Type::Radial: place = glm::length(fromMiddle) * 2; break;
        // A corner comes to 0.5 + 0.5 = 1, the middle of an edge to 0.5.
        case Type::Diamond: place = std::abs(fromMiddle.x) + std::abs(fromMiddle.y); break;
    }
    // Scales about 0.5, then shifts, so zoom does not scale the offset. Zoom 1 maps 0..1 onto
    // 0.25..0.75, which shows the middle half of the gradient. The floor keeps the divisor
    // positive at a zoom of -1 or less, where it would otherwise reach zero or reverse the
    // gradient.
    return (place - 0.5f) / std::max(1 + m_Zoom, kLeastSpread) + 0.5f + m_Offset;
}

void GradientEffect::ModifyMesh(VertexHelper& mesh) {
    // An empty mesh has to leave here, because the box starts from the first vertex.
    if (!IsActiveAndEnabled() || !m_ModifyVertices || mesh.VertexCount() == 0) return;
    const std::span<Vertex> vertices = mesh.Vertices();
    Vector2 min(vertices[0].position);
    Vector2 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, Vector2(vertex.position));
        max = glm::max(max, Vector2(vertex.position));
    }
    // Avoids a division by zero for a mesh without width or height; its vertices then get share 0
    // on that axis.
    const Vector2 size = glm::max(max - min, Vector2(1e-6f));
    for (Vertex& vertex : vertices) {
        const Color gradient = m_Gradient.Evaluate(Clamp01(PlaceOf((Vector2(vertex.position) - min) / size)));
        const Color own = vertex.color.ToColor();
        Color mixed = gradient;
        if (m_Blend == Blend::Add) mixed = own + gradient;
        if (m_Blend == Blend::Multiply) mixed = own * gradient;
        // Overrules the alpha of the sum or product: 0.5 and 0.5 make 0.25 even for Add.
        mixed.a = own.a * gradient.a;
        vertex.color = Color32::From(Color{Clamp01(mixed.r), Clamp01(mixed.g), Clamp01(mixed.b), Clamp01(mixed.a)});
    }
}

void GradientColorKey::Describe(Class<GradientColorKey>& type) {
    type.Summary("One colour of a gradient and where it stands, from 0 to 1.")
        .StoredField("color", &GradientColorKey::color)
        .Doc("The `Color` at this key.")
        .StoredField("time", &GradientColorKey::time)
        .Doc("Where on the gradient it stands, 0..1.")
        .Constructor<>()
        .Doc("Opaque white at 0.");
}

void GradientAlphaKey::Describe(Class<GradientAlphaKey>& type) {
    type.Summary("One opacity of a gradient and where it stands, from 0 to 1.")
        .StoredField("alpha", &GradientAlphaKey::alpha)
        .Doc("The opacity at this key, 0..1.")
        .StoredField("time", &GradientAlphaKey::time)
        .Doc("Where on the gradient it stands, 0..1.")
        .Constructor<>()
        .Doc("Opaque at 0.");
}

void Gradient::Describe(Class<Gradient>& type) {
    type.Summary("Colours along a line from 0 to 1, with the alpha kept apart.")
        .StoredField("mode", &Gradient::mode)
        .Doc("Whether it blends between its keys or steps from one to the next, a `GradientMode`.")
        .StoredField("colorKeys", &Gradient::colorKeys)
        .Doc("The `GradientColorKey`s, in order of time.")
        .StoredField("alphaKeys", &Gradient::alphaKeys)
        .Doc("The `GradientAlphaKey`s, in order of time.")
        .Method("Evaluate", &Gradient::Evaluate)
        .Doc(
            "Between two keys, blended or the later one's; before the first and after the last, that key's. Without "
            "keys, opaque white.",
            {"time"})
        .Constructor<>()
        .Doc("Opaque white throughout.");
}

void GradientEffect::Describe(Class<GradientEffect>& type) {
    using Self = GradientEffect;
    // Writes go through the setters, where ChangeMesh marks the vertices only if the value
    // differs; for `effectGradient` that compares the mode and the keys.
    type.Summary(
            "Colours a graphic's vertices by where they lie in its mesh: from left to right, from bottom to top, from "
            "the middle outward in circles, or in diamonds. `zoom` widens the gradient about its middle, `offset` "
            "moves it along.")
        .StoredProperty("gradientType", &Self::m_Type, &Self::SetGradientType)
        .Doc("Which way the gradient runs, a `GradientType`.")
        .StoredProperty("blendMode", &Self::m_Blend, &Self::SetBlendMode)
        .Doc("How the gradient's colour meets a vertex's, a `GradientBlend`; opacity is always multiplied.")
        .StoredProperty("modifyVertices", &Self::m_ModifyVertices, &Self::SetModifyVertices)
        .Doc("Whether the effect colours the mesh; off, the mesh is left as it is.")
        .StoredProperty("offset", &Self::m_Offset, &Self::SetOffset)
        .Doc("Moves the gradient along its direction, in shares of its length.")
        .StoredProperty("zoom", &Self::m_Zoom, &Self::SetZoom)
        .Doc("Widens the gradient about its middle: 0 spans the mesh, 1 twice as far.")
        .StoredProperty("effectGradient", &Self::m_Gradient, &Self::SetEffectGradient)
        .Doc("The `Gradient` that colours the vertices.");
}

KILN_CLASS(GradientColorKey);
KILN_CLASS(GradientAlphaKey);
KILN_CLASS(Gradient);
// KeyedAt blends for any mode but Fixed, so a further mode needs a branch there too.
KILN_ENUM(GradientMode, Blend, Fixed);
KILN_ENUM_SUMMARY(GradientMode, "Whether a gradient blends between its keys or steps from one to the next.",
                  "Blend: Between two keys the colour and the alpha pass smoothly from one to the other.",
                  "Fixed: Between two keys the colour and the alpha are those of the later key, with no blending.");
KILN_CLASS(GradientEffect, MeshEffect);
KILN_ENUM(GradientType, Horizontal, Vertical, Radial, Diamond);
KILN_ENUM_SUMMARY(GradientType, "The directions of a gradient.",
                  "Horizontal: From the left edge of the graphic (0) to the right (1).",
                  "Vertical: From the bottom of the graphic (0) to the top (1).",
                  "Radial: In circles from the centre (0) to the middle of each edge (1); the corners lie beyond and "
                  "take the last key.",
                  "Diamond: In diamonds from the centre (0) to the corners (1).");
KILN_ENUM(GradientBlend, Override, Add, Multiply);
KILN_ENUM_SUMMARY(
    GradientBlend,
    "How a gradient's colour meets a vertex's. Alpha is always multiplied, so that a fading graphic still fades.",
    "Override: The gradient's colour replaces the vertex's own.",
    "Add: The gradient's colour is added to the vertex's own, each channel capped at 1.",
    "Multiply: The vertex's own colour is multiplied by the gradient's, which only darkens it.");

}  // namespace kiln
