// A dimmed overlay over which every arriving chat message flies across the screen from right to left, until the
// player touches anywhere.
#pragma once

#include "core/Prelude.h"
#include "engine/Node.h"

namespace vardel {

class BarrageView : public Layer {
public:
    static constexpr int kDepth = 1100;

    static void show();
    static Ref<BarrageView> create() { return make<BarrageView>(); }
    BarrageView();

    void addNewChat(const Value& message);
    void remove_view();
    /// Would arm the back key; nothing calls it.
    void keyBackStatus();

    bool swallows_touches() const override { return true; }
    bool on_touch_began(const Touch& touch) override;
    void on_back() override;
    void on_enter() override;
    void on_exit() override;

private:
    int back_presses_ = 0;
};

}  // namespace vardel
