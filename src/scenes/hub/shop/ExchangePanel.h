// The small panel on which diamonds buy another currency at the server's daily-limited rate: coins or energy.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/common/PopupLayer.h"

namespace vardel {

class ExchangePanel : public PopupLayer {
public:
    /// What tells the two panels apart.
    struct Terms {
        const char* class_name;
        const char* action_picture;
        const char* offer_format;
        const char* limit_text;
        const char* count_format;
        Color count_color;
        /// Energy cannot be bought beyond a full bar.
        bool refused_when_full;
        int cid;
        const char* success_text;
    };
    struct Numbers {
        int done_today, daily_limit, cost, gain;
    };

    ExchangePanel(const Terms& terms, Numbers numbers);

    /// On the running scene.
    void show();
    /// Stores the point to grow from; nothing grows from it.
    void show_from(Vec2 from);
    void do_enter();
    void do_exit();

    void on_enter() override;
    void on_exit() override;
    void on_back() override;
    void close() override;

    void buy();
    Button* action_button() const { return action_; }

protected:
    /// The reply to the exchange: each panel's handler of its own reply comes here.
    void on_exchanged();
    virtual void on_reply() = 0;

private:
    const Terms& terms_;
    Weak<Layer> content_layer_;
    Weak<Sprite> panel_sprite_;
    Weak<Button> action_;
    Vec2 from_;
};

}  // namespace vardel
