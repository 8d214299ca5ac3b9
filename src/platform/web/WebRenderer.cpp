/*
 * Turns a scene into WebGL draw calls, one frame per Draw. Draw fits the canvas to the output,
 * walks the ordered drawables and sends each to DrawParticles, DrawText or DrawMesh; these fill
 * the shared vertices_ and indices_ in output pixels, and Submit uploads and draws them. The
 * constructor sets GL state that later frames rely on, such as the buffer bindings and enabled
 * blending. If the shaders fail to build, program_ stays 0 and Draw returns at once.
 */
#include "platform/web/WebRenderer.h"

#include <GLES3/gl3.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/GradientBands.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/particles/ParticleMesh.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDrawList.h"
#include "platform/web/WebFonts.h"
#include "platform/web/WebGlyphAtlas.h"
#include "platform/web/WebShaders.h"
#include "platform/web/WebTextureCache.h"

namespace wenlo::engine::web {

namespace {

// Rounds to the nearest step, so 0.5 becomes 127.5 and then 128. The finiteness test comes before
// the clamp, so NaN and both infinities give 0, not 255.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(std::isfinite(v) ? v : 0) * 255)); }

// Returns 0 on failure, a name GL never gives to a shader, so Link can test for it.
unsigned Compile(GLenum type, const char* source) {
    unsigned shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    int ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        LogError(std::string("A shader does not compile: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

unsigned Link() {
    unsigned vs = Compile(GL_VERTEX_SHADER, VERTEX_SHADER), fs = Compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    if (!vs || !fs) return 0;
    unsigned program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // This only marks the shaders: GL keeps them while they are attached, and they go when the
    // program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        LogError("The shaders do not link");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// These are the u_kind values that FRAGMENT_SHADER tests, so both must change together. Kinds
// without a case, Additive among them, draw as 0.
float Int(MaterialKind kind) {
    switch (kind) {
        case MaterialKind::ColorBlend: return 1;
        case MaterialKind::GradientBands: return 2;
        default: return 0;
    }
}

}  // namespace

WebRenderer::WebRenderer(std::string assetFolder) {
    program_ = Link();
    // Leaves fonts_, glyphs_ and textures_ null, which is why the destructor and GlyphsRendered
    // test before using them.
    if (!program_) return;
    uOutput_ = glGetUniformLocation(program_, "u_output");
    uKind_ = glGetUniformLocation(program_, "u_kind");
    uBlendColor_ = glGetUniformLocation(program_, "u_blendColor");
    uBlendT_ = glGetUniformLocation(program_, "u_blendT");
    uCanvasAlpha_ = glGetUniformLocation(program_, "u_canvasAlpha");
    glUseProgram(program_);
    // Unit 0 matches the GL_TEXTURE0 that Draw makes active. glUniform1i acts on the program in
    // use, so glUseProgram has to come first.
    glUniform1i(glGetUniformLocation(program_, "u_texture"), 0);

    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // The attribute pointers below take the array buffer bound at the time they are set, and the
    // vertex array remembers the element buffer. Submit refills both without binding them again,
    // so GL_ARRAY_BUFFER has to stay on vbo_.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    // GL_TRUE normalises the colour bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));

    // Plain colour samples this, so one shader draws everything.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minification filter expects mipmaps. With only one level the texture would be
    // incomplete and sample as black instead of white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    fonts_ = std::make_unique<WebFonts>();
    glyphs_ = std::make_unique<WebGlyphAtlas>(*fonts_);
    textures_ = std::make_unique<WebTextureCache>(std::move(assetFolder));
    // Layout measures with the font that draws.
    if (fonts_->Loaded()) FontMetrics::Install(fonts_.get());
}

WebRenderer::~WebRenderer() {
    // FontMetrics holds a pointer to fonts_, so it is taken back before the fonts go, but only if
    // nothing else has been installed since.
    if (fonts_ && &FontMetrics::Current() == fonts_.get()) FontMetrics::Install(nullptr);
    // The atlas was built on *fonts_, so it goes while the fonts still exist.
    glyphs_.reset();
    textures_.reset();
    if (white_) glDeleteTextures(1, &white_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
}

uint64_t WebRenderer::GlyphsRendered() const { return glyphs_ ? glyphs_->GlyphsRendered() : 0; }

void WebRenderer::SetOutputSize(int width, int height) {
    // At least one pixel each way, because the vertex shader divides by u_output and a hidden
    // canvas can have no size.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void WebRenderer::Draw(Scene& scene) {
    if (!Ready()) return;
    viewport_ = CanvasViewport::Fit(width_, height_);
    glViewport(0, 0, width_, height_);
    // glClear obeys the scissor, so the clip left by the last frame must be off or the letterbox
    // bars would keep old pixels.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(letterboxColor.r, letterboxColor.g, letterboxColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(program_);
    glUniform2f(uOutput_, static_cast<float>(width_), static_cast<float>(height_));
    glBindVertexArray(vao_);
    glActiveTexture(GL_TEXTURE0);

    // Has to come before the loop, since the scale decides at what density Named keeps the
    // pictures it loads.
    textures_->SetOutputScale(viewport_.scale);
    textures_->ReleaseDead();
    const std::vector<UIDrawItem>& items = drawList_.Items(scene.Root());
    for (const Drawable& d : drawOrder_.Order(scene, items)) {
        // Set anew for each drawable, so a mask does not carry over to the next one.
        SetClip(d.clip ? &*d.clip : nullptr);
        if (d.particles) DrawParticles(*d.particles);
        else if (!d.item->glyphs.empty()) DrawText(*d.item);
        else DrawMesh(d.item->mesh, d.item->sprite, d.item->material);
    }
    drawn_ = true;
}

void WebRenderer::SetClip(const Rect* canvasClip) {
    // With height_ 720, a clip at y 100 that is 50 high starts at 720 - 150 = 570 from the bottom.
    OutputPixels r = ClipInOutput(viewport_, canvasClip);
    // GL counts scissor rows from the bottom.
    glScissor(r.x, height_ - (r.y + r.height), r.width, r.height);
}

// Settles which picture and which vertices to use, then converts them to output pixels for Submit.
// A mesh without a valid sprite goes on with texture 0, which Submit replaces with the white
// pixel, leaving the plain vertex colours.
void WebRenderer::DrawMesh(const Mesh2D& mesh, const Sprite* sprite, const Material* material) {
    const bool bands = material && material->Kind() == MaterialKind::GradientBands;
    // Declared outside the if because sprite may point at it until the texture has been looked up.
    Sprite mainTexture;
    if (bands && material->MainTexture()) {
        // The material's own picture is the shape; its alpha masks the bands.
        mainTexture.texture = material->MainTexture();
        sprite = &mainTexture;
    }
    const Mesh2D* drawn = &mesh;
    if (bands) {
        // The bands are vertex colours, as on the desktop; the shader keeps only the picture's alpha.
        GradientBands::Of(*material).Paint(mesh, bandMesh_);
        drawn = &bandMesh_;
    }
    WebTextureCache::Entry* entry = nullptr;
    if (sprite && sprite->Valid()) {
        entry = sprite->texture ? textures_->Dynamic(*sprite->texture) : textures_->Named(sprite->textureName);
        // A picture that cannot be found draws nothing rather than a white block.
        if (!entry) return;
    }
    // Sprite rectangle in texture pixels, y down from the top; band shapes use the whole picture.
    SpriteUvs uv = entry && !bands ? SpriteUvsIn(sprite->rect, entry->width, entry->height, entry->density) : SpriteUvs{};
    vertices_.clear();
    indices_.clear();
    for (const Vertex2D& v : drawn->vertices) {
        Vec2 p = viewport_.ToOutput(v.position);
        // The mesh's own coordinates run across the sprite and are moved into its part of the
        // picture: with u0 0.25 and du 0.5, a v.uv.x of 1 becomes 0.75.
        vertices_.push_back({p.x, p.y, Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a),
                             uv.u0 + v.uv.x * uv.du, uv.v0 + v.uv.y * uv.dv});
    }
    // Indices past the end of the vertex list are left out, so the draw call does not read beyond
    // the vertex buffer.
    for (uint32_t i : drawn->indices)
        if (i < drawn->vertices.size()) indices_.push_back(i);
    Submit(entry ? entry->texture : 0, material);
}

void WebRenderer::Submit(unsigned texture, const Material* material) {
    // Returns before any GL state is touched, so an empty mesh costs no upload or draw call.
    if (indices_.empty()) return;
    MaterialKind kind = material ? material->Kind() : MaterialKind::Default;
    glBindTexture(GL_TEXTURE_2D, texture ? texture : white_);
    glUniform1i(uKind_, static_cast<int>(Int(kind)));
    // Set on each submit because a uniform keeps its value: without the 1.0 default, one faded
    // material would also fade whatever is drawn after it.
    glUniform1f(uCanvasAlpha_, material && material->HasFloat("_CanvasAlpha") ? Clamp01(material->GetFloat("_CanvasAlpha")) : 1.0f);
    // The shader reads these two uniforms only when u_kind is 1, so the other kinds can leave old
    // values in them.
    if (kind == MaterialKind::ColorBlend) {
        Color c = material->GetColor("_BlendColor", Color::White());
        glUniform4f(uBlendColor_, c.r, c.g, c.b, c.a);
        glUniform1f(uBlendT_, Clamp01(material->GetFloat("_BlendT")));
    }
    // The desktop's blend modes: normal alpha blending, or added onto what is beneath.
    if (kind == MaterialKind::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    // With an element buffer bound the last argument is a byte offset, so nullptr means the first
    // index. The type must match the uint32_t of indices_.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
}

// Collects the item's glyphs at their size in output pixels, then submits once per atlas page,
// since a draw call here binds a single texture.
void WebRenderer::DrawText(const UIDrawItem& item) {
    float spacing = 1;
    int pixels = TextPixels(item, viewport_.scale, spacing);
    // Text smaller than one output pixel draws nothing and asks the atlas for no glyphs.
    if (pixels < 1) return;
    glyphRuns_.Collect(item, [&](char32_t c) { return glyphs_->Get(c, pixels, item.fontStyle); });
    for (unsigned page : glyphRuns_.Pages()) {
        vertices_.clear();
        indices_.clear();
        glyphRuns_.ForEachOn(page, item, spacing, [&](const Vec2 (&corners)[4], const Vec2 (&uvs)[4], const Vertex2D* q) {
            // Taken before the four corners are added, so it is the index of this quad's first
            // corner. The second quad on a page has base 4 and gets the triangles 4, 5, 6 and 4,
            // 6, 7.
            auto base = static_cast<uint32_t>(vertices_.size());
            for (int k = 0; k < 4; ++k) {
                Vec2 p = viewport_.ToOutput(corners[k]);
                const Color& c = q[k].color;
                vertices_.push_back({p.x, p.y, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a), uvs[k].x, uvs[k].y});
            }
            for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + k);
        });
        // No material means kind 0, full canvas alpha and normal blending; the glyph colours come
        // from the vertices alone.
        Submit(page, nullptr);
    }
}

void WebRenderer::DrawParticles(const ParticleSystem& ps) {
    Mesh2D& mesh = particleMesh_;
    // Rebuilt for each system into the same mesh, so its contents hold only until the next
    // DrawParticles.
    BuildParticleMesh(ps, mesh, particleItems_);
    if (ps.sprite.Valid()) {
        DrawMesh(mesh, &ps.sprite, ps.material);
        return;
    }
    // No sprite: soft round dots.
    WebTextureCache::Entry* dot = textures_->SoftDot();
    vertices_.clear();
    indices_.clear();
    for (const Vertex2D& v : mesh.vertices) {
        Vec2 p = viewport_.ToOutput(v.position);
        // The texture coordinates go in unchanged, as the dot is a picture of its own and not a
        // rectangle within a larger one.
        vertices_.push_back({p.x, p.y, Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a), v.uv.x, v.uv.y});
    }
    for (uint32_t i : mesh.indices) indices_.push_back(i);
    // If the dot could not be made, 0 leads Submit to the white pixel and the particles show as
    // plain coloured shapes. The material still applies, so additive particles stay additive.
    Submit(dot ? dot->texture : 0, ps.material);
}

bool WebRenderer::SaveScreenshot(const std::string& path) {
    if (!drawn_) {
        LogWarning("No frame has been drawn yet, so there is nothing to save to " + path);
        return false;
    }
    Rect area = viewport_.OutputArea();
    int x = static_cast<int>(std::lround(area.x)), y = static_cast<int>(std::lround(area.y));
    // Position and size are rounded separately and can pass the edge together: with width_ 101, an
    // area at 0.5 that is 100.5 wide rounds to 1 and 101, so the width is cut to 100. The outer
    // max keeps at least one pixel.
    int w = std::max(1, std::min(static_cast<int>(std::lround(area.width)), width_ - x));
    int h = std::max(1, std::min(static_cast<int>(std::lround(area.height)), height_ - y));
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    // The start row is counted from the bottom, as in SetClip. Four bytes per pixel make each row
    // a multiple of GL's default pack alignment of 4, so the rows arrive without padding and w * 4
    // is the right stride below.
    glReadPixels(x, height_ - (y + h), w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads rows from the bottom; PNG stores them from the top.
    stbi_flip_vertically_on_write(1);
    bool ok = stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4) != 0;
    if (!ok) LogError("Could not save the screenshot " + path);
    return ok;
}

}  // namespace wenlo::engine::web
