// The engine's drawing on an SDL renderer: a window's, or one in memory that serves captures alone.
#pragma once

#include <memory>

#include "engine/Graphics.h"
#include "platform/Bitmap.h"

struct SDL_Renderer;

namespace platform {

class Typesetter;

class SdlGraphics : public engine::Graphics {
public:
    /// Without a window. It decodes and rasterises only what a capture shows.
    static std::shared_ptr<SdlGraphics> headless();
    /// In a window of its own, which lives as long as the drawing, drawn by the accelerated renderer without waiting
    /// for the display. Throws std::runtime_error when there is no display.
    static std::shared_ptr<SdlGraphics> in_window(const std::string& title, engine::Size size);
    explicit SdlGraphics(std::shared_ptr<SDL_Renderer> renderer);

    /// Draws a frame of `size` points, fitted into the renderer's output between black bars.
    void draw_frame(engine::Size size, const std::function<void()>& content);
    /// From the last frame's points to the output's pixels, which count from its top left.
    engine::Transform to_pixels() const { return target_.to_pixels; }

    std::shared_ptr<engine::Texture> load(std::string bytes) override;
    std::shared_ptr<engine::Texture> grey_copy(const std::shared_ptr<engine::Texture>& texture) override;
    float text_width(std::string_view text, const engine::Font& font) override;
    float line_height(const engine::Font& font) override;
    std::shared_ptr<engine::Texture> render_text(const engine::TextBlock& block) override;

    void draw(const engine::Texture& texture, const engine::Rect& source, const engine::Transform& to_stage,
              engine::Color tint, engine::Blend blend) override;
    void fill(const engine::Rect& rect, const engine::Transform& to_stage, engine::Color color) override;
    void clipped(const engine::Rect& rect, const std::function<void()>& content) override;
    void masked(const engine::Rect& bounds, const std::function<void()>& stencil,
                const std::function<void()>& content) override;

    std::shared_ptr<engine::Texture> capture(engine::Size size, const std::function<void()>& content) override;
    bool save_png(const engine::Texture& texture, const std::string& file) override;

private:
    struct Target {
        engine::Transform to_pixels;
        /// In whole pixels.
        engine::Rect clip;
    };

    void use(const Target& target);
    /// The whole pixels under a rectangle that the clip leaves.
    engine::Rect visible_pixels(const engine::Rect& rect, const engine::Transform& to_stage = {}) const;
    Bitmap read(const engine::Rect& area);
    void write(const Bitmap& bitmap, const engine::Rect& area, bool blended);
    /// What `content` draws in `area` (pixels) on a clear ground; only its alpha is right unless `colours`.
    Bitmap draw_apart(const engine::Transform& to_pixels, const engine::Rect& area,
                      const std::function<void()>& content, bool colours = true);
    void erase(const engine::Rect& area, const std::function<void()>& eraser);

    /// What a stencil would draw, looked at before anything is drawn apart: one opaque upright box is a plain clip.
    struct Probe {
        int shapes = 0;
        bool boxes = true;
        /// The last shape's whole pixels.
        engine::Rect box;
    };

    std::shared_ptr<SDL_Renderer> renderer_;
    std::shared_ptr<Typesetter> typesetter_;
    Target target_;
    bool decodes_lazily_ = false;
    Probe* probe_ = nullptr;
};

}  // namespace platform
