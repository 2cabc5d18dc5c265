// The row of chapter cards under the chapter selects: one card sits in a fixed window, a drag moves the row, and on
// release the nearest card glides to the middle and becomes the current chapter.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/Clip.h"
#include "engine/Node.h"

namespace vardel {

class CoverFlow : public Node {
public:
    /// The fixed step of the arrows, which the selects also give as the distance between cards.
    static constexpr float kStep = 517;

    void addCard(Ref<Node> card, int z, int tag);
    void leftMethods();
    void rightMethods();
    void scrollStatus(int cards);
    /// Works out the centred card, makes it the current chapter unless an arrow chose one, and tells the select.
    int getCurCardIndex();

    Vec2 getSwPosition() const { return box_.origin(); }
    Size getSwSize() const { return box_.size(); }
    Size getSlSize() const { return content_; }
    float getDisDistance() const { return distance_; }
    float getDisScale() const { return scale_; }
    Rect getSwBox() const { return box_; }
    Node* getscrollLayer() const { return row_; }
    int getCardNum() const { return static_cast<int>(cards_.size()); }
    Vec2 getOffsetPosition() const { return offset_position_; }
    /// Places every card again from this point.
    void setOffsetPosition(Vec2 point);

    /// A touch that one of the select's own buttons takes never reaches the row.
    std::function<bool(Vec2)> belongs_to_menu;

    bool on_touch_began(const Touch& touch) override;
    void on_touch_moved(const Touch& touch) override;
    void on_touch_ended(const Touch& touch) override;
    void on_touch_cancelled(const Touch& touch) override { on_touch_ended(touch); }
    void on_exit() override;

protected:
    struct Habits {
        const char* chapter_table;
        const char* after_drag;
        const char* after_snap;
        bool logs_snap;
    };
    CoverFlow(Habits habits, const Rect& box, Size content, float distance, float scale);

private:
    float distance_from_middle(const Node& card, float row_x) const;
    void restack(float row_x, float shift = 0);
    void shift_row(float dx);
    void snap();
    /// The snap is over: the centred card is reported.
    void cardViewEnd_callBack();

    const Habits habits_;
    Rect box_;
    Size content_;
    float distance_, scale_;
    Vec2 offset_position_;
    Node* row_ = nullptr;
    std::vector<Ref<Node>> cards_;
    bool moved_ = false;
};

class QingjingCoverView : public CoverFlow {
public:
    static Ref<QingjingCoverView> create(const Rect& box, Size content, float distance, float scale);
    QingjingCoverView(const Rect& box, Size content, float distance, float scale);
};

class VipQingjingCoverView : public CoverFlow {
public:
    static Ref<VipQingjingCoverView> create(const Rect& box, Size content, float distance, float scale);
    VipQingjingCoverView(const Rect& box, Size content, float distance, float scale);
};

}  // namespace vardel
