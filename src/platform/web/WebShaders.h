#pragma once

namespace wenlo::engine::web {

// The one shader pair of the renderer. Positions arrive in output pixels (y down).
// u_kind: 0 the picture times the colour, 1 then moved towards u_blendColor by u_blendT,
// 2 the vertex colours (the gradient bands) through the picture's alpha only. Additive is a
// blend state, not a kind.
inline constexpr const char* VERTEX_SHADER = R"(#version 300 es
uniform vec2 u_output;
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
out vec4 v_color;
out vec2 v_uv;
void main() {
    v_color = a_color;
    v_uv = a_uv;
    gl_Position = vec4(a_position.x / u_output.x * 2.0 - 1.0, 1.0 - a_position.y / u_output.y * 2.0, 0.0, 1.0);
}
)";

inline constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
uniform sampler2D u_texture;
uniform int u_kind;
uniform vec4 u_blendColor;
uniform float u_blendT;
uniform float u_canvasAlpha;
in vec4 v_color;
in vec2 v_uv;
out vec4 o_color;
void main() {
    vec4 t = texture(u_texture, v_uv);
    vec4 c = t * v_color;
    if (u_kind == 1) {
        c.rgb = mix(c.rgb, u_blendColor.rgb, u_blendT);
    } else if (u_kind == 2) {
        c = vec4(v_color.rgb, v_color.a * t.a);
    }
    c.a *= u_canvasAlpha;
    o_color = c;
}
)";

}  // namespace wenlo::engine::web
