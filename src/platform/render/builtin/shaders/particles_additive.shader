#pragma shader "Particles/Additive"
#pragma blend SrcAlpha One
#include "tinted.glsl"

vec4 Fragment() {
    return Tinted();
}
