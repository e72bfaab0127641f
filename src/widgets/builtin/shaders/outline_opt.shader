#pragma shader "UI/OutlineOpt"
// For the outline that brings its width and its text's alpha in the tangent: (0, 0, alpha, width). The width is in
// units of the reference screen, which "_FontTex_PixelSize" scales by the screen ratio.

const int kRings = 2;
const int kSpokes = 12;

#include "thick_outline.glsl"

uniform vec4 _FontTex_PixelSize;

vec4 Fragment() {
    vec4 color = Outlined(v_tangent.w * max(_FontTex_PixelSize.z, 0.0), v_uv2);
    return v_uv3.x > 0.5 ? vec4(color.rgb, color.a * v_tangent.z) : color;
}
