// Dissolves between a picture's two looks. At a `_Threshold` of 0 or less it has its own colours, and from 2 up it is
// grey and tinted by `_LockColor`. In between a ragged, glowing edge runs from its bottom to its top.
#pragma shader "UI/TwoColDissolve"
#include "tinted.glsl"

uniform float _Threshold = 0.0;
uniform vec4 _LockColor = vec4(0.6, 0.6, 0.7, 1);
uniform vec4 _EdgeColor = vec4(1, 0.85, 0.4, 1);
uniform float _EdgeWidth = 0.08;
uniform float _NoiseScale = 12.0;

float Hash(vec2 cell) {
    return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453);
}

float Noise(vec2 point) {
    vec2 cell = floor(point);
    vec2 blend = smoothstep(0.0, 1.0, fract(point));
    float below = mix(Hash(cell), Hash(cell + vec2(1, 0)), blend.x);
    float above = mix(Hash(cell + vec2(0, 1)), Hash(cell + vec2(1, 1)), blend.x);
    return mix(below, above, blend.y);
}

vec4 Fragment() {
    vec4 color = Tinted();
    // Stays clear of 0 and 2 by the edge's width, so that no edge shows at either end.
    float level = mix(_EdgeWidth, 2.0 - _EdgeWidth, mix(1.0 - v_uv0.y, Noise(v_uv0 * _NoiseScale), 0.3));
    vec3 locked = dot(color.rgb, vec3(0.299, 0.587, 0.114)) * _LockColor.rgb;
    float glow = 1.0 - smoothstep(0.0, _EdgeWidth, abs(level - _Threshold));
    return vec4(mix(level < _Threshold ? locked : color.rgb, _EdgeColor.rgb, glow * _EdgeColor.a), color.a);
}
