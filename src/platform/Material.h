#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace wenlo::engine {

class Texture2D;

// The few ways the renderer knows to draw a picture. Every kind multiplies the alpha by the
// float "_CanvasAlpha" when the material has it.
enum class MaterialKind {
    // The sprite times the vertex colour.
    Default,
    // As Default, then the colour moves towards "_BlendColor" by "_BlendT" (0..1).
    ColorBlend,
    // The alpha of "_MainTex" masks four horizontal colour bands "_ColorA" (top) .. "_ColorD"
    // (bottom), split at the heights "_HeightB" and "_HeightC" (0 bottom, 1 top).
    GradientBands,
    // As Default, added onto what is beneath (glows, sparkles).
    Additive,
};

const char* ToString(MaterialKind kind);

// How a picture is drawn: a kind and its named parameters. Plain value: copying a material
// copies its parameters (textures stay shared, not owned).
class Material {
public:
    explicit Material(MaterialKind kind = MaterialKind::Default, std::string name = {})
        : kind_(kind), name_(std::move(name)) {}

    MaterialKind Kind() const { return kind_; }
    void SetKind(MaterialKind kind) { kind_ = kind; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;
    bool HasFloat(std::string_view name) const;

    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    bool HasColor(std::string_view name) const;

    // Not owned; null removes the texture.
    void SetTexture(std::string_view name, Texture2D* texture);
    Texture2D* GetTexture(std::string_view name) const;
    bool HasTexture(std::string_view name) const;

    // "_MainTex".
    Texture2D* MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture2D* texture) { SetTexture("_MainTex", texture); }

    // For the renderer.
    const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }
    const std::map<std::string, Color, std::less<>>& Colors() const { return colors_; }
    const std::map<std::string, Texture2D*, std::less<>>& Textures() const { return textures_; }

private:
    MaterialKind kind_;
    std::string name_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Texture2D*, std::less<>> textures_;
};

}  // namespace wenlo::engine
