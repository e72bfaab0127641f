#pragma shader "UI/Default"
#include "tinted.glsl"

vec4 Fragment() {
    return Tinted();
}
