/*
 * Turns picture names and run-time textures into GL textures, each kept in an Entry so that
 * repeated requests need no new upload. Named reads a PNG, halves it to suit the output scale and
 * stores it in named_; Dynamic and SoftDot use dynamic_. The scale should be set before Named is
 * called, as it decides the halving. Returned entries belong to the cache, and null means there is
 * nothing to draw.
 */
#include "platform/web/WebTextureCache.h"

#include <GLES3/gl3.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Log.h"
#include "platform/PictureDensity.h"
#include "platform/Texture2D.h"

namespace wenlo::engine::web {

namespace {

// Names come from scene code; keep them inside the asset folder.
bool SafeAssetName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    // A zero byte would end the path early at c_str() and lose the ".png".
    return name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

// Art is drawn smaller than it is stored on most screens, so it gets mipmaps.
unsigned Upload(const uint8_t* rgba, int w, int h, bool mipmaps, unsigned texture = 0) {
    // A texture passed in is refilled under its existing GL name, so taking a picture again does
    // not add a second texture.
    if (!texture) glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void Destroy(WebTextureCache::Entry& e) {
    if (e.texture) glDeleteTextures(1, &e.texture);
    e.texture = 0;
}

}  // namespace

// Deletes GL textures, so the context must still be current.
WebTextureCache::~WebTextureCache() {
    for (auto& [name, e] : named_) Destroy(e);
    dynamic_.DestroyAll(Destroy);
}

void WebTextureCache::SetOutputScale(float pixelsPerUnit) {
    // Zero or less is ignored and the last usable scale stays.
    if (pixelsPerUnit > 0) outputScale_ = pixelsPerUnit;
}

WebTextureCache::Entry* WebTextureCache::Named(const std::string& name) {
    auto it = named_.find(name);
    // A picture thinner than the output now shows is taken again.
    if (it != named_.end() &&
        (!it->second.texture || it->second.density >= PictureDensityFor(it->second.rendered, outputScale_)))
        return it->second.texture ? &it->second : nullptr;
    // The entry is made before the checks, so a name that is refused or missing at first stays
    // with texture 0, and later calls return null without reading or warning again.
    Entry& e = named_[name];
    if (!SafeAssetName(name)) {
        LogWarning("Refused the picture name \"" + name + "\"");
        return nullptr;
    }
    std::string path = assetFolder_ + "/" + name + ".png";
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        LogWarning("Missing picture \"" + name + "\" (" + path + ")");
        return nullptr;
    }
    // Both start again from the file's density, because the halvings below begin from the full
    // picture each time.
    e.rendered = e.density = densities_.Of(name);
    std::vector<uint8_t> halved, next;
    const uint8_t* rgba = pixels;
    for (int n = HalvingsTo(w, h, e.density, PictureDensityFor(e.rendered, outputScale_)); n > 0; --n) {
        next.resize(static_cast<size_t>(w / 2) * (h / 2) * 4);
        HalvePicture(rgba, w, h, w * 4, next.data(), w / 2 * 4);
        // After the swap rgba points into halved while the next round writes into next, so source
        // and target are never the same buffer.
        halved.swap(next);
        rgba = halved.data();
        w /= 2;
        h /= 2;
        // Density falls with the size, so the picture still covers the same canvas area: 400
        // pixels at density 2 become 200 at density 1.
        e.density *= 0.5f;
    }
    e.texture = Upload(rgba, w, h, true, e.texture);
    stbi_image_free(pixels);
    e.width = w;
    e.height = h;
    return &e;
}

WebTextureCache::Entry* WebTextureCache::Dynamic(const Texture2D& t) {
    if (t.Width() <= 0 || t.Height() <= 0) return nullptr;
    Entry& e = dynamic_.Of(t);
    // An unchanged version means the pixels already uploaded are still right.
    if (e.texture && e.version == t.Version()) return &e;
    // Texture2D rows run bottom-up; texture coordinates here run top-down.
    std::vector<uint8_t> rows(static_cast<size_t>(t.Width()) * t.Height() * 4);
    size_t row = static_cast<size_t>(t.Width()) * 4;
    // In a texture three rows high, row 0 is copied to row 2 and row 2 to row 0.
    for (int y = 0; y < t.Height(); ++y)
        std::copy(t.Data() + y * row, t.Data() + (y + 1) * row, rows.data() + (t.Height() - 1 - y) * row);
    e.texture = Upload(rows.data(), t.Width(), t.Height(), false, e.texture);
    e.width = t.Width();
    e.height = t.Height();
    e.density = 1;
    e.version = t.Version();
    return &e;
}

WebTextureCache::Entry* WebTextureCache::SoftDot() {
    return dynamic_.SoftDot([](Entry& dot, const uint8_t* pixels, int n) {
        dot.texture = Upload(pixels, n, n, true);
        // Tells dynamic_ whether the upload produced a texture.
        return dot.texture != 0;
    });
}

void WebTextureCache::ReleaseDead() { dynamic_.ReleaseDead(Destroy); }

}  // namespace wenlo::engine::web
