// A blur along one direction, in two passes: 0 copies "_MainTex", 1 blurs "_TmpTex" along "_Direction", in turns from
// the right, with samples "_BlurRadius" texels apart. With USE_PASS_REDNER on, pass 0 shows "_TmpTex" and pass 1 draws
// nothing, so that the image shows what was blurred.
#pragma shader "UI/DirectionBlur"
#pragma keywords USE_PASS_REDNER

uniform sampler2D _MainTex;
uniform sampler2D _TmpTex;
uniform vec4 _TmpTex_TexelSize;
uniform float _Direction = 0.5;
uniform float _BlurRadius = 1.0;
uniform float _SrcBlend = 5.0;
uniform float _DstBlend = 10.0;

#pragma pass
#pragma blend [_SrcBlend] [_DstBlend]
vec4 Fragment() {
#ifdef USE_PASS_REDNER
    return texture(_TmpTex, v_uv0) * v_color;
#else
    return texture(_MainTex, v_uv0);
#endif
}

#pragma pass
#pragma blend [_SrcBlend] [_DstBlend]
vec4 Fragment() {
#ifdef USE_PASS_REDNER
    return vec4(0);
#else
    float turn = _Direction * radians(360.0);
    vec2 step = vec2(cos(turn), sin(turn)) * _BlurRadius * _TmpTex_TexelSize.xy;
    // Seven samples, weighted as a binomial.
    vec4 sum = texture(_TmpTex, v_uv0) * 20.0;
    sum += (texture(_TmpTex, v_uv0 + step) + texture(_TmpTex, v_uv0 - step)) * 15.0;
    sum += (texture(_TmpTex, v_uv0 + 2.0 * step) + texture(_TmpTex, v_uv0 - 2.0 * step)) * 6.0;
    sum += texture(_TmpTex, v_uv0 + 3.0 * step) + texture(_TmpTex, v_uv0 - 3.0 * step);
    return sum / 64.0;
#endif
}
