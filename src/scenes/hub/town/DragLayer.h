// A clear layer over the hub's town that turns the finger's sideways movement into notifications, by which the hub
// scrolls its layers. It keeps no touch from the buildings below.
#pragma once

#include "core/Prelude.h"
#include "engine/Node.h"

namespace vardel {

class DragLayer : public Layer {
public:
    static Ref<DragLayer> create();
    DragLayer();

    bool on_touch_began(const Touch& touch) override;
    void on_touch_moved(const Touch& touch) override;
    void on_touch_ended(const Touch& touch) override;

private:
    Vec2 last_point_;
};

}  // namespace vardel
