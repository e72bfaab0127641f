// A cover that shows only where the mask "_RendTex", of the picture's size, still has its alpha.
#pragma shader "UI/ScratchOff"
#include "tinted.glsl"

uniform sampler2D _RendTex;

vec4 Fragment() {
    vec4 color = Tinted();
    return vec4(color.rgb, color.a * texture(_RendTex, v_uv0).a);
}
