/*
 * Stores and looks up the named parameters of a material. Floats, colours and textures each have
 * their own map, so one name can exist in all three without conflict. The setters go through Put,
 * and the getters return a fallback for a missing name without storing it.
 */
#include "platform/Material.h"

namespace wenlo::engine {

namespace {
// The maps compare with std::less<>, so find takes the string_view directly. A std::string is
// built only when the name is new, which keeps repeated updates of a parameter free of key
// allocations.
template <class Map, class T>
void Put(Map& map, std::string_view name, T value) {
    auto it = map.find(name);
    if (it != map.end())
        it->second = value;
    else
        map.emplace(std::string(name), value);
}
}  // namespace

const char* ToString(MaterialKind kind) {
    switch (kind) {
        case MaterialKind::Default: return "Default";
        case MaterialKind::ColorBlend: return "ColorBlend";
        case MaterialKind::GradientBands: return "GradientBands";
        case MaterialKind::Additive: return "Additive";
    }
    return "Default";
}

void Material::SetFloat(std::string_view name, float value) { Put(floats_, name, value); }

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

bool Material::HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }

void Material::SetColor(std::string_view name, Color value) { Put(colors_, name, value); }

Color Material::GetColor(std::string_view name, Color fallback) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
}

bool Material::HasColor(std::string_view name) const { return colors_.find(name) != colors_.end(); }

void Material::SetTexture(std::string_view name, Texture2D* texture) {
    if (!texture) {
        // Null is never stored, so HasTexture is true exactly when GetTexture returns a non-null
        // pointer. The erase goes through an iterator because std::map takes a string_view key
        // there only from C++23 on.
        if (auto it = textures_.find(name); it != textures_.end()) textures_.erase(it);
        return;
    }
    Put(textures_, name, texture);
}

Texture2D* Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

bool Material::HasTexture(std::string_view name) const { return textures_.find(name) != textures_.end(); }

}  // namespace wenlo::engine
