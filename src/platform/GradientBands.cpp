/*
 * Computes a vertical gradient from four colours and two heights, for one point or for a whole
 * mesh. Paint asks Breaks where to cut, clips each triangle into a polygon per slab, multiplies
 * the vertex colours by ColorAt and splits the polygons into triangles again.
 */
#include "platform/GradientBands.h"

#include <algorithm>
#include <cmath>

#include "platform/Material.h"
#include "platform/ui/Mesh2D.h"

namespace wenlo::engine {

namespace {

float Fraction(float v, float from, float to) {
    float span = to - from;
    // Written as a negation so that a NaN span also ends here; 1 selects the band's upper colour.
    if (!(span > 0)) return 1;
    return Clamp01((v - from) / span);
}

float Height(float h) { return std::isfinite(h) ? h : 0.5f; }

float HeightOf(const Vertex2D& v) { return 1 - v.uv.y; }

Vertex2D Between(const Vertex2D& p, const Vertex2D& q, float t) {
    return {p.position + (q.position - p.position) * t, Color::Lerp(p.color, q.color, t), p.uv + (q.uv - p.uv) * t};
}

// Keeps the part of the polygon with sign * (height - limit) >= 0. A triangle cut by two lines
// has at most five corners.
int ClipPolygon(const Vertex2D* in, int n, float limit, float sign, Vertex2D* out) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Vertex2D& p = in[i];
        const Vertex2D& q = in[(i + 1) % n];
        float dp = sign * (HeightOf(p) - limit), dq = sign * (HeightOf(q) - limit);
        // A corner exactly on the limit is kept by both signs, so neighbouring slabs share it and
        // leave no gap.
        if (dp >= 0) out[m++] = p;
        // The edge crosses the limit, so a new corner goes in at the crossing. Distances of 3 and
        // -1 give t = 3 / (3 + 1) = 0.75.
        if ((dp >= 0) != (dq >= 0)) out[m++] = Between(p, q, dp / (dp - dq));
    }
    return m;
}

}  // namespace

GradientBands GradientBands::Of(const Material& m) {
    GradientBands g;
    g.a = m.GetColor("_ColorA");
    g.b = m.GetColor("_ColorB");
    g.c = m.GetColor("_ColorC");
    g.d = m.GetColor("_ColorD");
    g.heightB = m.GetFloat("_HeightB", 0.5f);
    g.heightC = m.GetFloat("_HeightC", 0.5f);
    return g;
}

Color GradientBands::ColorAt(float y) const {
    y = std::isfinite(y) ? Clamp01(y) : 0;
    const float hb = Height(heightB), hc = Height(heightC);
    // When hc lies above hb, the middle band is never reached: heights below hc blend d to c, and
    // those from hc up use the b to a band.
    if (y < hc) return Color::Lerp(d, c, Fraction(y, 0, hc));
    if (y <= hb) return Color::Lerp(c, b, Fraction(y, hc, hb));
    return Color::Lerp(b, a, Fraction(y, hb, 1));
}

int GradientBands::Breaks(float (&out)[2]) const {
    int n = 0;
    // C is the lower break, and B counts only above it. With C at 0.7 and B at 0.3, the only break
    // is 0.7.
    for (float h : {Height(heightC), Height(heightB)})
        if (h > 0 && h < 1 && (n == 0 || h > out[0])) out[n++] = h;
    return n;
}

void GradientBands::Paint(const Mesh2D& mesh, Mesh2D& out) const {
    out.Clear();
    float breaks[2];
    const int nb = Breaks(breaks);
    // Colours are taken just inside each slab, so a jump at a break shows on both sides.
    constexpr float INSIDE = 1e-5f;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        Vertex2D tri[3];
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            uint32_t i = mesh.indices[t + k];
            if (i >= mesh.vertices.size())
                valid = false;
            else
                tri[k] = mesh.vertices[i];
        }
        // One index out of range drops the whole triangle.
        if (!valid) continue;
        for (int s = 0; s <= nb; ++s) {
            Vertex2D a[8], b[8];
            int n = 3;
            std::copy(tri, tri + 3, a);
            float lo = s > 0 ? breaks[s - 1] : -1e30f, hi = s < nb ? breaks[s] : 1e30f;
            if (s > 0) {
                n = ClipPolygon(a, n, lo, 1, b);
                std::copy(b, b + n, a);
            }
            if (s < nb) {
                n = ClipPolygon(a, n, hi, -1, b);
                std::copy(b, b + n, a);
            }
            if (n < 3) continue;
            uint32_t base = static_cast<uint32_t>(out.vertices.size());
            for (int k = 0; k < n; ++k) {
                Vertex2D v = a[k];
                // Only the height used for the colour moves, not the vertex. At a break of 0.7 the
                // lower slab looks up 0.69999 and the upper one 0.70001.
                float h = std::clamp(HeightOf(v), s > 0 ? lo + INSIDE : -1e30f, s < nb ? hi - INSIDE : 1e30f);
                Color band = ColorAt(h);
                v.color = {v.color.r * band.r, v.color.g * band.g, v.color.b * band.b, v.color.a * band.a};
                out.vertices.push_back(v);
            }
            // A clipped triangle stays convex, so a fan from its first corner covers it: five
            // corners give 0-1-2, 0-2-3 and 0-3-4.
            for (uint32_t k = 1; k + 1 < static_cast<uint32_t>(n); ++k)
                out.indices.insert(out.indices.end(), {base, base + k, base + k + 1});
        }
    }
}

}  // namespace wenlo::engine
