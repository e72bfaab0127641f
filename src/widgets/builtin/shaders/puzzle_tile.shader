// A jigsaw piece's window of its picture, darkened toward the window's edge where the neighbouring pieces begin.
#pragma shader "UI/JigsawPiece"
#include "tinted.glsl"

uniform float _EdgeShade = 0.25;

vec4 Fragment() {
    vec4 color = Tinted();
    vec2 fromEdge = min(v_uv0, 1.0 - v_uv0);
    float shade = _EdgeShade * (1.0 - smoothstep(0.0, 0.12, min(fromEdge.x, fromEdge.y)));
    return vec4(color.rgb * (1.0 - shade), color.a);
}
