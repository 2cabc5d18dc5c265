/*
 * Draws the engine's pictures, fills, clips, masks and captures through an SDL renderer. A frame
 * sets the current target, a transform to pixels with a clip, and runs a callback that calls back
 * into the drawing methods; these place everything by that target, and nested calls put the outer
 * one back. Pictures are uploaded when drawn, trimmed to their visible box. A mask first runs its
 * stencil as a probe, where drawing only reports shapes, and falls back to combining pixels read
 * from a separate target when a clip will not do.
 */
#include "platform/SdlGraphics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/Sdl.h"
#include "platform/Typesetter.h"

namespace platform {

using namespace engine;

namespace {

TextureHandle upload(SDL_Renderer* renderer, const Bitmap& bitmap) {
    // A fully transparent picture trims to nothing and gets a null handle, which draw() checks
    // for.
    if (bitmap.empty()) return nullptr;
    TextureHandle texture(
        SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.pitch());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

std::optional<Pixel> one_colour(const Bitmap& bitmap) {
    if (bitmap.empty()) return std::nullopt;
    // Comparing whole words includes alpha, so a picture of one colour with soft edges does not
    // count as uniform.
    const auto word = [](Pixel pixel) { return std::bit_cast<std::uint32_t>(pixel); };
    const std::uint32_t first = word(bitmap.pixels.front());
    for (const Pixel pixel : bitmap.pixels) {
        if (word(pixel) != first) return std::nullopt;
    }
    return bitmap.pixels.front();
}

/// A texture that knows how to make its pixels, and keeps only their opaque box, in the renderer.
class Image : public Texture {
public:
    using Source = std::function<Bitmap(float density)>;
    struct Uploaded {
        TextureHandle texture;
        /// In the image's pixels.
        Rect box;
        // Zero matches no density that is drawn at, so the first draw uploads.
        float density = 0;
        bool opaque = false;
        /// The one colour of every pixel in the box, when they share one: such a picture is drawn as a fill.
        std::optional<Pixel> uniform;
    };

    /// A scalable image is made anew for each pixel density; the others have a pixel to the point.
    Image(Size size, Source source, bool scalable = false)
        : size_(size), source_(std::move(source)), scalable_(scalable) {}
    ~Image() override {
        // A renderer takes its textures with it.
        if (renderer_.expired()) static_cast<void>(uploaded_.texture.release());
    }

    Size size() const override { return size_; }
    Bitmap pixels() const { return source_(1); }
    /// What was last uploaded.
    const Uploaded& uploaded() const { return uploaded_; }

    std::shared_ptr<Image> grey() const {
        // Wraps the source instead of copying pixels, so the grey picture is made only when it is
        // needed, and a scalable one stays sharp at other densities.
        const auto greyed = [source = source_](float density) {
            Bitmap bitmap = source(density);
            bitmap.turn_grey();
            return bitmap;
        };
        return std::make_shared<Image>(size_, greyed, scalable_);
    }

    const Uploaded& uploaded(const std::shared_ptr<SDL_Renderer>& renderer, float density) const {
        if (!scalable_) density = 1;
        // A picture drawn by another renderer than before is uploaded to that one.
        if (uploaded_.density != density || renderer_.lock() != renderer) keep(renderer, source_(density), density);
        return uploaded_;
    }

    /// The uploaded box's pixels, kept from the first time they are needed apart from the renderer.
    const Bitmap& box_pixels() const {
        // Valid only after an upload: before it, both densities are 0 and the bitmap is empty. The
        // source is trimmed just as in keep(), so these pixels line up with the uploaded box.
        if (kept_density_ != uploaded_.density) {
            kept_ = source_(uploaded_.density).trimmed();
            kept_.bleed();
            kept_density_ = uploaded_.density;
        }
        return kept_;
    }

    void keep(const std::shared_ptr<SDL_Renderer>& renderer, const Bitmap& whole, float density) const {
        Bitmap box = whole.trimmed();
        box.bleed();
        // This has to come before renderer_ changes. Textures of a renderer that is gone went with
        // it, so the old handle is let go here, or the assignment below would destroy its texture
        // a second time.
        if (renderer_.expired()) static_cast<void>(uploaded_.texture.release());
        renderer_ = renderer;
        uploaded_ = {upload(renderer.get(), box),
                     {box.left, box.top, box.width, box.height},
                     density,
                     box.is_opaque(),
                     one_colour(box)};
    }

private:
    Size size_;
    Source source_;
    bool scalable_;
    // Drawing takes a const texture, so what it caches is mutable. The pointer is weak so that a
    // picture does not keep its renderer alive and can tell when it is gone.
    mutable std::weak_ptr<SDL_Renderer> renderer_;
    mutable Uploaded uploaded_;
    mutable Bitmap kept_;
    mutable float kept_density_ = 0;
};

/// Rounds each edge, so that neighbours meet without a seam. The bias keeps edges at half pixels from rounding apart.
Rect snapped(const Rect& rect) {
    // Width comes from the rounded edges and is not rounded itself. Neighbours from 0 to 10.4 and
    // from 10.4 to 20.8 become 0 to 10 and 10 to 21: they still touch, though one is wider.
    const auto snap = [](float edge) { return std::floor(edge + 0.51f); };
    return {snap(rect.x), snap(rect.y), snap(rect.right()) - snap(rect.x), snap(rect.top()) - snap(rect.y)};
}

SDL_Rect to_sdl(const Rect& rect) {
    // The casts drop fractions, so a rectangle has to be in whole pixels before it comes here.
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

bool is_upright(const Transform& t) {
    // True for scaling, mirroring and shifting alone. A quarter turn does not count.
    return std::abs(t.b) < 1e-4f && std::abs(t.c) < 1e-4f;
}

bool is_sheared(const Transform& t) {
    // The picture's axes land on (a, b) and (c, d), whose dot product is 0 while they stay at
    // right angles. Measuring it against the area makes the test independent of scale: a pure turn
    // gives 0, while a=1, b=0, c=0.5, d=1 gives 0.5 against a limit of 0.01.
    return std::abs(t.a * t.c + t.b * t.d) > 1e-2f * std::abs(t.a * t.d - t.b * t.c);
}

/// Draws any parallelogram, with the piece `uv` of the texture if there is one.
void draw_quad(SDL_Renderer* renderer, SDL_Texture* texture, const Rect& rect, const Transform& to_pixels, Color color,
               const Rect& uv = {}) {
    // Corners are numbered along x first: 0 and 1 share one y edge, 2 and 3 the other. The two
    // triangles meet on the diagonal from 1 to 2.
    constexpr int kTriangles[] = {0, 1, 2, 2, 1, 3};
    SDL_Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 place = to_pixels.apply(rect.origin() + rect.size().at(i % 2, i / 2));
        const Vec2 texel = uv.origin() + uv.size().at(i % 2, i / 2);
        corners[i] = {{place.x, place.y}, {color.r, color.g, color.b, color.a}, {texel.x, texel.y}};
    }
    SDL_RenderGeometry(renderer, texture, corners, 4, kTriangles, 6);
}

/// Draws `piece` of a turned image, resampled here once into the pixels it covers: the software renderer turns a
/// picture through copies of it at several sizes, which costs many times more.
void draw_turned(SDL_Renderer* renderer, const Image& image, const Rect& piece, const Transform& t, Color tint,
                 const Rect& clip, SDL_BlendMode mode) {
    // Cutting by the clip first means that only pixels which can show are resampled.
    const Rect area = snapped(t.bounds(piece)).intersection(clip);
    if (area.empty()) return;
    const Image::Uploaded& uploaded = image.uploaded();
    const Vec2 corner = uploaded.box.origin();
    // The kept pixels start at the box's corner, so the piece moves back by it and the transform
    // adds it again. With the corner at (3, 4), a piece at (5, 4) is read from (2, 0) and still
    // lands where (5, 4) should.
    const Bitmap turned =
        resampled(image.box_pixels(), {piece.origin() - corner, piece.size()}, t * Transform::shift(corner), area);
    const TextureHandle texture = upload(renderer, turned);
    SDL_SetTextureBlendMode(texture.get(), mode);
    SDL_SetTextureColorMod(texture.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.get(), tint.a);
    const SDL_Rect to = to_sdl(area);
    SDL_RenderCopy(renderer, texture.get(), nullptr, &to);
}

/// Draws `piece` of the image by the cheapest call that can; `t` leads from the image's pixels to the target's.
void draw_piece(SDL_Renderer* renderer, const Image::Uploaded& image, const Rect& piece, const Transform& t,
                Color tint) {
    SDL_Texture* texture = image.texture.get();
    // The texture holds only the box, so the piece is counted from the box's corner.
    const SDL_Rect from = to_sdl({piece.origin() - image.box.origin(), piece.size()});
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    if (is_upright(t)) {
        const SDL_Rect to = to_sdl(snapped(t.bounds(piece)));
        // Bounds have no direction, so mirroring by a negative scale would be lost without the
        // flip flags.
        const int flip = (t.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (t.d < 0 ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyEx(renderer, texture, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else if (!is_sheared(t)) {
        const Size size{piece.width * std::hypot(t.a, t.b), piece.height * std::hypot(t.c, t.d)};
        const Vec2 corner = t.apply(piece.centre()) - size.at(0.5f, 0.5f);
        const SDL_FRect to{corner.x, corner.y, size.width, size.height};
        SDL_RenderCopyExF(renderer, texture, &from, &to, std::atan2(t.b, t.a) * 180 / std::numbers::pi, nullptr,
                          t.a * t.d < t.b * t.c ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    } else {
        const Transform to_uv = Transform::scaling(1 / image.box.width, 1 / image.box.height);
        draw_quad(renderer, texture, piece, t, tint, to_uv.bounds({from.x, from.y, from.w, from.h}));
    }
}

}  // namespace

std::shared_ptr<SdlGraphics> SdlGraphics::headless() {
    // One pixel is enough to create a renderer on, since capture() draws into textures of its own.
    // The deleter holds the surface so that it outlives the renderer drawing on it.
    std::shared_ptr<SDL_Surface> output(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, kPixelFormat), SDL_FreeSurface);
    std::shared_ptr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(output.get()),
                                           [output](SDL_Renderer* done) { SDL_DestroyRenderer(done); });
    auto graphics = std::make_shared<SdlGraphics>(std::move(renderer));
    graphics->decodes_lazily_ = true;
    return graphics;
}

std::shared_ptr<SdlGraphics> SdlGraphics::in_window(const std::string& title, Size size) {
    // The default priority lets a video driver set in the environment win over this list.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error("there is no display");
    std::shared_ptr<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                        static_cast<int>(size.width), static_cast<int>(size.height), 0),
                                       SDL_DestroyWindow);
    // A missing window leaves the renderer null too, so both failures end in the one throw below.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // The deleter holds the window, which therefore closes only after its renderer is destroyed.
    return std::make_shared<SdlGraphics>(
        std::shared_ptr<SDL_Renderer>(renderer, [window](SDL_Renderer* done) { SDL_DestroyRenderer(done); }));
}

SdlGraphics::SdlGraphics(std::shared_ptr<SDL_Renderer> renderer)
    : renderer_(std::move(renderer)), typesetter_(std::make_shared<Typesetter>()) {}

void SdlGraphics::draw_frame(Size size, const std::function<void()>& content) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    // The smaller ratio lets the whole stage fit, centred between black bars. A 400 by 600 stage
    // on 1000 by 900 pixels gets 1.5, not 2.5, and covers 600 by 900 with 200 left free on each
    // side.
    const float scale = std::min(width / size.width, height / size.height);
    const Rect area = snapped({(Vec2{width, height} - size.at(scale, scale)) * 0.5f, size * scale});
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    // Stage y runs up and pixel y down, so y is negated and counted from the area's lower edge on
    // screen, which is top() here. In the example above, stage (0, 0) lands on pixel (200, 900)
    // and (400, 600) on (800, 0).
    use({{scale, 0, 0, -scale, area.x, area.top()}, area});
    content();
    SDL_RenderPresent(renderer_.get());
}

std::shared_ptr<Texture> SdlGraphics::load(std::string bytes) {
    // The size has to be read before the next line moves the bytes away. When it is known,
    // decoding waits until the picture is needed; otherwise the picture is decoded now.
    const std::optional<Size> size = decodes_lazily_ ? png_size(bytes) : std::nullopt;
    const Image::Source decode = [bytes = std::move(bytes)](float) { return Bitmap::decode(bytes); };
    if (size) return std::make_shared<Image>(*size, decode);

    const Bitmap bitmap = decode(1);
    if (bitmap.empty()) return nullptr;
    auto image = std::make_shared<Image>(Size{bitmap.width, bitmap.height}, decode);
    // Uploads the bitmap already at hand, so the first draw by this renderer need not decode it
    // again.
    image->keep(renderer_, bitmap, 1);
    return image;
}

std::shared_ptr<Texture> SdlGraphics::grey_copy(const std::shared_ptr<Texture>& texture) {
    // The cast relies on the texture coming from this class, whose methods hand out nothing but
    // Image.
    return static_cast<const Image&>(*texture).grey();
}

float SdlGraphics::text_width(std::string_view text, const Font& font) {
    return typesetter_->width(text, font);
}

float SdlGraphics::line_height(const Font& font) {
    return Typesetter::line_height(font);
}

std::shared_ptr<Texture> SdlGraphics::render_text(const TextBlock& block) {
    // The closure shares the typesetter and copies the block, so text can be set again at a new
    // density even after this object is gone.
    const auto rasterise = [typesetter = typesetter_, block](float density) {
        return typesetter->rasterise(block, density);
    };
    return std::make_shared<Image>(block.size, rasterise, true);
}

void SdlGraphics::draw(const Texture& texture, const Rect& source, const Transform& to_stage, Color tint, Blend blend) {
    // Tested before the picture is asked for its upload, so one outside the clip is neither
    // decoded nor uploaded.
    const Rect area = visible_pixels({{}, source.size()}, to_stage);
    if (tint.a == 0 || area.empty()) return;
    // A probe can describe only plain boxes, so other blends make masked() draw the stencil for
    // real.
    if (probe_ && blend != Blend::Normal) {
        ++probe_->shapes;
        probe_->boxes = false;
        return;
    }
    // The picture is drawn again with the normal blend on a separate target, where its alpha says
    // how much to erase.
    if (blend == Blend::Erase) return erase(area, [&] { draw(texture, source, to_stage, tint, Blend::Normal); });

    const auto& picture = static_cast<const Image&>(texture);
    // The density is the target's scale alone, so scaling a node does not make its text be set
    // anew.
    const auto& image = picture.uploaded(renderer_, target_.to_pixels.a);
    const float density = image.density;
    const Rect piece = snapped({source.origin() * density, source.size() * density}).intersection(image.box);
    // Image pixels count down from the picture's top, while to_stage expects points counting up
    // from the source's lower edge. At density 2 with a source at (10, 0) of 20 by 20, pixel (20,
    // 0) becomes (0, 20) and pixel (60, 40) becomes (20, 0).
    const Transform piece_to_stage = to_stage * Transform{1 / density, 0, 0, -1 / density, -source.x, source.top()};
    if (!image.texture || piece.empty() || visible_pixels(piece, piece_to_stage).empty()) return;
    if (probe_) {
        ++probe_->shapes;
        probe_->boxes &= image.opaque && tint.a == 255 && is_upright(to_stage);
        probe_->box = visible_pixels(piece, piece_to_stage);
        return;
    }

    const bool upright = is_upright(to_stage);
    // A picture that hides everything beneath it can overwrite the pixels, which gives the same
    // result as blending without its cost.
    const bool covers = image.opaque && tint.a == 255 && upright;
    const SDL_BlendMode normal = covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const SDL_BlendMode mode = blend == Blend::Add ? SDL_BLENDMODE_ADD : normal;
    const Transform to_pixels = target_.to_pixels * piece_to_stage;
    if (!upright) return draw_turned(renderer_.get(), picture, piece, to_pixels, tint, target_.clip, mode);
    if (image.uniform) {
        // A shade of one colour blends as a fill, which costs a fraction of blending its pixels one by one.
        const Pixel colour = *image.uniform;
        // Tints as the texture's colour and alpha modulation would: 255 leaves a channel as it is,
        // and 200 with a tint of 128 gives 100.
        const auto times = [](std::uint8_t one, std::uint8_t other) { return static_cast<Uint8>(one * other / 255); };
        SDL_SetRenderDrawBlendMode(renderer_.get(), mode);
        SDL_SetRenderDrawColor(renderer_.get(), times(colour.r, tint.r), times(colour.g, tint.g),
                               times(colour.b, tint.b), times(colour.a, tint.a));
        const SDL_Rect to = to_sdl(snapped(to_pixels.bounds(piece)));
        SDL_RenderFillRect(renderer_.get(), &to);
        return;
    }
    SDL_SetTextureBlendMode(image.texture.get(), mode);
    draw_piece(renderer_.get(), image, piece, to_pixels, tint);
}

void SdlGraphics::fill(const Rect& rect, const Transform& to_stage, Color color) {
    const Rect area = visible_pixels(rect, to_stage);
    if (color.a == 0 || area.empty()) return;
    if (probe_) {
        ++probe_->shapes;
        probe_->boxes &= color.a == 255 && is_upright(to_stage);
        probe_->box = area;
        return;
    }
    // Set before the branch because both ways use it: geometry without a texture takes the
    // renderer's blend mode too.
    SDL_SetRenderDrawBlendMode(renderer_.get(), color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!is_upright(to_stage)) return draw_quad(renderer_.get(), nullptr, rect, target_.to_pixels * to_stage, color);
    const SDL_Rect box = to_sdl(area);
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_.get(), &box);
}

void SdlGraphics::clipped(const Rect& rect, const std::function<void()>& content) {
    const Target outer = target_;
    // Cut by the current clip, so a nested clip can only narrow the outer one.
    const Rect area = visible_pixels(rect);
    if (area.empty()) return;
    use({outer.to_pixels, area});
    content();
    use(outer);
}

// Masking and erasing work on pixels read back, as the software renderer has no blend mode that scales alpha.
void SdlGraphics::masked(const Rect& bounds, const std::function<void()>& stencil,
                         const std::function<void()>& content) {
    const Rect area = visible_pixels(bounds);
    if (area.empty()) return;
    if (probe_) {
        ++probe_->shapes;
        probe_->boxes = false;
        return;
    }
    // The stencil may run twice, once to be measured and once to be drawn, so it has to draw the
    // same both times.
    Probe probe;
    probe_ = &probe;
    stencil();
    probe_ = nullptr;
    if (probe.boxes && probe.shapes <= 1) {
        // Nothing, or one solid box: a clip shows the same without drawing anything apart.
        const Rect shown = probe.box.intersection(area);
        if (probe.shapes == 0 || shown.empty()) return;
        const Target outer = target_;
        use({outer.to_pixels, shown});
        content();
        use(outer);
        return;
    }
    // Both bitmaps cover the same area, so equal indices are equal pixels. Only the mask's alpha
    // counts, which is why its colours are left as they come.
    const Bitmap mask = draw_apart(target_.to_pixels, area, stencil, false);
    Bitmap shown = draw_apart(target_.to_pixels, area, content);
    // The two alphas multiply: content at 200 under a mask at 128 keeps 100.
    for (std::size_t i = 0; i < shown.pixels.size(); ++i)
        shown.pixels[i].a = shown.pixels[i].a * mask.pixels[i].a / 255;
    write(shown, area, true);
}

void SdlGraphics::erase(const Rect& area, const std::function<void()>& eraser) {
    const Bitmap mask = draw_apart(target_.to_pixels, area, eraser, false);
    Bitmap below = read(area);
    for (std::size_t i = 0; i < below.pixels.size(); ++i) {
        Pixel& p = below.pixels[i];
        // Colour shrinks together with alpha, as blending onto a clear target leaves colours
        // already multiplied by it. A mask of 51 keeps four fifths, turning 200 into 160.
        for (std::uint8_t* channel : {&p.r, &p.g, &p.b, &p.a}) *channel = *channel * (255 - mask.pixels[i].a) / 255;
    }
    // Written without blending, since the result has to replace the old pixels, including those
    // that became transparent.
    write(below, area, false);
}

std::shared_ptr<Texture> SdlGraphics::capture(Size size, const std::function<void()>& content) {
    const Rect area = snapped({{}, size});
    if (area.empty()) return nullptr;
    // A capture inside a stencil is drawn for real.
    Probe* outer = std::exchange(probe_, nullptr);
    // One pixel to the point, with y turned over so that content is laid out as on the stage.
    Bitmap bitmap = draw_apart({1, 0, 0, -1, 0, area.height}, area, content);
    probe_ = outer;
    // The pixels stay in the closure, so the capture can be uploaded later and again for another
    // renderer.
    return std::make_shared<Image>(size, [bitmap = std::move(bitmap)](float) { return bitmap; });
}

bool SdlGraphics::save_png(const Texture& texture, const std::string& file) {
    // Makes the picture at density 1, so text is saved at one pixel to the point whatever density
    // it was drawn at.
    return static_cast<const Image&>(texture).pixels().save_png(file);
}

void SdlGraphics::use(const Target& target) {
    // The stored target and the renderer's clip change together here; setting one alone would let
    // the visibility tests disagree with what SDL cuts off.
    target_ = target;
    const SDL_Rect clip = to_sdl(target.clip);
    SDL_RenderSetClipRect(renderer_.get(), &clip);
}

Rect SdlGraphics::visible_pixels(const Rect& rect, const Transform& to_stage) const {
    // For a turned shape these are the pixels of its bounding box, so a result that is not empty
    // does not prove that anything shows.
    return snapped((target_.to_pixels * to_stage).bounds(rect)).intersection(target_.clip);
}

Bitmap SdlGraphics::read(const Rect& area) {
    const SDL_Rect box = to_sdl(area);
    Bitmap bitmap(box.w, box.h);
    SDL_RenderReadPixels(renderer_.get(), &box, kPixelFormat, bitmap.pixels.data(), bitmap.pitch());
    return bitmap;
}

void SdlGraphics::write(const Bitmap& bitmap, const Rect& area, bool blended) {
    const SDL_Rect box = to_sdl(area);
    const TextureHandle texture = upload(renderer_.get(), bitmap);
    SDL_SetTextureBlendMode(texture.get(), blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_.get(), texture.get(), nullptr, &box);
}

Bitmap SdlGraphics::draw_apart(const Transform& to_pixels, const Rect& area, const std::function<void()>& content,
                               bool colours) {
    SDL_Renderer* renderer = renderer_.get();
    const Target outer = target_;
    // Remembered because calls nest: a mask inside a capture has to return to the capture's
    // texture and not to the window.
    SDL_Texture* outer_texture = SDL_GetRenderTarget(renderer);
    const Rect whole{{}, area.size()};
    const TextureHandle ground(
        SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_TARGET, area.width, area.height));
    SDL_SetRenderTarget(renderer, ground.get());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    // Comes after the switch of target so that the clip is set on the new one. The shift brings
    // the area's corner to (0, 0): for an area at (100, 50), pixel (110, 60) is drawn at (10, 10).
    use({Transform::shift(-area.origin()) * to_pixels, whole});
    content();
    // Has to be read before the outer target returns, as reading takes from the current one.
    Bitmap bitmap = read(whole);
    // Half-transparent red on the clear ground is stored as about 128 with alpha 128. Dividing the
    // alpha out restores 255; otherwise a later blend would apply it twice.
    if (colours) bitmap.unmultiply();
    SDL_SetRenderTarget(renderer, outer_texture);
    use(outer);
    return bitmap;
}

}  // namespace platform
