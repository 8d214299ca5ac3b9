#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/CanvasViewport.h"
#include "platform/Math.h"
#include "platform/Presenter.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Mesh2D.h"
#include "platform/ui/RendererParts.h"
#include "platform/ui/UIDrawList.h"
#include "platform/web/WebGlyphAtlas.h"

namespace wenlo::engine {
class Material;
class ParticleSystem;
struct Mesh2D;
struct Sprite;
struct UIDrawItem;
}  // namespace wenlo::engine

namespace wenlo::engine::web {

class WebFonts;
class WebTextureCache;

// Draws the scene's draw list with WebGL 2 into the page's canvas, as the desktop renderer
// does: the reference canvas scaled to fit the drawing buffer and letterboxed, textured
// triangles, rectangle masks as scissors, and each material kind in one shader.
// Needs a current WebGL 2 context.
class WebRenderer final : public Presenter {
public:
    explicit WebRenderer(std::string assetFolder);
    ~WebRenderer() override;
    WebRenderer(const WebRenderer&) = delete;
    WebRenderer& operator=(const WebRenderer&) = delete;

    bool Ready() const { return program_ != 0; }
    // The drawing buffer's size in pixels; set before each frame.
    void SetOutputSize(int width, int height);
    void Draw(Scene& scene) override;
    // The canvas area of the last frame, read back before the page composites it.
    bool SaveScreenshot(const std::string& path) override;

    const CanvasViewport& Viewport() const { return viewport_; }
    uint64_t GlyphsRendered() const;
    Color letterboxColor = Color::Black();

private:
    struct Vertex {
        float x, y;
        uint8_t r, g, b, a;
        float u, v;
    };
    void SetClip(const Rect* canvasClip);
    void DrawText(const UIDrawItem& item);
    void DrawMesh(const Mesh2D& mesh, const Sprite* sprite, const Material* material);
    void DrawParticles(const ParticleSystem& system);
    // Submits vertices_ / indices_ with one texture (0: plain colour) and a material.
    void Submit(unsigned texture, const Material* material);

    int width_ = 1, height_ = 1;
    bool drawn_ = false;
    CanvasViewport viewport_;
    unsigned program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
    int uOutput_ = -1, uKind_ = -1, uBlendColor_ = -1, uBlendT_ = -1, uCanvasAlpha_ = -1;
    std::unique_ptr<WebFonts> fonts_;
    std::unique_ptr<WebGlyphAtlas> glyphs_;
    std::unique_ptr<WebTextureCache> textures_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    Mesh2D bandMesh_;
    // Reused, so a frame with particles does not allocate their mesh again.
    Mesh2D particleMesh_;
    // The frame's working lists, kept between frames.
    UIDrawList drawList_;
    DrawOrder drawOrder_;
    std::vector<ParticleSystem::DrawItem> particleItems_;
    GlyphRuns<WebGlyphAtlas::Glyph, unsigned> glyphRuns_;
};

}  // namespace wenlo::engine::web
