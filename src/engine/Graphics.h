// What the engine needs of whatever draws: textures, text and a few primitives.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// Pixels that the host keeps. It may store only their opaque box; the size stays the whole picture's.
class Texture {
public:
    virtual ~Texture() = default;
    virtual Size size() const = 0;
};

struct Font {
    /// A resource path. The host has a face of its own for when it is empty or absent.
    std::string file;
    float size = 20;
};

/// Text that is already broken into lines and placed.
struct TextBlock {
    struct Line {
        std::string text;
        /// The line box's top left corner, from the block's top left, y down.
        Vec2 corner;
    };
    Font font;
    Size size;
    std::vector<Line> lines;
    Color color = kWhite;
    Color outline_color = kBlack;
    float outline_width = 0;
};

enum class Blend {
    Normal,
    Add,
    /// Clears what is below by the source's alpha.
    Erase,
};

/// Transforms lead to stage points: origin at the bottom left, y up.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// From the bytes of a PNG or JPEG file; null when they are broken.
    virtual std::shared_ptr<Texture> load(std::string bytes) = 0;
    virtual std::shared_ptr<Texture> grey_copy(const std::shared_ptr<Texture>& texture) = 0;
    virtual float text_width(std::string_view text, const Font& font) = 0;
    virtual float line_height(const Font& font) = 0;
    virtual std::shared_ptr<Texture> render_text(const TextBlock& block) = 0;

    /// Draws `source` (texture pixels from the top left, y down) upright on the local rectangle
    /// (0, 0, source.width, source.height), multiplied by `tint`.
    virtual void draw(const Texture& texture, const Rect& source, const Transform& to_stage, Color tint,
                      Blend blend) = 0;
    virtual void fill(const Rect& rect, const Transform& to_stage, Color color) = 0;
    /// Shows only what `content` draws inside `rect` (stage points). Clips nest.
    virtual void clipped(const Rect& rect, const std::function<void()>& content) = 0;
    /// Shows what `content` draws only where `stencil` draws something, all of which lies inside `bounds`.
    virtual void masked(const Rect& bounds, const std::function<void()>& stencil,
                        const std::function<void()>& content) = 0;

    /// A texture of `size` points, clear but for what `content` draws.
    virtual std::shared_ptr<Texture> capture(Size size, const std::function<void()>& content) = 0;
    /// Writes a captured texture to a file on disk.
    virtual bool save_png(const Texture& texture, const std::string& file) = 0;
};

}  // namespace engine
