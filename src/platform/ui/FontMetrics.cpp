#include "platform/ui/FontMetrics.h"

namespace wenlo::engine {

namespace {
const FontMetrics g_default;
const FontMetrics* g_current = nullptr;
}  // namespace

float FontMetrics::Advance(char32_t codePoint, float fontSize) const {
    if (codePoint == U' ') return fontSize * 0.3f;
    // Wide scripts and emoji take about a full em.
    if (codePoint >= 0x2E80) return fontSize;
    return fontSize * 0.55f;
}

const FontMetrics& FontMetrics::Current() { return g_current ? *g_current : g_default; }

void FontMetrics::Install(const FontMetrics* metrics) { g_current = metrics; }

}  // namespace wenlo::engine
