#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/Presenter.h"
#include "platform/CanvasViewport.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/sdl/DirtyRegion.h"
#include "platform/sdl/DrawRecord.h"
#include "platform/sdl/GlyphAtlas.h"
#include "platform/sdl/PreparedLayers.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Mesh2D.h"
#include "platform/ui/RendererParts.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;
union SDL_Event;

namespace wenlo::engine {
class Material;
class ParticleSystem;
class SceneObject;
struct Mesh2D;
struct Sprite;
struct UIDrawItem;
}  // namespace wenlo::engine

namespace wenlo::engine::sdl {

class SdlFonts;
class SdlTextureCache;

// Draws the active scene: every graphic and particle system in drawing order (canvases by
// sorting order, then the tree), on the reference canvas scaled to fit the output and
// letterboxed. Either into a window (through an off-screen frame, so the last frame can be
// saved) or, without a display, into a picture in memory. A frame is first recorded, then
// drawn only where it differs from the one before, which the kept frame still shows.
class SdlRenderer final : public Presenter {
public:
    // Draws through a window's renderer, which the caller keeps.
    SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, std::string assetFolder);
    // Draws into a picture of this many pixels with the software renderer; needs no display.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height, std::string assetFolder);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Draw(Scene& scene) override;
    // The canvas area of the last frame, without the bars.
    bool SaveScreenshot(const std::string& path) override;

    // Clears and presents, nothing else: the cost of a frame with an empty scene.
    void DrawBareFrame();

    const CanvasViewport& Viewport() const { return viewport_; }
    // Characters rendered since the start; a steady frame adds none.
    uint64_t GlyphsRendered() const;
    // Graphics and particle systems drawn in the last frame.
    int ItemsDrawn() const { return itemsDrawn_; }
    // Output pixels the last frame drew again (all of them when it drew everything).
    long long PixelsRedrawn() const { return pixelsRedrawn_; }
    bool Offscreen() const { return surface_ != nullptr; }
    // Steady layers kept ready to blend again (see PreparedLayers), and their bytes.
    int PreparedLayerCount() const { return prepared_.Count(); }
    size_t PreparedLayerBytes() const { return prepared_.Bytes(); }
    Color letterboxColor = Color::Black();

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, std::string assetFolder);
    static int WatchResets(void* self, SDL_Event* event);
    // Targets the frame; false when it no longer holds the last frame's pixels.
    bool BeginFrame();
    void EndFrame();
    void Record(Scene& scene, const std::vector<UIDrawItem>& items);
    // Draws the recorded frame where it differs from the last one, or everything.
    void Redraw();
    void SetClip(const Rect* canvasClip);
    void DrawItem(const UIDrawItem& item);
    void DrawText(const UIDrawItem& item);
    void DrawMesh(const Mesh2D& mesh, const Sprite* sprite, const Material* material);
    // A mesh already coloured by its bands, through the silhouette of the whole picture.
    void DrawBands(const Mesh2D& mesh, const Sprite* sprite, const Material* material);
    // vertices_ / indices_ from a mesh whose uvs cover the whole texture.
    void LoadWholeMesh(const Mesh2D& mesh);
    void DrawParticles(const ParticleSystem& system);
    // Submits vertices_ / indices_ with one texture, honouring the material's kind.
    void Submit(SDL_Texture* texture, SDL_Texture* silhouette, const Material* material);
    // Adds the first vertices_ / indices_ to this frame's record.
    void RecordSubmission(SDL_Texture* texture, SDL_BlendMode blend, int vertexCount, int indexCount);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    bool ownsRenderer_ = false;
    bool ownsTtf_ = false;
    bool software_ = false;
    SDL_Texture* frame_ = nullptr;
    int frameWidth_ = 0, frameHeight_ = 0;
    bool drawn_ = false;
    std::vector<std::string> unloadedPictures_;
    // The frame's working lists, kept between frames.
    UIDrawList drawList_;
    DrawOrder drawOrder_;
    std::vector<ParticleSystem::DrawItem> particleItems_;
    int itemsDrawn_ = 0;
    long long pixelsRedrawn_ = 0;
    // This frame's record and the last one's; the last is valid while the frame still shows it.
    DrawRecord records_[2];
    int current_ = 0;
    bool lastValid_ = false;
    bool keptPixels_ = false;
    SDL_Color lastLetterbox_{0, 0, 0, 0};
    DirtyRegion dirty_;
    // Only with the software renderer, whose frame is a picture in memory: the off-screen
    // picture or the window's surface, the one this frame draws into.
    PreparedLayers prepared_;
    SDL_Surface* frameSurface_ = nullptr;
    SDL_Surface* lastWindowSurface_ = nullptr;
    // What Submit records with: the drawable, its clip in pixels, its texture's content.
    const void* owner_ = nullptr;
    SDL_Rect clip_{0, 0, 0, 0};
    DrawRecord::Stamp stamp_{0, 0};
    std::vector<SDL_Vertex> blendBase_;
    DrawRecord::OpaqueUvs opaqueUvs_;
    std::vector<SDL_Rect> covers_;
    GlyphRuns<GlyphAtlas::Glyph, SDL_Texture*> glyphRuns_;
    CanvasViewport viewport_;
    std::unique_ptr<SdlFonts> fonts_;
    std::unique_ptr<GlyphAtlas> glyphs_;
    std::unique_ptr<SdlTextureCache> textures_;
    std::vector<SDL_Vertex> vertices_;
    Mesh2D bandMesh_;
    // Reused, so a frame with particles does not allocate their mesh again.
    Mesh2D particleMesh_;
    std::vector<int> indices_;
};

}  // namespace wenlo::engine::sdl
