// A jigsaw piece that is not yet the player's: its window of the picture without the colours.
#pragma shader "UI/JigsawPieceGrey"
#include "tinted.glsl"

vec4 Fragment() {
    vec4 color = Tinted();
    return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
