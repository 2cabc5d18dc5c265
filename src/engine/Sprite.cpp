/*
 * Draws a picture in one of three ways: whole, as nine pieces that stretch, or cropped to a
 * percentage. Each class keeps a Frame, takes its node size from it and turns it into textured
 * rectangles in draw(). Texture rectangles count from the top left and node coordinates from the
 * bottom left, so the nine-piece and cropped drawing converts y between them.
 */
#include "engine/Sprite.h"

#include <algorithm>
#include <array>

namespace engine {

Sprite::Sprite(Frame frame) {
    set_anchor(anchor::kCentre);
    set_frame(std::move(frame));
}

void Sprite::set_frame(Frame frame) {
    frame_ = std::move(frame);
    set_size(frame_.size);
}

void Sprite::set_texture_rect(const Rect& rect) {
    // The offset and the turned flag go back to their defaults here, so the new piece is read
    // upright and centred.
    set_frame({.name = frame_.name, .texture = frame_.texture, .rect = rect, .size = rect.size()});
}

void Sprite::draw(Graphics& graphics, const Transform& to_stage) {
    if (!frame_) return;
    Rect source = frame_.rect;
    // Read from right to left: the offset applies first, then the mirroring, then the move to the
    // node's centre. The offset is therefore mirrored too.
    Transform transform = to_stage * Transform::shift(frame_.size.at(0.5f, 0.5f)) *
                          Transform::scaling(flipped_x_ ? -1 : 1, flipped_y_ ? -1 : 1) *
                          Transform::shift(frame_.offset);
    if (frame_.turned) {
        // A turned frame lies on its side in the texture: one of 40 by 20 is read as 20 by 40 and
        // rotated back.
        std::swap(source.width, source.height);
        transform = transform * Transform::clockwise(-90);
    }
    graphics.draw(*frame_.texture, source, transform * Transform::shift(-source.size().at(0.5f, 0.5f)), tint(), blend_);
}

Ref<NineSlice> NineSlice::create(std::string_view path, Size size) {
    auto slice = create(path);
    slice->set_size(size);
    return slice;
}

NineSlice::NineSlice(std::string_view path) : frame_(pictures().picture(path)) {
    const int third_across = static_cast<int>(frame_.size.width / 3);
    const int third_down = static_cast<int>(frame_.size.height / 3);
    // The middle takes what rounding leaves: a width of 32 is cut into 10, 12 and 10.
    centre_ = {third_across, third_down, frame_.size.width - 2 * third_across, frame_.size.height - 2 * third_down};
    set_anchor(anchor::kCentre);
    set_size(frame_.size);
}

void NineSlice::draw(Graphics& graphics, const Transform& to_stage) {
    if (!frame_) return;
    using Cuts = std::array<float, 4>;
    // The ends shrink only when the whole is shorter than they are.
    const auto stretched = [](const Cuts& cuts, float length) {
        const float ends = cuts[1] + cuts[3] - cuts[2];
        // Ends of 10 and 10 at length 100 give cuts 0, 10, 90, 100; at length 10 they halve to 0,
        // 5, 5, 10.
        const float shrink = ends > length ? std::max(length, 0.f) / ends : 1;
        return Cuts{0, cuts[1] * shrink, length - (cuts[3] - cuts[2]) * shrink, length};
    };
    const Cuts source_x{0, centre_.x, centre_.right(), frame_.size.width};
    const Cuts source_y{0, centre_.y, centre_.top(), frame_.size.height};
    const Cuts x = stretched(source_x, width());
    const Cuts y = stretched(source_y, height());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source{source_x[column], source_y[row], source_x[column + 1] - source_x[column],
                              source_y[row + 1] - source_y[row]};
            const Rect target{x[column], height() - y[row + 1], x[column + 1] - x[column], y[row + 1] - y[row]};
            // An empty source would make the scaling below divide by zero.
            if (source.empty() || target.empty()) continue;
            graphics.draw(*frame_.texture, source,
                          to_stage * Transform::shift(target.origin()) *
                              Transform::scaling(target.width / source.width, target.height / source.height),
                          tint(), Blend::Normal);
        }
    }
}

ProgressBar::ProgressBar(std::string_view path, From from) : frame_(pictures().picture(path)), from_(from) {
    set_anchor(anchor::kCentre);
    set_size(frame_.size);
}

void ProgressBar::set_percent(float percent) {
    // The test against 0 also fails for NaN, which std::min would let through.
    percent_ = percent > 0 ? std::min(percent, 100.f) : 0;
}

void ProgressBar::draw(Graphics& graphics, const Transform& to_stage) {
    if (!frame_ || percent_ == 0) return;
    Rect source = frame_.rect;
    (from_ == From::Left || from_ == From::Right ? source.width : source.height) *= percent_ / 100;
    // The target shifts along with the source, so the picture stays put while it fills: 25 percent
    // of a width of 200 covers 150 to 200.
    if (from_ == From::Right) source.x = frame_.size.width - source.width;
    if (from_ == From::Bottom) source.y = frame_.size.height - source.height;
    graphics.draw(*frame_.texture, source, to_stage * Transform::shift({source.x, frame_.size.height - source.top()}),
                  tint(), Blend::Normal);
}

}  // namespace engine
