// A page that turns about its left edge, the spine: "_CurPageAngle" 0 lies flat and 1 has turned over onto the left.
// The paper lags behind the spine by "_WaveLength" times "_WaveIntensity" at mid-turn, most at its far edge, which
// lifts toward the viewer. The front shows the page's picture and the back "_BackTex". Vertices come in the canvas's
// space and are bent in the page's own.
#pragma shader "UI/PageTurn"
#include "tinted.glsl"

uniform sampler2D _BackTex;

#pragma vertex
uniform mat4 _CanvasToLocalMatrix;
uniform mat4 _LocalToCanvasMatrix;
uniform float _HalfWidth = 1.0;
uniform float _CurPageAngle;
uniform float _OffsetX;
uniform float _WaveLength = -0.005;
uniform float _WaveIntensity = 120.0;
uniform float _WaveDetail1 = 0.01;
uniform float _WaveDetail2 = 1.0;
uniform float _WaveDetail3 = 1.5;
uniform float _XRotationIntensity = 0.5;

const float kHalfTurn = 3.14159265;

vec3 Vertex(vec3 position) {
    vec3 local = (_CanvasToLocalMatrix * vec4(position, 1.0)).xyz;
    float width = max(2.0 * _HalfWidth, 0.0001);
    float spine = _OffsetX - _HalfWidth;
    float along = local.x - spine;
    float reach = clamp(along / width, 0.0, 1.0);
    float angle = clamp(_CurPageAngle, 0.0, 1.0) * kHalfTurn;
    float lift = sin(angle);
    float lag = _WaveLength * _WaveIntensity * lift * pow(reach, _WaveDetail3);
    float ripple = _WaveDetail1 * sin(reach * _WaveDetail2 * kHalfTurn) * lift;
    float turn = clamp(angle + lag + ripple, 0.0, kHalfTurn);
    float nearness = sin(turn) * reach;
    local.x = spine + along * cos(turn);
    local.y *= 1.0 + 0.5 * _XRotationIntensity * nearness;
    return (_LocalToCanvasMatrix * vec4(local, 1.0)).xyz;
}

#pragma fragment
vec4 Fragment() {
    // The canvas winds its quads clockwise, as seen.
    if (!gl_FrontFacing) return Tinted();
    return texture(_BackTex, vec2(1.0 - v_uv0.x, v_uv0.y)) * v_color;
}
