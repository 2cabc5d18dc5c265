// Nodes that show a picture: whole, stretched, or in part.
#pragma once

#include <string_view>

#include "engine/Graphics.h"
#include "engine/Node.h"
#include "engine/Pictures.h"

namespace engine {

/// Anchored at its centre, and as large as its picture. A missing picture gives an empty sprite of size zero.
class Sprite : public Node {
public:
    static Ref<Sprite> create() { return make<Sprite>(); }
    static Ref<Sprite> create(std::string_view path) { return make<Sprite>(pictures().picture(path)); }
    static Ref<Sprite> create(Frame frame) { return make<Sprite>(std::move(frame)); }
    /// From a frame of a loaded sheet.
    static Ref<Sprite> from_sheet(std::string_view name) { return make<Sprite>(pictures().frame(name)); }
    explicit Sprite(Frame frame = {});

    const Frame& frame() const { return frame_; }
    /// These take the new picture's size.
    void set_frame(Frame frame);
    void set_picture(std::string_view path) { set_frame(pictures().picture(path)); }
    /// Shows only this piece of the texture (pixels from its top left).
    void set_texture_rect(const Rect& rect);
    /// Flipping mirrors the picture, not the children.
    bool is_flipped_x() const { return flipped_x_; }
    void set_flipped_x(bool flipped) { flipped_x_ = flipped; }
    void set_flipped_y(bool flipped) { flipped_y_ = flipped; }
    /// Replaces the current picture with a grey copy.
    void turn_grey() { set_frame(pictures().grey(frame_)); }
    void set_blend(Blend blend) { blend_ = blend; }

    std::string shown_picture() const override { return frame_.name; }

protected:
    void draw(Graphics& graphics, const Transform& to_stage) override;

private:
    Frame frame_;
    Blend blend_ = Blend::Normal;
    bool flipped_x_ = false;
    bool flipped_y_ = false;
};

/// A picture stretched to any size with its corners kept. Anchored at its centre.
class NineSlice : public Node {
public:
    static Ref<NineSlice> create(std::string_view path) { return make<NineSlice>(path); }
    static Ref<NineSlice> create(std::string_view path, Size size);
    explicit NineSlice(std::string_view path);

    /// The part that stretches, in pixels from the top left; at first the middle third.
    void set_centre(const Rect& centre) { centre_ = centre; }
    std::string shown_picture() const override { return frame_.name; }

protected:
    void draw(Graphics& graphics, const Transform& to_stage) override;

private:
    Frame frame_;
    Rect centre_;
};

/// A picture that shows up to a percentage, starting empty. Anchored at its centre.
class ProgressBar : public Node {
public:
    enum class From { Left, Right, Bottom, Top };
    static Ref<ProgressBar> create(std::string_view path, From from = From::Left) {
        return make<ProgressBar>(path, from);
    }
    ProgressBar(std::string_view path, From from);

    float percent() const { return percent_; }
    /// Clamped to 0..100; what is not a number counts as 0.
    void set_percent(float percent);
    std::string shown_picture() const override { return frame_.name; }

protected:
    void draw(Graphics& graphics, const Transform& to_stage) override;

private:
    Frame frame_;
    From from_;
    float percent_ = 0;
};

}  // namespace engine
