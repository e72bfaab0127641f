// For a material that many outlines share: each brings its width along in uv2.x.
#include "thick_outline.glsl"

const float kWidthInUv = 100.0;

vec4 Fragment() {
    float width = round(v_uv2.x / kWidthInUv);
    return Outlined(width, v_uv2 - vec2(width * kWidthInUv, 0.0));
}
