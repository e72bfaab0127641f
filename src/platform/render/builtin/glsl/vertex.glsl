#version 300 es
// The vertex step of every shader.

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_tangent;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec2 a_uv0;
layout(location = 5) in vec2 a_uv1;
layout(location = 6) in vec2 a_uv2;
layout(location = 7) in vec2 a_uv3;

uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform vec4 _MainTex_ST;

out vec3 v_position, v_world, v_normal;
out vec4 v_tangent, v_color;
out vec2 v_uv0, v_uv1, v_uv2, v_uv3;
// The first coordinates scaled and offset for the main texture, here rather than for every pixel.
out vec2 v_mainUv;

#ifdef KILN_VERTEX
// A shader's own, which moves a vertex within the mesh's space.
vec3 Vertex(vec3 position);
#else
vec3 Vertex(vec3 position) {
    return position;
}
#endif

void main() {
    vec3 position = Vertex(a_position);
    vec4 world = u_model * vec4(position, 1.0);
    gl_Position = u_viewProjection * world;
    v_position = position;
    v_world = world.xyz;
    v_normal = a_normal;
    v_tangent = a_tangent;
    v_color = a_color;
    v_uv0 = a_uv0;
    v_mainUv = a_uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    v_uv1 = a_uv1;
    v_uv2 = a_uv2;
    v_uv3 = a_uv3;
}
