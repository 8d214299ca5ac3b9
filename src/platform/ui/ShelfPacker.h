#pragma once

namespace wenlo::engine {

// Places rectangles on a square page in rows ("shelves"), left to right, a pixel apart, as the
// glyph atlases pack characters. A page that is full says so; the atlas starts another.
class ShelfPacker {
public:
    explicit ShelfPacker(int size) : size_(size) {}
    // False when the rectangle does not fit on what is left of the page.
    bool Place(int w, int h, int& x, int& y);
    // Fits on an empty page at all.
    bool Fits(int w, int h) const { return w + 2 <= size_ && h + 2 <= size_; }

private:
    int size_;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
};

}  // namespace wenlo::engine
