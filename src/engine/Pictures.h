// Pictures, frames and frame animations, and the caches that hold them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Texture;

/// A picture or a piece of one. Without a texture it is empty and draws nothing.
struct Frame {
    /// The picture's path without "res/", or the frame's name in its sheet.
    std::string name;
    std::shared_ptr<Texture> texture;
    /// The piece in texture pixels, from the top left; its size is the upright size even when it is turned.
    Rect rect;
    /// The size before a sheet trimmed it, and how far the piece's centre lies from the centre of that.
    Size size;
    Vec2 offset;
    /// Stored in its sheet a quarter turn clockwise.
    bool turned = false;

    explicit operator bool() const { return texture != nullptr; }
};

/// The piece of `frame` from its top left corner, of `size` at most. A piece of a sheet that was trimmed or turned is
/// kept whole.
Frame corner_piece(Frame frame, Size size);

struct Animation {
    std::vector<Frame> frames;
    /// Seconds a frame.
    float delay = 0;
    /// Whether the sprite gets its earlier picture back at the end.
    bool restores = false;
};

class Pictures {
public:
    /// A whole picture file. A missing or broken one is logged once and gives an empty frame.
    Frame picture(std::string_view path);
    /// Whether a picture loads, without counting it as missing: for a probe that has a fallback.
    bool loads(std::string_view path);
    Frame grey(const Frame& frame);

    /// Registers the frames of a sheet (.plist) under their names.
    void load_sheet(std::string_view path);
    Frame frame(std::string_view name) const;

    /// A later animation under the same key replaces the earlier one; an unknown key gives an empty one.
    void store_animation(const std::string& key, Animation animation);
    Animation animation(std::string_view key) const;

    /// Frees the textures that nothing but this cache holds.
    void purge_unused();
    int texture_count() const { return static_cast<int>(textures_.size()); }

private:
    Frame load(std::string_view path);

    struct GreyCopy {
        std::weak_ptr<Texture> original;
        std::shared_ptr<Texture> copy;
    };
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::map<const Texture*, GreyCopy> greys_;
    std::map<std::string, std::vector<Frame>, std::less<>> sheets_;
    std::map<std::string, Frame, std::less<>> frames_;
    std::map<std::string, Animation, std::less<>> animations_;
};

Pictures& pictures();

}  // namespace engine
