#include "platform/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/Sdl.h"

namespace platform {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG";

std::uint32_t word_at(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (unsigned char byte : bytes.substr(offset, 4)) value = value << 8 | byte;
    return value;
}

/// Every chunk lies inside the file, and one ends it. A chunk that claims more than is there can keep the decoder
/// reading the same bytes for ever.
bool has_whole_chunks(std::string_view png) {
    constexpr std::size_t kSignature = 8, kFrame = 12;
    for (std::size_t at = kSignature; at + kFrame <= png.size();) {
        const std::uint32_t length = word_at(png, at);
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
    SDL_ConvertPixels(bitmap.width, bitmap.height, kPixelFormat, converted->pixels, converted->pitch, kPixelFormat,
                      bitmap.pixels.data(), bitmap.pitch());
    return bitmap;
}

bool Bitmap::save_png(const std::string& file) const {
    SurfaceHandle view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32, pitch(),
                                                          kPixelFormat));
    return view && !empty() && IMG_SavePNG(view.get(), file.c_str()) == 0;
}

bool Bitmap::is_opaque() const {
    return std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::trimmed() const {
    int x0 = width, y0 = height, x1 = 0, y1 = 0;
    for (int y = 0; y < height; ++y) {
        int first = 0, end = width;
        while (first < end && !at(first, y).a) ++first;
        if (first == end) continue;
        while (!at(end - 1, y).a) --end;
        x0 = std::min(x0, std::max(first - 1, 0));
        x1 = std::max(x1, std::min(end + 1, width));
        y0 = std::min(y0, std::max(y - 1, 0));
        y1 = std::min(y + 2, height);
    }
    if (x1 <= x0) return {};
    Bitmap box(x1 - x0, y1 - y0);
    box.left = left + x0;
    box.top = top + y0;
    for (int y = y0; y < y1; ++y) std::copy_n(&at(x0, y), box.width, &box.at(0, y - y0));
    return box;
}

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
    for (Pixel& p : pixels) p.r = p.g = p.b = static_cast<std::uint8_t>((p.r * 299 + p.g * 587 + p.b * 114) / 1000);
}

void Bitmap::unmultiply() {
    for (Pixel& p : pixels) {
        if (p.a == 0 || p.a == 255) continue;
        for (std::uint8_t* channel : {&p.r, &p.g, &p.b}) *channel = std::min(*channel * 255 / p.a, 255);
    }
}

std::optional<engine::Size> png_size(std::string_view bytes) {
    constexpr std::size_t kWidthAt = 16, kHeightAt = 20, kSmallestFile = 45;
    if (bytes.size() < kSmallestFile || !bytes.starts_with(kPngSignature) || !bytes.ends_with("IEND\xAE\x42\x60\x82") ||
        !has_whole_chunks(bytes)) {
        return {};
    }
    return engine::Size{word_at(bytes, kWidthAt), word_at(bytes, kHeightAt)};
}

}  // namespace platform
