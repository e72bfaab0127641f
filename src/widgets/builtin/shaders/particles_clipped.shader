// Particles that show only inside "_ClipRect" (the world's left, bottom, right and top) while "_UseClipRect" is 1.
#pragma shader "Particles/Clipped"
#include "tinted.glsl"

uniform vec4 _ClipRect;
uniform float _UseClipRect;

vec4 Fragment() {
    vec4 color = Tinted();
    bool isInside = all(greaterThanEqual(v_world.xy, _ClipRect.xy)) && all(lessThan(v_world.xy, _ClipRect.zw));
    return _UseClipRect > 0.5 && !isInside ? vec4(0) : color;
}
