/*
 * Breaks text into lines, picks the size it is drawn at and builds one quad for each visible
 * character. LayoutLines does the breaking for both measuring and drawing, so the two agree.
 * DrawnSize enlarges the font by the text scale as far as FittedSize finds room in the box, and
 * BuildGlyphs places the lines at that size. Two caches avoid repeated work: sizeCache_ for the
 * fitted size and laidOut_ with glyphs_ for the quads. Whatever a cached result depends on must be
 * part of its key.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/RectTransform.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/Mesh2D.h"
#include "platform/ui/TextScale.h"
#include "platform/ui/Utf8.h"

namespace wenlo::engine {

namespace {

float Width(const std::u32string& s, float size) {
    const FontMetrics& m = FontMetrics::Current();
    float w = 0;
    for (char32_t c : s) w += m.Advance(c, size);
    return w;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

}  // namespace

std::vector<std::u32string> Text::LayoutLines(const std::string& source, float maxWidth, float fontSize) const {
    std::u32string all = DecodeUtf8(source);
    // Starts with one paragraph, so an empty source still gives one empty line.
    std::vector<std::u32string> paragraphs(1);
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] == U'\r') {
            // The line feed that follows makes the break, so the pair counts once; a lone carriage
            // return breaks by itself.
            if (i + 1 < all.size() && all[i + 1] == U'\n') continue;
            paragraphs.emplace_back();
        } else if (all[i] == U'\n') {
            paragraphs.emplace_back();
        } else {
            paragraphs.back() += all[i];
        }
    }
    // A width of zero or less means no wrapping.
    if (maxWidth <= 0) return paragraphs;

    const FontMetrics& m = FontMetrics::Current();
    std::vector<std::u32string> lines;
    for (const auto& para : paragraphs) {
        std::u32string line;
        float lineWidth = 0;
        bool paragraphStart = true;
        size_t i = 0;
        while (i < para.size()) {
            // The next word with the spaces before it.
            size_t wordStart = i;
            while (i < para.size() && IsSpace(para[i])) ++i;
            size_t letters = i;
            while (i < para.size() && !IsSpace(para[i])) ++i;
            std::u32string spaces = para.substr(wordStart, letters - wordStart);
            std::u32string word = para.substr(letters, i - letters);
            float spaceWidth = Width(spaces, fontSize), wordWidth = Width(word, fontSize);
            // With a width of 10 and characters 2 wide, "ab cd ef" keeps "ab cd", which is exactly
            // 10, and moves "ef" to the next line. Spaces at the start of a paragraph are kept.
            if (!paragraphStart && !line.empty() && lineWidth + spaceWidth + wordWidth > maxWidth) {
                // The spaces at a break are dropped.
                lines.push_back(line);
                line.clear();
                lineWidth = 0;
            } else {
                line += spaces;
                lineWidth += spaceWidth;
            }
            paragraphStart = false;
            // Only a word wider than a whole line is broken between characters.
            for (char32_t c : word) {
                float a = m.Advance(c, fontSize);
                // The check for an empty line gives every line at least one character, even if
                // that character is wider than the line.
                if (wordWidth > maxWidth && !line.empty() && lineWidth + a > maxWidth) {
                    lines.push_back(line);
                    line.clear();
                    lineWidth = 0;
                }
                line += c;
                lineWidth += a;
            }
        }
        // Also reached for an empty paragraph, which keeps blank lines in the text.
        lines.push_back(line);
    }
    return lines;
}

Vec2 Text::Extent(const std::string& source, float maxWidth, float size) const {
    auto lines = LayoutLines(source, maxWidth, size);
    float w = 0;
    for (auto& l : lines) w = std::max(w, Width(l, size));
    float lineHeight = FontMetrics::Current().LineHeight(size) * lineSpacing;
    return {w, lineHeight * static_cast<float>(lines.size())};
}

// Finds a size between fontSize and fontSize * factor at which the text stays within its limits.
// The normal size meets them by the way they are set, so the search has a valid lower end.
float Text::FittedSize(const std::string& source, float factor) const {
    Rect r = Transform().LocalRect();
    float maxWidth = wrap ? r.width : 0;
    // The box as the normal size fills it: where that already runs over, the larger size may
    // run over as far, no further. A side of zero size is no limit.
    Vec2 normal = Extent(source, maxWidth, fontSize);
    float limitW = r.width > 0 ? std::max(r.width, normal.x) : INFINITY;
    float limitH = r.height > 0 ? std::max(r.height, normal.y) : INFINITY;
    auto fits = [&](float size) {
        Vec2 e = Extent(source, maxWidth, size);
        // The small slack keeps rounding from rejecting a text that fills its box exactly.
        return e.x <= limitW + 0.01f && e.y <= limitH + 0.01f;
    };
    float high = fontSize * factor;
    if (fits(high)) return high;
    // Whole canvas units, so the glyph pictures come in few sizes.
    float low = fontSize;
    // Halves the range, keeping low at a size that fits and high at one that does not. From 20 to
    // 30 with room up to 26, it tries 25, 27 and 26, then returns 26.
    while (high - low > 1) {
        float mid = std::floor((low + high) / 2);
        // Rounding down can land on low itself, as with 20 and 21.5; without this the loop would
        // not end.
        if (mid <= low) break;
        (fits(mid) ? low : high) = mid;
    }
    return low;
}

float Text::DrawnSize() const {
    const float factor = followsTextScale ? TextScale::Factor() : 1;
    if (factor <= 1 || fontSize <= 0) return fontSize;
    // When sizedFor is set, it is measured in place of the text, so the size does not change as
    // the text does.
    const std::string& source = sizedFor.empty() ? text : sizedFor;
    if (source.empty()) return fontSize * factor;
    Rect r = Transform().LocalRect();
    SizeCache& c = sizeCache_;
    const void* metrics = &FontMetrics::Current();
    // Fitting lays the text out several times, so the result is kept until something FittedSize
    // reads has changed. The factor is not compared itself: the scale's generation stands for it.
    if (!c.valid || c.generation != TextScale::Generation() || c.metrics != metrics || c.fontSize != fontSize ||
        c.lineSpacing != lineSpacing || c.box.x != r.width || c.box.y != r.height || c.wrap != wrap ||
        c.source != source) {
        c.valid = true;
        c.generation = TextScale::Generation();
        c.metrics = metrics;
        c.fontSize = fontSize;
        c.lineSpacing = lineSpacing;
        c.box = {r.width, r.height};
        c.wrap = wrap;
        c.source = source;
        c.size = FittedSize(source, factor);
    }
    return c.size;
}

std::vector<std::u32string> Text::Lines() const {
    // Uses the same width and size as BuildGlyphs, so these breaks match the drawn ones.
    return LayoutLines(text, wrap ? Transform().LocalRect().width : 0, DrawnSize());
}

Vec2 Text::PreferredSize() const { return Extent(text, 0, DrawnSize()); }

std::vector<GlyphQuad> Text::BuildGlyphs() const {
    std::vector<GlyphQuad> out;
    if (text.empty()) return out;
    const FontMetrics& m = FontMetrics::Current();
    Rect r = Transform().LocalRect();
    // Hides the member of the same name: from here on fontSize is the size drawn, not the one set.
    const float fontSize = DrawnSize();
    auto lines = LayoutLines(text, wrap ? r.width : 0, fontSize);
    float lineHeight = m.LineHeight(fontSize) * lineSpacing;
    float total = lineHeight * static_cast<float>(lines.size());
    // The alignment counts through columns first, then rows: 5 gives column 2 and row 1, so
    // right-aligned and in the middle.
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float top = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + total) * 0.5f : r.y + total;
    for (size_t li = 0; li < lines.size(); ++li) {
        const auto& line = lines[li];
        float w = Width(line, fontSize);
        float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) * 0.5f : r.x + r.width - w;
        float lineTop = top - lineHeight * static_cast<float>(li);
        float lineBottom = lineTop - lineHeight;
        for (char32_t c : line) {
            float a = m.Advance(c, fontSize);
            if (!IsSpace(c))
                out.push_back({c, {Vec2{x, lineBottom}, Vec2{x, lineTop}, Vec2{x + a, lineTop}, Vec2{x + a, lineBottom}}});
            // Spaces get no quad but still move the next character along.
            x += a;
        }
    }
    // Comes last, so it works on the finished positions.
    ModifyGlyphs(out);
    return out;
}

const std::vector<GlyphQuad>& Text::Glyphs() const {
    const void* metrics = &FontMetrics::Current();
    Rect r = Transform().LocalRect();
    const float drawnSize = DrawnSize();
    const LayoutKey& k = laidOut_;
    // The colour is not compared, since PopulateMesh adds it afterwards. When
    // GlyphsFollowLayoutOnly is false, the quads are built anew on each call. The returned
    // reference is to the stored list, which the next rebuild replaces.
    bool same = hasGlyphs_ && GlyphsFollowLayoutOnly() && k.text == text && k.font == font &&
                k.drawnSize == drawnSize && k.lineSpacing == lineSpacing && k.fontStyle == fontStyle &&
                k.alignment == alignment && k.wrap == wrap && k.rect.x == r.x && k.rect.y == r.y &&
                k.rect.width == r.width && k.rect.height == r.height && k.metrics == metrics;
    if (same) return glyphs_;
    glyphs_ = BuildGlyphs();
    laidOut_.text = text;
    laidOut_.font = font;
    laidOut_.drawnSize = drawnSize;
    laidOut_.lineSpacing = lineSpacing;
    laidOut_.fontStyle = fontStyle;
    laidOut_.alignment = alignment;
    laidOut_.wrap = wrap;
    laidOut_.rect = r;
    laidOut_.metrics = metrics;
    hasGlyphs_ = true;
    return glyphs_;
}

void Text::PopulateMesh(Mesh2D& mesh) const {
    // In the order of the corners from BuildGlyphs: bottom left, top left, top right, bottom
    // right. The second coordinate is 0 at the top.
    static const Vec2 UV[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (auto& g : Glyphs()) {
        Vec2 c[4] = {g.corners[0], g.corners[1], g.corners[2], g.corners[3]};
        mesh.AddQuad(c, color, UV);
    }
}

}  // namespace wenlo::engine
