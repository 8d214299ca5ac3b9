/*
 * Draws a scene in two steps: Record turns each drawable into vertices, indices, a clip and a
 * texture in one of two DrawRecords, and Redraw compares that record with the other and paints the
 * rectangles that differ, or the whole output. The drawing methods fill the shared vertices_ and
 * indices_, and Submit applies the material and passes them to the record. owner_, clip_ and
 * stamp_ reach the record as members, so they must be set before Submit runs. BeginFrame tells
 * whether the old pixels are still there, and EndFrame presents the result.
 */
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <array>
#include <cmath>
#include <cstring>
#include <tuple>

#include "platform/GradientBands.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"
#include "platform/particles/ParticleMesh.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/sdl/GlyphAtlas.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlTextureCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RendererParts.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDrawList.h"

namespace wenlo::engine::sdl {

namespace {

// Infinities and NaN become 0 before the clamp, as rounding a NaN has no defined result. 0.5 gives
// 127.5, which rounds to 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(std::isfinite(v) ? v : 0) * 255)); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// The vertex halfway along an edge. The + 1 rounds halves up, so 254 and 255 give 255, and two
// equal channels stay as they are.
SDL_Vertex Mid(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto avg = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x + y + 1) / 2); };
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            {avg(a.color.r, b.color.r), avg(a.color.g, b.color.g), avg(a.color.b, b.color.b), avg(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

// SDL's software triangle rasterizer overflows when a textured triangle's doubled area in
// pixels times the texture's size passes about 2^29, and crashes. Big triangles are cut into
// four by their midpoints until they are safely small; the picture is the same.
void SplitForSoftware(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int textureSize) {
    // A quarter of the bound above, as a margin. With a 1024 pixel texture the doubled area must
    // stay under 131072; a right triangle with legs of 1000 has 1000000, so it is cut twice, to
    // 250000 and 62500, and becomes 16 triangles.
    constexpr double LIMIT = 1 << 27;
    // Kept between calls: every big picture passes through here every frame.
    thread_local std::vector<int> out;
    thread_local std::vector<std::array<int, 3>> work;
    out.clear();
    work.clear();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) work.push_back({indices[i], indices[i + 1], indices[i + 2]});
    while (!work.empty()) {
        auto [a, b, c] = work.back();
        work.pop_back();
        const SDL_FPoint &pa = vertices[a].position, &pb = vertices[b].position, &pc = vertices[c].position;
        double area2 = std::fabs((pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y));
        // Past 200000 vertices what is left goes out uncut. That also ends the loop for a position
        // that is not a number: its area is never below the limit, so it would be cut for ever.
        if (area2 * textureSize < LIMIT || vertices.size() > 200000) {
            out.insert(out.end(), {a, b, c});
            continue;
        }
        // pa, pb and pc may dangle once the vertices grow, so nothing below uses them. Mid returns
        // a finished vertex before push_back can move its arguments. Three corner pieces and the
        // middle one cover the old triangle.
        int ab = static_cast<int>(vertices.size());
        vertices.push_back(Mid(vertices[a], vertices[b]));
        vertices.push_back(Mid(vertices[b], vertices[c]));
        vertices.push_back(Mid(vertices[c], vertices[a]));
        int bc = ab + 1, ca = ab + 2;
        work.push_back({a, ab, ca});
        work.push_back({ab, b, bc});
        work.push_back({ca, bc, c});
        work.push_back({ab, bc, ca});
    }
    indices.swap(out);
}

// What tells one upload of a sprite's picture from the next: art never changes, a run-time
// texture does with its version.
DrawRecord::Stamp StampOf(const Sprite* sprite) {
    if (!sprite || !sprite->texture) return {0, 0};
    return {sprite->texture->Id(), sprite->texture->Version()};
}

// SDL_ttf counts its users, so every renderer starts and stops it for itself.
bool StartTtf() {
    if (TTF_Init() == 0) return true;
    LogError(std::string("Cannot start the font engine: ") + TTF_GetError());
    return false;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, std::string assetFolder)
    : SdlRenderer(renderer, nullptr, std::move(assetFolder)) {
    window_ = window;
    // Some drivers lose what render targets hold (a device reset); the kept frame goes with it.
    SDL_AddEventWatch(&SdlRenderer::WatchResets, this);
}

// SDL hands back the pointer given with the watch. Only a flag is cleared here, so the next Redraw
// paints everything; SDL ignores the value a watch returns.
int SdlRenderer::WatchResets(void* self, SDL_Event* event) {
    // A window's surface is made anew when the window's size changes.
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET ||
        (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        static_cast<SdlRenderer*>(self)->lastValid_ = false;
    return 0;
}

// The order matters: the font engine starts before the fonts are made, the glyph atlas takes the
// fonts, and software_ is known before the texture cache is given it.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, std::string assetFolder)
    : renderer_(renderer), surface_(surface) {
    ownsTtf_ = StartTtf();
    fonts_ = std::make_unique<SdlFonts>();
    glyphs_ = std::make_unique<GlyphAtlas>(renderer_, *fonts_);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    textures_ = std::make_unique<SdlTextureCache>(renderer_, std::move(assetFolder), software_);
    opaqueUvs_ = [this](SDL_Texture* t) { return textures_->OpaqueUvs(t); };
    // Layout measures with the font that draws.
    if (fonts_->Loaded()) FontMetrics::Install(fonts_.get());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height, std::string assetFolder) {
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    // Asks for linear filtering. SDL reads the hint as each texture is made, so it is set before
    // any of them.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        LogError(std::string("Cannot make an off-screen picture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        LogError(std::string("Cannot draw off-screen: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> r(new SdlRenderer(renderer, surface, std::move(assetFolder)));
    r->ownsRenderer_ = true;
    return r;
}

// Taken down in order of need: the watch first, as it would write into a dead object; the textures
// before their renderer; the renderer before the surface it draws into; the font engine after the
// fonts. The shared metrics are cleared only while they are still this renderer's own, so
// another's stay installed.
SdlRenderer::~SdlRenderer() {
    if (window_) SDL_DelEventWatch(&SdlRenderer::WatchResets, this);
    if (&FontMetrics::Current() == fonts_.get()) FontMetrics::Install(nullptr);
    glyphs_.reset();
    textures_.reset();
    fonts_.reset();
    if (frame_) SDL_DestroyTexture(frame_);
    if (ownsRenderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (ownsTtf_) TTF_Quit();
}

uint64_t SdlRenderer::GlyphsRendered() const { return glyphs_->GlyphsRendered(); }

// Works out whether the last frame's pixels are still in the place this frame draws into. The
// answer covers the pixels alone; Redraw also needs lastValid_ to know that they match the last
// record.
bool SdlRenderer::BeginFrame() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Off-screen the picture itself keeps the last frame. SDL's software renderer draws a window
    // into the window's surface, which keeps it too; other renderers keep it only in a frame
    // texture.
    bool kept = !window_;
    frameSurface_ = surface_;
    if (window_ && software_) {
        SDL_Surface* shown = SDL_GetWindowSurface(window_);
        kept = shown && shown == lastWindowSurface_ && shown->w == w && shown->h == h;
        lastWindowSurface_ = shown;
        frameSurface_ = shown;
    } else if (window_ && SDL_RenderTargetSupported(renderer_)) {
        kept = true;
        // A texture cannot change its size, so it is made anew, and its first frame has to be
        // painted whole. If that fails, drawing goes straight to the window and the next frame
        // tries again.
        if (!frame_ || frameWidth_ != w || frameHeight_ != h) {
            if (frame_) SDL_DestroyTexture(frame_);
            frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            frameWidth_ = w;
            frameHeight_ = h;
            kept = false;
        }
        if (frame_) SDL_SetRenderTarget(renderer_, frame_);
        else kept = false;
    }
    CanvasViewport fit = CanvasViewport::Fit(w, h);
    // viewport_ still holds the last frame's fit here, so the comparison has to come before it is
    // overwritten.
    kept = kept && fit.outputWidth == viewport_.outputWidth && fit.outputHeight == viewport_.outputHeight;
    viewport_ = fit;
    return kept;
}

void SdlRenderer::EndFrame() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The frame texture goes onto the window only now, with the window as target again. A window's
    // own back buffer may hold anything after a present, while the texture keeps its pixels for
    // the next partial frame and for screenshots.
    if (frame_ && window_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    drawn_ = true;
}

void SdlRenderer::DrawBareFrame() {
    BeginFrame();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color bar = ToSdl(letterboxColor);
    SDL_SetRenderDrawColor(renderer_, bar.r, bar.g, bar.b, 255);
    SDL_RenderClear(renderer_);
    // The pixels no longer show the last record, so the next Draw has to paint everything.
    lastValid_ = false;
    EndFrame();
}

void SdlRenderer::Draw(Scene& scene) {
    keptPixels_ = BeginFrame();
    textures_->SetOutputScale(viewport_.scale);
    textures_->ReleaseDead();
    const std::vector<UIDrawItem>& items = drawList_.Items(scene.Root());
    // Pictures seen for the first time (the whole room, on the first frame) load together.
    unloadedPictures_.clear();
    for (const UIDrawItem& item : items)
        if (item.sprite && !item.sprite->texture && !item.sprite->textureName.empty() &&
            !textures_->Known(item.sprite->textureName))
            unloadedPictures_.push_back(item.sprite->textureName);
    if (!unloadedPictures_.empty()) textures_->Preload(unloadedPictures_);
    // A glyph atlas that starts again while recording drops pages the record already holds.
    uint64_t restarts = glyphs_->Restarts();
    Record(scene, items);
    if (glyphs_->Restarts() != restarts) Record(scene, items);
    Redraw();
    EndFrame();
}

void SdlRenderer::Record(Scene& scene, const std::vector<UIDrawItem>& items) {
    records_[current_].Clear();
    itemsDrawn_ = 0;
    for (const Drawable& d : drawOrder_.Order(scene, items)) {
        SetClip(d.clip ? &*d.clip : nullptr);
        owner_ = d.item ? static_cast<const void*>(d.item->graphic) : static_cast<const void*>(d.particles);
        if (d.item) DrawItem(*d.item);
        else DrawParticles(*d.particles);
        ++itemsDrawn_;
    }
}

void SdlRenderer::Redraw() {
    DrawRecord& now = records_[current_];
    const DrawRecord& before = records_[1 - current_];
    SDL_Color bar = ToSdl(letterboxColor);
    bar.a = 255;
    SDL_Rect output{0, 0, viewport_.outputWidth, viewport_.outputHeight};
    // A partial frame needs kept pixels, a valid last record and bars of the same colour, since a
    // new bar colour changes pixels that no drawable describes. When nothing differs the dirty
    // area is 0, the loop below has no rectangles and the frame is presented as it was.
    bool partial = keptPixels_ && lastValid_ && std::memcmp(&bar, &lastLetterbox_, sizeof bar) == 0;
    dirty_.Clear();
    if (partial) {
        now.DifferencesFrom(before, dirty_);
        dirty_.Clip(output);
        // A dialog's panel hides what changes beneath it.
        now.HideUnderCovers(dirty_);
        dirty_.Merge();
        // Past half the output one full frame costs less than many pieces.
        partial = dirty_.Area() * 2 < static_cast<long long>(output.w) * output.h;
    }
    SDL_SetRenderDrawColor(renderer_, bar.r, bar.g, bar.b, 255);
    // On an output of 1920 x 1080, 2073600 pixels, a dirty area of 1036800 is already half and
    // takes this path.
    if (!partial) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
        now.Replay(renderer_, nullptr);
        pixelsRedrawn_ = static_cast<long long>(output.w) * output.h;
    } else {
        const bool prepare = software_ && PreparedLayers::CanBlendInto(frameSurface_);
        if (prepare) {
            now.Prepare(renderer_, output, prepared_, dirty_);
            SDL_SetRenderDrawColor(renderer_, bar.r, bar.g, bar.b, 255);
        }
        // Each rectangle is first filled with the bar colour. Without that, a translucent graphic
        // would blend onto its own last image and grow denser with every partial frame.
        for (const SDL_Rect& r : dirty_.Rects()) {
            SDL_RenderSetClipRect(renderer_, &r);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, &r);
            now.Replay(renderer_, &r, prepare ? &prepared_ : nullptr, frameSurface_);
        }
        pixelsRedrawn_ = dirty_.Area();
    }
    now.KeepPrepared(prepared_);
    prepared_.ReleaseUnkept();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    lastLetterbox_ = bar;
    lastValid_ = true;
    // This record becomes the one to compare with; the next Record clears and fills the older one.
    current_ = 1 - current_;
}

void SdlRenderer::SetClip(const Rect* canvasClip) {
    OutputPixels r = ClipInOutput(viewport_, canvasClip);
    clip_ = {r.x, r.y, r.width, r.height};
}

void SdlRenderer::DrawItem(const UIDrawItem& item) {
    if (!item.glyphs.empty()) {
        DrawText(item);
        return;
    }
    DrawMesh(item.mesh, item.sprite, item.material);
}

void SdlRenderer::DrawMesh(const Mesh2D& mesh, const Sprite* sprite, const Material* material) {
    const bool bands = material && material->Kind() == MaterialKind::GradientBands;
    Sprite mainTexture;
    if (bands && material->MainTexture()) {
        // The material's own picture is the shape; its alpha masks the bands.
        mainTexture.texture = material->MainTexture();
        sprite = &mainTexture;
    }
    if (bands) {
        GradientBands::Of(*material).Paint(mesh, bandMesh_);
        DrawBands(bandMesh_, sprite, material);
        return;
    }
    SdlTextureCache::Entry* entry = nullptr;
    if (sprite && sprite->Valid()) {
        entry = sprite->texture ? textures_->Dynamic(*sprite->texture) : textures_->Named(sprite->textureName);
        // A picture that cannot be found draws nothing rather than a white block.
        if (!entry) return;
    }
    stamp_ = StampOf(sprite);
    // Sprite rectangle in texture pixels, y down from the top.
    SpriteUvs uv = entry ? SpriteUvsIn(sprite->rect, entry->width, entry->height, entry->density) : SpriteUvs{};
    vertices_.clear();
    indices_.clear();
    // Mesh uvs run over the sprite, not the whole texture: with u0 0.25 and du 0.5, a uv of 1
    // lands on 0.75.
    for (const Vertex2D& v : mesh.vertices) {
        Vec2 p = viewport_.ToOutput(v.position);
        vertices_.push_back({{p.x, p.y}, ToSdl(v.color), {uv.u0 + v.uv.x * uv.du, uv.v0 + v.uv.y * uv.dv}});
    }
    for (uint32_t i : mesh.indices)
        if (i < mesh.vertices.size()) indices_.push_back(static_cast<int>(i));
    SDL_Texture* silhouette = nullptr;
    if (entry && material && material->Kind() == MaterialKind::ColorBlend)
        silhouette = textures_->Silhouette(*entry, sprite->textureName, sprite->texture);
    Submit(entry ? entry->texture : nullptr, silhouette, material);
}

// Draws nothing when the picture or its silhouette cannot be had, but a mesh without a valid
// sprite goes out untextured. The sprite's rectangle is not applied, so the mesh's uvs must span
// the whole texture.
void SdlRenderer::DrawBands(const Mesh2D& mesh, const Sprite* sprite, const Material* material) {
    // The white silhouette keeps the picture's alpha and takes its colour from the vertices.
    SdlTextureCache::Entry* entry = nullptr;
    if (sprite && sprite->Valid()) {
        entry = sprite->texture ? textures_->Dynamic(*sprite->texture) : textures_->Named(sprite->textureName);
        if (!entry) return;
    }
    stamp_ = StampOf(sprite);
    SDL_Texture* shape = entry ? textures_->Silhouette(*entry, sprite->textureName, sprite->texture) : nullptr;
    if (entry && !shape) return;
    LoadWholeMesh(mesh);
    Submit(shape, nullptr, material);
}

void SdlRenderer::LoadWholeMesh(const Mesh2D& mesh) {
    vertices_.clear();
    indices_.clear();
    for (const Vertex2D& v : mesh.vertices) {
        Vec2 p = viewport_.ToOutput(v.position);
        vertices_.push_back({{p.x, p.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    }
    for (uint32_t i : mesh.indices) indices_.push_back(static_cast<int>(i));
}

// Takes what the callers left in vertices_ and indices_ and changes it on the way, so both must be
// loaded again before the next call. The order of steps counts: canvas alpha, covers, split, then
// recording.
void SdlRenderer::Submit(SDL_Texture* texture, SDL_Texture* silhouette, const Material* material) {
    if (indices_.empty()) return;
    int nv = static_cast<int>(vertices_.size()), ni = static_cast<int>(indices_.size());
    MaterialKind kind = material ? material->Kind() : MaterialKind::Default;
    // Done before the covers are looked for, so that a faded graphic is judged with its lowered
    // alpha. The cast cuts fractions: 255 at 0.5 gives 127.
    if (material && material->HasFloat("_CanvasAlpha")) {
        float a = Clamp01(material->GetFloat("_CanvasAlpha"));
        for (SDL_Vertex& v : vertices_) v.color.a = static_cast<uint8_t>(v.color.a * a);
    }
    SDL_BlendMode blend = kind == MaterialKind::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // What it paints opaque, from the quads as the graphic made them, before any split.
    covers_.clear();
    // Additive drawing adds to what lies beneath and so cannot hide it. Six indices are one quad;
    // a shorter rest is skipped.
    if (blend == SDL_BLENDMODE_BLEND)
        for (size_t i = 0; i + 6 <= indices_.size(); i += 6) {
            SDL_Rect cover = DrawRecord::OpaqueInside(vertices_.data(), &indices_[i], texture, clip_, opaqueUvs_);
            if (cover.w > 0) covers_.push_back(cover);
        }
    if (software_ && texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        SplitForSoftware(vertices_, indices_, std::max(w, h));
        nv = static_cast<int>(vertices_.size());
        ni = static_cast<int>(indices_.size());
    }

    if (kind != MaterialKind::ColorBlend) {
        RecordSubmission(texture, blend, nv, ni);
        for (const SDL_Rect& cover : covers_) records_[current_].CoverLast(cover);
    } else {
        // lerp(picture x colour, blend colour, t) in two passes: the picture darkened by 1 - t,
        // then the blend colour added through the picture's shape at strength t.
        float t = Clamp01(material->GetFloat("_BlendT"));
        Color target = material->GetColor("_BlendColor", Color::White());
        std::vector<SDL_Vertex>& base = blendBase_;
        // Copied after the split, so both passes share the same corners and indices. On an opaque
        // vertex with t 0.25, a red of 200 goes out as 150; a white blend colour then adds 255 at
        // alpha 63, so a white picture shows 213, where the exact mix is 213.75.
        base = vertices_;
        for (SDL_Vertex& v : vertices_) {
            v.color.r = static_cast<uint8_t>(v.color.r * (1 - t));
            v.color.g = static_cast<uint8_t>(v.color.g * (1 - t));
            v.color.b = static_cast<uint8_t>(v.color.b * (1 - t));
        }
        RecordSubmission(texture, blend, nv, ni);
        SDL_Texture* shape = texture ? silhouette : nullptr;
        // A textured graphic without a silhouette gets the first pass alone, since adding without
        // a shape would fill its whole quad. An untextured one has no shape to keep and gets both.
        if (!texture || shape) {
            for (size_t i = 0; i < base.size(); ++i) {
                SDL_Color c = ToSdl(target);
                c.a = static_cast<uint8_t>(base[i].color.a * t);
                vertices_[i].color = c;
            }
            RecordSubmission(shape, SDL_BLENDMODE_ADD, nv, ni);
        }
    }
}

void SdlRenderer::RecordSubmission(SDL_Texture* texture, SDL_BlendMode blend, int vertexCount, int indexCount) {
    records_[current_].Add(owner_, texture, stamp_, blend, clip_, vertices_.data(), vertexCount, indices_.data(),
                           indexCount);
}

void SdlRenderer::DrawText(const UIDrawItem& item) {
    float spacing = 1;
    int pixels = TextPixels(item, viewport_.scale, spacing);
    if (pixels < 1) return;
    // Has to run before the stamp is made, as Get may render new glyphs and so raise the count the
    // stamp holds.
    glyphRuns_.Collect(item, [&](char32_t c) { return glyphs_->Get(c, pixels, item.fontStyle); });
    // Any glyph added to a page may show through a neighbour's edge, so texts draw anew then.
    stamp_ = {~uint64_t{0}, glyphs_->GlyphsRendered()};
    for (SDL_Texture* page : glyphRuns_.Pages()) {
        vertices_.clear();
        indices_.clear();
        glyphRuns_.ForEachOn(page, item, spacing, [&](const Vec2 (&corners)[4], const Vec2 (&uvs)[4], const Vertex2D* q) {
            int base = static_cast<int>(vertices_.size());
            for (int k = 0; k < 4; ++k) {
                Vec2 p = viewport_.ToOutput(corners[k]);
                vertices_.push_back({{p.x, p.y}, ToSdl(q[k].color), {uvs[k].x, uvs[k].y}});
            }
            // Two triangles a quad: the second glyph has base 4 and gives 4, 5, 6 and 4, 6, 7.
            // Submit looks for covers in the same groups of six.
            for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
        });
        Submit(page, nullptr, nullptr);
    }
}

// A valid sprite goes the way of any other mesh. The dot does not pass through DrawMesh, so its
// stamp is set here; otherwise the one left by an earlier drawable would be recorded. If there is
// no dot either, the mesh is submitted untextured.
void SdlRenderer::DrawParticles(const ParticleSystem& ps) {
    Mesh2D& mesh = particleMesh_;
    BuildParticleMesh(ps, mesh, particleItems_);
    if (ps.sprite.Valid()) {
        DrawMesh(mesh, &ps.sprite, ps.material);
        return;
    }
    // No sprite: soft round dots.
    SdlTextureCache::Entry* dot = textures_->SoftDot();
    stamp_ = {0, 0};
    LoadWholeMesh(mesh);
    // The dot is white already, so it is its own silhouette.
    Submit(dot ? dot->texture : nullptr, dot ? dot->texture : nullptr, ps.material);
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
    if (!drawn_) {
        LogWarning("No frame has been drawn yet, so there is nothing to save to " + path);
        return false;
    }
    Rect area = viewport_.OutputArea();
    SDL_Rect r{static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
               static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height))};
    // Rounding can push the area past the edge: on an output 800 wide, x 99.5 and width 700.5
    // become 100 and 701, which is cut to 700. At least one pixel remains.
    r.w = std::max(1, std::min(r.w, viewport_.outputWidth - r.x));
    r.h = std::max(1, std::min(r.h, viewport_.outputHeight - r.y));
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    // Where a frame texture is in use the pixels are read from it, not from the window, which is
    // made the target again afterwards.
    if (frame_ && window_) SDL_SetRenderTarget(renderer_, frame_);
    int read = SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
    if (frame_ && window_) SDL_SetRenderTarget(renderer_, nullptr);
    bool ok = read == 0 && PngFile::Save(shot, path);
    if (!ok) LogError("Could not save the screenshot " + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace wenlo::engine::sdl
