// Plays the frames of a sheet of `_Columns` by `_Rows`, row by row from the top left, `_FramesPerSecond` of them each
// second, and then from the first again after `_FrameCount`.
#pragma shader "UI/EmojiFrames"

uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1);
uniform float _Columns = 1.0;
uniform float _Rows = 1.0;
uniform float _FrameCount = 1.0;
uniform float _FramesPerSecond = 10.0;

vec4 Fragment() {
    float frame = mod(floor(u_time * _FramesPerSecond), max(_FrameCount, 1.0));
    vec2 cell = vec2(mod(frame, _Columns), _Rows - 1.0 - floor(frame / _Columns));
    return texture(_MainTex, (cell + v_uv0) / vec2(_Columns, _Rows)) * v_color * _Color;
}
