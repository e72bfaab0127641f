// What the outline shaders share; see ThickOutlineOpt for the vertex channels. The shader that includes this says how
// closely to look: kRings circles around each pixel, with kSpokes samples on the outermost.

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _Color = vec4(1);
uniform float _TexelsPerUnit = 1.0;

const float kFullTurn = 6.2831853;

// Nothing outside the glyph's own piece of the atlas, where other glyphs lie.
float GlyphAt(vec2 uv, vec2 uvMax) {
    vec2 inside = step(v_uv1, uv) * step(uv, uvMax);
    return textureLod(_MainTex, uv, 0.0).a * inside.x * inside.y;
}

// The most of the glyph that lies within the radius.
float GlyphNear(vec2 radius, vec2 uvMax) {
    float most = GlyphAt(v_uv0, uvMax);
    for (int ring = 1; ring <= kRings; ++ring) {
        int spokes = kSpokes * ring / kRings;
        for (int spoke = 0; spoke < spokes; ++spoke) {
            float angle = kFullTurn * float(spoke) / float(spokes);
            vec2 offset = vec2(cos(angle), sin(angle)) * radius * float(ring) / float(kRings);
            most = max(most, GlyphAt(v_uv0 + offset, uvMax));
        }
    }
    return most;
}

vec4 Outlined(float width, vec2 uvMax) {
    bool isOutline = v_uv3.x > 0.5;
    float coverage = isOutline ? GlyphNear(max(width, 0.0) * _TexelsPerUnit * _MainTex_TexelSize.xy, uvMax)
                               : textureLod(_MainTex, v_uv0, 0.0).a;
    return vec4(v_color.rgb, v_color.a * coverage) * _Color;
}
