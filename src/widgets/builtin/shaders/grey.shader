// Takes the colour out, for what is locked or disabled.
#pragma shader "UI/Grey"
#include "tinted.glsl"

vec4 Fragment() {
    vec4 color = Tinted();
    return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
