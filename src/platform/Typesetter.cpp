/*
 * Turns text into widths and bitmaps with SDL_ttf, one character at a time and without kerning.
 * Each character goes through face_for, which picks the font's own face or the system's, and both
 * measuring and painting take their advances from that face, so a line is painted as wide as it
 * was measured. A face is a single SDL_ttf font whose size and outline are switched as needed, so
 * whatever reads metrics or renders must first call Face::use.
 */
#include "platform/Typesetter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "platform/Sdl.h"

namespace platform {

using namespace engine;

namespace {

constexpr char kSystemFontFile[] = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr std::string_view kSystemFamily = "Noto Sans CJK TC";
// The system face asks for lines half as tall again as its size, which the layouts have no room for.
constexpr float kLineHeight = 1.2f;
// From a line's top down to its baseline, as a fraction of the font size.
constexpr float kBaseline = 0.97f;
// Advances come in whole pixels, so measuring at 1000 keeps three decimals of the font size.
constexpr int kMeasuringSize = 1000;

using FontHandle = Handle<TTF_Font, TTF_CloseFont>;

// Takes one non-empty UTF-8 character. The shift drops the lead byte's length marks: for E4 B8 AD
// the mask is 0x7F >> 3 = 0x0F, which leaves 4, and the two tails of six bits make it U+4E2D. A
// lone byte that isn't ASCII becomes the replacement character.
char32_t code_point(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character.front());
    if (character.size() == 1) return lead < 0x80 ? lead : U'\uFFFD';
    char32_t code = lead & (0x7F >> character.size());
    for (char byte : character.substr(1)) code = code << 6 | (byte & 0x3F);
    return code;
}

// Tries the faces of the collection in turn. An index past the last one fails to open, which ends
// the loop with a null handle, as does a missing file.
FontHandle open_system_font() {
    for (long index = 0;; ++index) {
        FontHandle font(TTF_OpenFontIndex(kSystemFontFile, kMeasuringSize, index));
        if (!font || TTF_FontFaceFamilyName(font.get()) == kSystemFamily) return font;
    }
}

// Puts a colour over a pixel whose colour is not premultiplied by its alpha. White at alpha 128
// over opaque black keeps 127 of the ground, so each channel is 255 * 128 / 255 = 128 and the
// alpha stays 255. The early return also keeps the division from meeting a zero sum on a clear
// pixel.
void blend_over(Pixel& below, Color color, int coverage) {
    const int alpha = coverage * color.a / 255;
    if (alpha == 0) return;
    const int kept = below.a * (255 - alpha) / 255;
    const auto mix = [&](int top, int bottom) {
        return static_cast<std::uint8_t>((top * alpha + bottom * kept) / (alpha + kept));
    };
    below = {mix(color.b, below.b), mix(color.g, below.g), mix(color.r, below.r),
             static_cast<std::uint8_t>(alpha + kept)};
}

}  // namespace

class Typesetter::Face {
public:
    // Null in, null out, so callers test the face and not the font.
    static std::unique_ptr<Face> of(FontHandle font) {
        return font ? std::make_unique<Face>(std::move(font)) : nullptr;
    }
    explicit Face(FontHandle font) : font_(std::move(font)) { TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT); }

    bool has(char32_t character) const { return TTF_GlyphIsProvided32(font_.get(), character); }

    // In fractions of the font size: 560 pixels at the measuring size give 0.56. The first request
    // for a character measures it without outline; later ones read the cache, whatever size the
    // font is set to by then.
    float advance(char32_t character) {
        auto [entry, is_new] = advances_.try_emplace(character);
        if (is_new) {
            use(kMeasuringSize, 0);
            TTF_GlyphMetrics32(font_.get(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
        }
        return static_cast<float>(entry->second) / kMeasuringSize;
    }

    /// `pen` is on the baseline, in pixels.
    void paint(Bitmap& bitmap, char32_t character, float size, int outline, Vec2 pen, Color color) {
        // The metrics are read without the outline, and its width is then taken off both sides, so
        // the outlined glyph lies centred behind the plain one. Rendering must come after the
        // second call to use.
        use(size, 0);
        int min_x = 0, max_y = 0;
        TTF_GlyphMetrics32(font_.get(), character, &min_x, nullptr, nullptr, &max_y, nullptr);
        const int left = std::lround(pen.x) + std::min(min_x, 0) - outline;
        const int top = std::lround(pen.y) - std::max(TTF_FontAscent(font_.get()), max_y) - outline;
        use(size, outline);
        SurfaceHandle glyph(TTF_RenderGlyph32_Blended(font_.get(), character, {255, 255, 255, 255}));
        if (!glyph) return;
        // Both loops run only over the part of the glyph inside the bitmap: with left at -3 the
        // first column read is 3.
        for (int y = std::max(-top, 0); y < std::min(glyph->h, bitmap.height - top); ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<char*>(glyph->pixels) + y * glyph->pitch);
            for (int x = std::max(-left, 0); x < std::min(glyph->w, bitmap.width - left); ++x) {
                // The glyph was rendered white, so only its top byte, the alpha, counts as
                // coverage.
                blend_over(bitmap.at(left + x, top + y), color, row[x] >> 24);
            }
        }
    }

private:
    // A size of 20.5 pixels becomes 164 points at 9 dpi, and 164 * 9 / 72 = 20.5. Font settings
    // are touched only when they change.
    void use(float size, int outline) {
        // Sizes are whole numbers of points, so a low resolution stands in for eighths of a pixel.
        constexpr int kSteps = 8, kDpi = 72 / kSteps;
        if (std::exchange(size_, size) != size) TTF_SetFontSizeDPI(font_.get(), std::lround(size * kSteps), kDpi, kDpi);
        if (TTF_GetFontOutline(font_.get()) != outline) TTF_SetFontOutline(font_.get(), outline);
    }

    FontHandle font_;
    // Matches the size at which the fonts are opened, so the first measurement needs no change of
    // size.
    float size_ = kMeasuringSize;
    std::unordered_map<char32_t, int> advances_;
};

Typesetter::Typesetter() {
    TTF_Init();
    system_face_ = Face::of(open_system_font());
    if (!system_face_) log_warning("the font {} is not installed (package fonts-noto-cjk)", kSystemFamily);
}

// The fonts must be closed before TTF_Quit, and the members would otherwise outlive this body.
Typesetter::~Typesetter() {
    faces_.clear();
    system_face_.reset();
    TTF_Quit();
}

// A font file that is missing or won't open leaves a null entry, so it is looked for once and its
// characters go to the system face from then on.
Typesetter::Face* Typesetter::face_for(char32_t character, const Font& font) {
    auto [entry, is_new] = faces_.try_emplace(font.file);
    auto& face = entry->second;
    if (is_new && files().exists(font.file)) {
        face = Face::of(FontHandle(TTF_OpenFont(files().locate(font.file).c_str(), kMeasuringSize)));
    }
    return face && face->has(character) ? face.get() : system_face_.get();
}

float Typesetter::width(std::string_view text, const Font& font) {
    float total = 0;
    for (std::string_view character : utf8::characters(text)) {
        const char32_t code = code_point(character);
        // A character without any face takes no room here and is skipped in paint too.
        if (Face* face = face_for(code, font)) total += face->advance(code);
    }
    return total * font.size;
}

float Typesetter::line_height(const Font& font) {
    return std::round(font.size * kLineHeight);
}

Bitmap Typesetter::rasterise(const TextBlock& block, float density) {
    Bitmap bitmap(std::ceil(block.size.width * density), std::ceil(block.size.height * density));
    // The outline goes down first so that the fill covers its inner part. However low the density,
    // it stays at least one pixel wide.
    if (block.outline_width > 0) {
        paint(bitmap, block, density, block.outline_color, std::max(1L, std::lround(block.outline_width * density)));
    }
    paint(bitmap, block, density, block.color, 0);
    return bitmap;
}

void Typesetter::paint(Bitmap& bitmap, const TextBlock& block, float density, Color color, int outline) {
    const float size = block.font.size * density;
    for (const TextBlock::Line& line : block.lines) {
        // The corner is the line's top left. The pen keeps its fractions from character to
        // character and is rounded only where a glyph is placed, so rounding errors don't add up
        // along the line.
        Vec2 pen = line.corner * density + Vec2{0, size * kBaseline};
        for (std::string_view character : utf8::characters(line.text)) {
            const char32_t code = code_point(character);
            Face* face = face_for(code, block.font);
            if (!face) continue;
            face->paint(bitmap, code, size, outline, pen, color);
            pen.x += face->advance(code) * size;
        }
    }
}

}  // namespace platform
