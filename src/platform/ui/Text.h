#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace wenlo::engine {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

// One character's box, in the text's rectangle space. Corners: lower-left, upper-left,
// upper-right, lower-right. The renderer draws the character's picture over these corners.
struct GlyphQuad {
    char32_t codePoint = 0;
    std::array<Vec2, 4> corners;
};

// A text drawn in the rectangle. The string is shown exactly as given: there is no markup, so
// a player's "<b>" is four characters. Malformed UTF-8 shows as U+FFFD.
class Text : public Graphic {
public:
    std::string text;
    // Empty means the game's default font.
    std::string font;
    float fontSize = 32;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Wraps at the rectangle's width (between words, inside a word only when it is wider than
    // the line); otherwise lines run past the edge. Text always may overflow vertically.
    bool wrap = true;
    float lineSpacing = 1;
    // False for a text that is part of a picture (a letter on a tile): it keeps fontSize
    // whatever the player's text size.
    bool followsTextScale = true;
    // What the drawn size is measured for when it is not `text` itself: a line being typed
    // letter by letter measures the whole line, so its size does not change while it appears.
    std::string sizedFor;

    Text() { raycastTarget = false; }

    // fontSize times the player's TextScale, brought back down (never below fontSize) as far as
    // it takes to fit the rectangle as well as fontSize does: a fixed box never overflows more
    // than it did at the normal size. Every layout below uses it.
    float DrawnSize() const;

    // The wrapped lines as they are drawn.
    std::vector<std::u32string> Lines() const;
    // Width of the longest line and height of all lines, unwrapped.
    Vec2 PreferredSize() const;
    // Every visible character, laid out and passed through ModifyGlyphs.
    std::vector<GlyphQuad> BuildGlyphs() const;
    // The same, laid out again only when what the layout reads changed since the last call.
    const std::vector<GlyphQuad>& Glyphs() const;

    // A square per character, uv 0..1 each; the renderer puts the glyph picture on it.
    void PopulateMesh(Mesh2D& mesh) const override;

protected:
    // Derived texts bend or move the laid-out characters here.
    virtual void ModifyGlyphs(std::vector<GlyphQuad>& /*glyphs*/) const {}
    // False for a derived text whose ModifyGlyphs reads its own settings: Glyphs() then lays
    // it out every time.
    virtual bool GlyphsFollowLayoutOnly() const { return true; }

private:
    std::vector<std::u32string> LayoutLines(const std::string& source, float maxWidth, float size) const;
    Vec2 Extent(const std::string& source, float maxWidth, float size) const;
    float FittedSize(const std::string& source, float factor) const;

    // The last DrawnSize and what it was measured for; layouts run only when one changes.
    struct SizeCache {
        bool valid = false;
        unsigned generation = 0;
        const void* metrics = nullptr;
        float fontSize = 0, lineSpacing = 0;
        Vec2 box;
        bool wrap = false;
        std::string source;
        float size = 0;
    };
    mutable SizeCache sizeCache_;

    // What the last Glyphs() call laid out from.
    struct LayoutKey {
        std::string text, font;
        float drawnSize = 0, lineSpacing = 0;
        FontStyle fontStyle = FontStyle::Normal;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = false;
        Rect rect;
        const void* metrics = nullptr;
    };
    mutable LayoutKey laidOut_;
    mutable bool hasGlyphs_ = false;
    mutable std::vector<GlyphQuad> glyphs_;
};

}  // namespace wenlo::engine
