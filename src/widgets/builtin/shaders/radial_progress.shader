// Shows the share `_Fillpercentage` of the picture, clockwise from the top.
#pragma shader "UI/RadialProgress"
#include "tinted.glsl"

uniform float _Fillpercentage = 1.0;

vec4 Fragment() {
    vec4 color = Tinted();
    vec2 fromCenter = v_uv0 - 0.5;
    float turn = fract(atan(fromCenter.x, fromCenter.y) / radians(360.0));
    return turn < _Fillpercentage || _Fillpercentage >= 1.0 ? color : vec4(0);
}
