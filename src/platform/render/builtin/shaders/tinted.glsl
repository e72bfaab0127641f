// The main texture, tinted by the vertices and by the material.

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color = vec4(1);

vec4 Tinted() {
    return texture(_MainTex, v_mainUv) * v_color * _Color;
}
