#pragma shader "UI/ThickOutlineOpt"
// For a material that belongs to one outline.

const int kRings = 3;
const int kSpokes = 18;

#include "thick_outline.glsl"

uniform float _OutlineWidth;

vec4 Fragment() {
    return Outlined(_OutlineWidth, v_uv2);
}
