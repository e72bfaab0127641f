#pragma shader "Sprites/Default"
#include "tinted.glsl"

vec4 Fragment() {
    return Tinted();
}
