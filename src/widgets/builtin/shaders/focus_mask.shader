// The tutorial's dimming: "_Color" everywhere but in a round hole of "_Radius" around "_Center", with a soft edge
// "_EdgeSoftness" wide inside it. Centre and radius are in the mask's own space, whose rectangle is "_LocalRect".
#pragma shader "UI/FocusMask"

uniform vec4 _Color = vec4(0, 0, 0, 0.7);
uniform vec4 _Center;
uniform float _Radius;
uniform float _EdgeSoftness;
uniform vec4 _LocalRect = vec4(0, 0, 1, 1);

vec4 Fragment() {
    vec2 local = _LocalRect.xy + v_uv0 * _LocalRect.zw;
    float distanceOut = distance(local, _Center.xy) - _Radius;
    float covered = _EdgeSoftness > 0.0 ? clamp(distanceOut / _EdgeSoftness + 1.0, 0.0, 1.0) : step(0.0, distanceOut);
    return vec4(_Color.rgb, _Color.a * covered) * v_color;
}
