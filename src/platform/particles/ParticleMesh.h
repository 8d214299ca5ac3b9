#pragma once
#include <cstdint>
#include <vector>

#include "platform/particles/ParticleSystem.h"

namespace wenlo::engine {

struct Mesh2D;

// What every renderer draws for a particle system: one quad per particle, turned by its
// rotation, its alpha times the canvas groups above it. `out` is cleared first.
void BuildParticleMesh(const ParticleSystem& system, Mesh2D& out);
// The same, collecting the particles into `scratch`, kept by the caller so nothing allocates.
void BuildParticleMesh(const ParticleSystem& system, Mesh2D& out, std::vector<ParticleSystem::DrawItem>& scratch);

// The soft round dot of particles without a sprite, `size` × `size` RGBA rows: white, solid in
// the middle and fading over the outer third.
std::vector<uint8_t> SoftDotPixels(int size);

}  // namespace wenlo::engine
