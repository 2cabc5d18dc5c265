/*
 * Decodes, prepares, resamples and measures pictures held as plain pixel arrays. decode() leaves
 * tightly packed rows in a single pixel format, which the other functions rely on when they index.
 * PNG bytes first pass a walk over their chunks, which png_size() shares. trimmed() cuts a picture
 * down but keeps its offset, and resampled() draws a piece through a transform by walking the
 * target and looking back into the source.
 */
#include "platform/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "platform/Sdl.h"

namespace platform {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG";

// Reads big-endian, as PNG stores its numbers: the bytes 0, 0, 1, 2 give 258. The callers make
// sure that four bytes are there.
std::uint32_t word_at(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (unsigned char byte : bytes.substr(offset, 4)) value = value << 8 | byte;
    return value;
}

/// Every chunk lies inside the file, and one ends it. A chunk that claims more than is there can keep the decoder
/// reading the same bytes for ever.
bool has_whole_chunks(std::string_view png) {
    constexpr std::size_t kSignature = 8, kFrame = 12;
    // Length, type and checksum take 4 bytes each around the data, so a header chunk of 13 bytes
    // at 8 leads on to 33. The loop condition keeps the subtraction below from wrapping.
    for (std::size_t at = kSignature; at + kFrame <= png.size();) {
        const std::uint32_t length = word_at(png, at);
        // Compared with what is left rather than added to `at`, so a huge length cannot overflow
        // the sum.
        if (length > png.size() - at - kFrame) return false;
        if (png.substr(at + 4, 4) == "IEND") return true;
        at += kFrame + length;
    }
    return false;
}

}  // namespace

Bitmap Bitmap::decode(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature) && !has_whole_chunks(bytes)) return {};
    SurfaceHandle loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    SurfaceHandle converted(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), kPixelFormat, 0) : nullptr);
    if (!converted) return {};
    Bitmap bitmap(converted->w, converted->h);
    // The surface may pad its rows, while the bitmap's are packed; the two pitches let the copy
    // bridge that.
    SDL_ConvertPixels(bitmap.width, bitmap.height, kPixelFormat, converted->pixels, converted->pitch, kPixelFormat,
                      bitmap.pixels.data(), bitmap.pitch());
    return bitmap;
}

bool Bitmap::save_png(const std::string& file) const {
    // The surface borrows the pixels and does not own them. The cast is there because SDL takes a
    // plain pointer, and saving only reads through it.
    SurfaceHandle view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32, pitch(),
                                                          kPixelFormat));
    return view && !empty() && IMG_SavePNG(view.get(), file.c_str()) == 0;
}

bool Bitmap::is_opaque() const {
    return std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::trimmed() const {
    // The box starts inside out. If no row has a visible pixel it stays so, and the result is an
    // empty bitmap.
    int x0 = width, y0 = height, x1 = 0, y1 = 0;
    for (int y = 0; y < height; ++y) {
        int first = 0, end = width;
        while (first < end && !at(first, y).a) ++first;
        if (first == end) continue;
        while (!at(end - 1, y).a) --end;
        // `end` lies one past the last visible pixel. Visible pixels 3 to 5 in a width of 10 give
        // first 3 and end 6, and with the margin x0 is 2 and x1 is 7.
        x0 = std::min(x0, std::max(first - 1, 0));
        x1 = std::max(x1, std::min(end + 1, width));
        y0 = std::min(y0, std::max(y - 1, 0));
        // Rows come in rising order, so the last visible one decides. The 2 is one for the
        // exclusive end and one for the margin.
        y1 = std::min(y + 2, height);
    }
    if (x1 <= x0) return {};
    Bitmap box(x1 - x0, y1 - y0);
    // Added to the present offset, so trimming twice still refers to the first picture.
    box.left = left + x0;
    box.top = top + y0;
    for (int y = y0; y < y1; ++y) std::copy_n(&at(x0, y), box.width, &box.at(0, y - y0));
    return box;
}

// Compares each pixel with its left and upper neighbour, so every adjacent pair is met once. A
// filled pixel keeps alpha 0 and hands its colour no further, so the colour spreads by one pixel;
// with several visible neighbours the last one compared wins.
void Bitmap::bleed() {
    const auto even_out = [](Pixel& one, Pixel& other) {
        if (!one.a && other.a) one = {other.b, other.g, other.r, 0};
        if (one.a && !other.a) other = {one.b, one.g, one.r, 0};
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (x > 0) even_out(at(x, y), at(x - 1, y));
            if (y > 0) even_out(at(x, y), at(x, y - 1));
        }
    }
}

void Bitmap::turn_grey() {
    // Tenths and hundredths in double precision, truncated: in thousandths a pure green would come out a shade darker.
    for (Pixel& p : pixels) p.r = p.g = p.b = static_cast<std::uint8_t>(0.3 * p.r + 0.59 * p.g + 0.11 * p.b);
}

void Bitmap::unmultiply() {
    // Each channel's value for each alpha, worked out once.
    static const auto kUndone = [] {
        std::vector<std::array<std::uint8_t, 256>> table(256);
        for (int a = 1; a < 256; ++a) {
            // A channel of 64 at alpha 128 becomes 127. The cap is for channels larger than their
            // alpha, which would exceed 255. Row 0 stays zero and is not read, as clear pixels are
            // skipped below.
            for (int c = 0; c < 256; ++c) table[a][c] = static_cast<std::uint8_t>(std::min(c * 255 / a, 255));
        }
        return table;
    }();
    for (Pixel& p : pixels) {
        if (p.a == 0 || p.a == 255) continue;
        const std::array<std::uint8_t, 256>& undone = kUndone[p.a];
        p.r = undone[p.r];
        p.g = undone[p.g];
        p.b = undone[p.b];
    }
}

namespace {

std::uint32_t word_of(Pixel pixel) {
    return std::bit_cast<std::uint32_t>(pixel);
}

/// Mixes two pixels, `f` of 256 parts of the second, two channels at a time.
std::uint32_t mix(std::uint32_t one, std::uint32_t other, std::uint32_t f) {
    constexpr std::uint32_t kEven = 0x00FF00FF;
    const std::uint32_t g = 256 - f;
    // The empty byte beside each channel takes the upper half of its product. Channels 100 and 200
    // at f = 64 give (19200 + 12800) >> 8 = 125.
    const std::uint32_t even = (((one & kEven) * g + (other & kEven) * f) >> 8) & kEven;
    // The odd channels are shifted down before multiplying, so their products already end up in
    // the right bytes and need no shift back.
    const std::uint32_t odd = (((one >> 8) & kEven) * g + ((other >> 8) & kEven) * f) & ~kEven;
    return even | odd;
}

}  // namespace

Bitmap resampled(const Bitmap& source, const engine::Rect& piece, const engine::Transform& to_target,
                 const engine::Rect& area) {
    Bitmap out(static_cast<int>(area.width), static_cast<int>(area.height));
    const int x0 = static_cast<int>(piece.x), y0 = static_cast<int>(piece.y);
    const int x1 = std::min(static_cast<int>(piece.right()), source.width);
    const int y1 = std::min(static_cast<int>(piece.top()), source.height);
    const auto texel = [&](int x, int y) {
        return x >= x0 && x < x1 && y >= y0 && y < y1 ? word_of(source.at(x, y)) : 0u;
    };
    // Source positions in 1/65536 of a pixel, stepped along rows and columns; texel centres lie at half pixels.
    // The target is walked in small tiles, so that a turned source is read from few rows at a time.
    constexpr float kOne = 65536;
    constexpr int kTile = 16;
    const engine::Transform back = to_target.inverse();
    const engine::Vec2 origin = back.apply({area.x + 0.5f, area.y + 0.5f}) - engine::Vec2{0.5f, 0.5f};
    const auto fixed = [](float value) { return static_cast<std::int64_t>(std::llround(value * kOne)); };
    const std::int64_t u0 = fixed(origin.x), v0 = fixed(origin.y);
    const std::int64_t u_x = fixed(back.a), v_x = fixed(back.b), u_y = fixed(back.c), v_y = fixed(back.d);
    for (int tile_y = 0; tile_y < out.height; tile_y += kTile) {
        for (int tile_x = 0; tile_x < out.width; tile_x += kTile) {
            const int end_x = std::min(tile_x + kTile, out.width), end_y = std::min(tile_y + kTile, out.height);
            for (int y = tile_y; y < end_y; ++y) {
                // Worked out in whole numbers from the origin, so a tile starts exactly where an
                // unbroken row would have arrived.
                std::int64_t u = u0 + u_x * tile_x + u_y * y, v = v0 + v_x * tile_x + v_y * y;
                Pixel* row = &out.at(0, y);
                for (int x = tile_x; x < end_x; ++x, u += u_x, v += v_x) {
                    // The upper bits are the texel and the next 8 the share of its neighbour: 3.25
                    // is 212992, which gives texel 3 and share 64 of 256. Shifting rounds down
                    // below zero too, so -0.5 gives texel -1 and share 128.
                    const auto iu = static_cast<int>(u >> 16), iv = static_cast<int>(v >> 16);
                    // One texel before the piece still blends with its first one, hence the - 1.
                    // Skipped pixels keep the clear value that `out` was made with.
                    if (iu < x0 - 1 || iu >= x1 || iv < y0 - 1 || iv >= y1) continue;
                    const auto fu = static_cast<std::uint32_t>((u >> 8) & 0xFF);
                    const auto fv = static_cast<std::uint32_t>((v >> 8) & 0xFF);
                    std::uint32_t word;
                    // With all four neighbours inside the piece they are read directly. At its
                    // border texel() supplies clear ones, which softens the edge.
                    if (iu >= x0 && iu + 1 < x1 && iv >= y0 && iv + 1 < y1) {
                        const Pixel* above = &source.at(iu, iv);
                        const Pixel* below = above + source.width;
                        // Clear texels leave the pixel clear, which saves most of the work on a sparse picture.
                        if ((above[0].a | above[1].a | below[0].a | below[1].a) == 0) continue;
                        word = mix(mix(word_of(above[0]), word_of(above[1]), fu),
                                   mix(word_of(below[0]), word_of(below[1]), fu), fv);
                    } else {
                        word = mix(mix(texel(iu, iv), texel(iu + 1, iv), fu),
                                   mix(texel(iu, iv + 1), texel(iu + 1, iv + 1), fu), fv);
                    }
                    row[x] = std::bit_cast<Pixel>(word);
                }
            }
        }
    }
    return out;
}

std::optional<engine::Size> png_size(std::string_view bytes) {
    // The header chunk comes first: 8 bytes of signature, then its length and type, put the width
    // at 16. The smallest file is the signature, 25 bytes of header chunk and 12 of end chunk, 45
    // in all.
    constexpr std::size_t kWidthAt = 16, kHeightAt = 20, kSmallestFile = 45;
    if (bytes.size() < kSmallestFile || !bytes.starts_with(kPngSignature) || !bytes.ends_with("IEND\xAE\x42\x60\x82") ||
        !has_whole_chunks(bytes)) {
        return {};
    }
    return engine::Size{word_at(bytes, kWidthAt), word_at(bytes, kHeightAt)};
}

}  // namespace platform
