// Pixels in memory, and what is done to them before they reach the renderer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace platform {

/// In the byte order of the renderer's native format.
struct Pixel {
    std::uint8_t b = 0, g = 0, r = 0, a = 0;
};

/// Rows run from the top; colours are not multiplied by alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    /// Where the first pixel lies in the picture that this was trimmed from.
    int left = 0;
    int top = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int w, int h, Pixel fill = {}) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    /// From the bytes of a picture file; empty when they are broken.
    static Bitmap decode(std::string_view bytes);
    bool save_png(const std::string& file) const;

    bool empty() const { return pixels.empty(); }
    int pitch() const { return width * static_cast<int>(sizeof(Pixel)); }
    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool is_opaque() const;

    /// The box around what is not transparent, with a pixel's margin for smooth edges.
    Bitmap trimmed() const;
    /// Gives clear pixels the colour of a neighbour, so that scaling leaves no dark fringe.
    void bleed();
    void turn_grey();
    /// Undoes the multiplication by alpha that drawing on a clear ground leaves behind.
    void unmultiply();
};

/// The pixels of `area` (whole target pixels) that `piece` of `source` (its pixels) covers when `to_target` leads
/// from the source's pixels to the target's, sampled between neighbours; what lies off the piece is clear.
Bitmap resampled(const Bitmap& source, const engine::Rect& piece, const engine::Transform& to_target,
                 const engine::Rect& area);

/// The size of a complete PNG file, read without decoding it.
std::optional<engine::Size> png_size(std::string_view bytes);

}  // namespace platform
