// A row of the welfare panel's lists: the name or description, the reward on its plate, a bar with a star for the
// progress, and the take button that the server arms.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace vardel {

class RewardRow : public Sprite {
public:
    explicit RewardRow(std::string_view picture);

    /// What the row shows and what its button sends.
    struct Content {
        std::string text;
        /// The plate's picture is named after it, whatever it is.
        std::string plate_type;
        int num = 0;
        float amount_size = 20;
        Value id;
    };
    void lay_out(const Content& content, float width, float height, std::function<void()> on_take);
    /// Puts "progress/goal" on the button.
    void show_progress(int progress, int goal, float size);
    /// The bar at the fraction, and the star at its end of it.
    void set_bar(float fraction);
    /// Takeable: the star spins, the button reads "領取" and works. Taken: "已領", the button stays off.
    void arm_takeable();
    void mark_taken(bool masked);

    const Value& id() const { return id_; }
    /// Where the reward flies from.
    bool plate_in_world(Vec2& point) const;
    /// Shrinks away, then calls back.
    void disappear(std::function<void()> done);

    ProgressBar* bar() const { return bar_; }
    Sprite* star() const { return star_; }

protected:
    ProgressBar* bar_ = nullptr;
    Menu* take_menu_ = nullptr;
    Button* take_ = nullptr;
    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
    Sprite* star_ = nullptr;
    Sprite* plate_ = nullptr;
    Value id_;
};

}  // namespace vardel
