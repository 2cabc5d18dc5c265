// The review overlay: the lines already shown in the running dialogue, a page at a time, in a framed box with two
// arrows. A touch outside the box closes it; it then posts its notification and its host takes it away.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace vardel {

class ReviewOverlay : public ColorLayer {
public:
    static constexpr int kPageTag = 489335, kLeftTag = 4369, kRightTag = 8738, kArrowMenuTag = 13107;

    /// `page` is the host's unfinished page, shown last when it is not empty.
    void init_with_index(const std::string& page);
    void creatLabel();
    void on_left_button_clicked();
    void on_right_button_clicked();
    void fhCallBack();
    /// The close area, about the screen's centre: touches inside it stay with the overlay.
    static Rect isDkRect();
    static bool isDkContainTouchPoint1(const Touch& touch);
    const Value& getLabelArr() const { return pages_; }
    void setLabelArr(Value pages) { pages_ = std::move(pages); }
    int page_index() const { return index_; }

    bool on_touch_began(const Touch& touch) override;
    void on_exit() override;

protected:
    struct Habits {
        const char* closed;
        bool sounds;
        bool takes_back_key;
    };
    explicit ReviewOverlay(Habits habits);

private:
    const Habits habits_;
    Value pages_ = Value::array();
    int index_ = 0;
    Sprite* box_ = nullptr;
};

/// For the story player.
class LabelColorLayer : public ReviewOverlay {
public:
    static Ref<LabelColorLayer> create_with_index(const std::string& page);
    LabelColorLayer();
};

/// For the paid-chapter player; it posts the same notification.
class VipLabelColorLayer : public ReviewOverlay {
public:
    static Ref<VipLabelColorLayer> create_with_index(const std::string& page);
    VipLabelColorLayer();
};

/// For the task and mystery dialogues, whose pages are longer. It also closes on the back key, with a sound.
class TaskLabelColorLayer : public ReviewOverlay {
public:
    static Ref<TaskLabelColorLayer> create_with_index(const std::string& page);
    TaskLabelColorLayer();
    void keyBackStatus(float = 0);
    void on_enter() override;
    void on_back() override;

private:
    int backCount_ = 0;
};

}  // namespace vardel
