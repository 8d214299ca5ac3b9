/*
 * Turns the live particles of a system into textured quads, and makes the round dot texture for
 * those without a sprite. The system supplies centre, size, rotation and colour in canvas space;
 * the mesh builder adds the corners and the canvas group alpha.
 */
#include "platform/particles/ParticleMesh.h"

#include <cmath>

#include "platform/particles/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mesh2D.h"

namespace wenlo::engine {

// Allocates a fresh list on each call; callers that draw every frame can keep one and use the
// other overload.
void BuildParticleMesh(const ParticleSystem& ps, Mesh2D& mesh) {
    std::vector<ParticleSystem::DrawItem> particles;
    BuildParticleMesh(ps, mesh, particles);
}

void BuildParticleMesh(const ParticleSystem& ps, Mesh2D& mesh, std::vector<ParticleSystem::DrawItem>& particles) {
    particles.clear();
    ps.CollectDrawItems(particles);
    float group = CanvasGroup::EffectiveAlpha(ps.Owner());
    mesh.vertices.clear();
    mesh.indices.clear();
    // Texture corners in the order of `q` below: lower left, upper left, upper right, lower right.
    // With y up in the mesh, v = 0 belongs to the upper edge.
    static const Vec2 UV[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (const auto& p : particles) {
        float h = p.size * 0.5f;
        float r = p.rotation * DEG2RAD, c = std::cos(r), s = std::sin(r);
        auto corner = [&](float x, float y) { return Vec2{p.center.x + x * c - y * s, p.center.y + x * s + y * c}; };
        Vec2 q[4] = {corner(-h, -h), corner(-h, h), corner(h, h), corner(h, -h)};
        Color color = p.color;
        color.a *= group;
        mesh.AddQuad(q, color, UV);
    }
}

std::vector<uint8_t> SoftDotPixels(int n) {
    std::vector<uint8_t> px(static_cast<size_t>(n) * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            // Solid up to 0.6 of the radius, then falling to 0 at the edge. The square taken below
            // softens the fade: at d = 0.8, a is 0.5 and the stored alpha 63.
            float a = d >= 1 ? 0 : d < 0.6f ? 1 : 1 - (d - 0.6f) / 0.4f;
            uint8_t* p = &px[(static_cast<size_t>(y) * n + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(a * a * 255);
        }
    return px;
}

}  // namespace wenlo::engine
