// Plays the frames of a sheet of `_Columns` by `_Rows`, row by row from the top left, `_FramesPerSecond` of them each
// second, and then from the first again after `_FrameCount`.
#pragma shader "UI/EmojiFrames"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _Color = vec4(1);
uniform float _Columns = 1.0;
uniform float _Rows = 1.0;
uniform float _FrameCount = 1.0;
uniform float _FramesPerSecond = 10.0;

vec4 Fragment() {
    float frame = mod(floor(u_time * _FramesPerSecond), max(_FrameCount, 1.0));
    vec2 cells = vec2(_Columns, _Rows);
    vec2 cell = vec2(mod(frame, _Columns), _Rows - 1.0 - floor(frame / _Columns));
    // Half a texel in from the cell's edges, so that the next frame does not bleed in.
    vec2 inset = _MainTex_TexelSize.xy * cells * 0.5;
    return texture(_MainTex, (cell + clamp(v_uv0, inset, 1.0 - inset)) / cells) * v_color * _Color;
}
