#pragma shader "UI/DistanceField"
// The texture's alpha is the distance from a glyph's edge, which lies at one half.

uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1);
uniform vec4 _OutlineColor = vec4(0, 0, 0, 1);
uniform float _OutlineWidth = 0.0;  // In 0..1 of the field's reach.

const float kEdge = 0.5;

float Coverage(float field, float edge) {
    return clamp((field - edge) / max(fwidth(field), 1e-4) + 0.5, 0.0, 1.0);
}

vec4 Fragment() {
    float field = texture(_MainTex, v_uv0).a;
    vec4 face = v_color * _Color;
    float inFace = Coverage(field, kEdge);
    float inOutline = Coverage(field, kEdge - 0.45 * min(_OutlineWidth, 1.0));
    if (_OutlineWidth <= 0.0) return vec4(face.rgb, face.a * inFace);
    vec4 color = mix(vec4(_OutlineColor.rgb, _OutlineColor.a * v_color.a), face, inFace);
    return vec4(color.rgb, color.a * inOutline);
}
