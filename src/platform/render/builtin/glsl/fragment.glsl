#version 300 es
// What stands in front of every pass, which defines Fragment().

precision highp float;
precision highp int;

in vec3 v_position, v_world, v_normal;
in vec4 v_tangent, v_color;
in vec2 v_uv0, v_uv1, v_uv2, v_uv3;
in vec2 v_mainUv;

uniform float u_time;
uniform vec4 u_clip;
uniform float u_leastAlpha;

out vec4 o_color;

vec4 Fragment();

void main() {
    o_color = Fragment();
#ifdef KILN_CUTS
    // Only draws that clip or take the shape of their picture pay for the test: discarding is slow everywhere.
    bool isInside = all(greaterThanEqual(v_position.xy, u_clip.xy)) && all(lessThan(v_position.xy, u_clip.zw));
    if (!isInside || o_color.a < u_leastAlpha) discard;
#endif
}
