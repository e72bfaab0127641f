#pragma shader "Particles/Alpha Blended"
#include "tinted.glsl"

vec4 Fragment() {
    return Tinted();
}
