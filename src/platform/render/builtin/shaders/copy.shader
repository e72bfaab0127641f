#pragma shader "Hidden/Copy"
#pragma blend One Zero
#include "tinted.glsl"

vec4 Fragment() {
    return Tinted();
}
