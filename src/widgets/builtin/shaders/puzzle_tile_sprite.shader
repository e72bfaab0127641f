// A whole picture of which only one jigsaw piece shows: the rectangle of half size ("_Width", "_Heigth") around
// "_Center", in shares of the picture, turned by "_Rotate" degrees. "_IsSetGray" takes the colours out.
#pragma shader "Sprites/JigsawPiece"
#include "tinted.glsl"

uniform float _Width = 0.05;
uniform float _Heigth = 0.05;
uniform float _Rotate;
uniform vec4 _Center = vec4(0.5, 0.5, 0, 0);
uniform float _IsSetGray;

vec4 Fragment() {
    vec4 color = Tinted();
    float turn = radians(_Rotate);
    vec2 offset = v_uv0 - _Center.xy;
    vec2 inPiece = vec2(cos(turn) * offset.x + sin(turn) * offset.y, -sin(turn) * offset.x + cos(turn) * offset.y);
    if (abs(inPiece.x) > _Width || abs(inPiece.y) > _Heigth) return vec4(0);
    vec3 grey = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
    return vec4(mix(color.rgb, grey, step(0.5, _IsSetGray)), color.a);
}
