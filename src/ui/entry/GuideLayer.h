// The new player's tutorial over a screen: the secretary's speech typed out in a box, a ring and an arrow over the
// control to tap next, and a gate that lets through only the tap that the sub-step expects.
//
// A host screen adds it with GuideLayer::add_to(*this) while it is built, and observes the notifications that the
// overlay posts for the host's own controls (GuideRichangMethods, TaskTableCallBack, GuideRenwukuangCallBack,
// ClothesCallback, GuideButtonCallBack, GuideStartCallBack, GuideBuyCallBack, GuideRemoveAnimation, GuideIsTxt_Bar,
// Guide_905status, Guide_phoneCallBack, Guide_quCallBack, Guide_StartCallBack, GuideBackCallBack), doing what the
// control would do. Their contract:
// - "ClothesCallback" puts the pointed garment on; one that is worn already stays on.
// - A tap that the overlay lets through to a control beneath (into the company building, on its income, on the hub's
//   two ways to the wardrobe, into the story, and in the wardrobe once it is the player's) leaves swallowing off
//   until the host posts "CloseSwallowEnabled" from that control. At the hub the overlay takes a missing
//   "CloseSwallowEnabled" for a tap that missed the wardrobe's control, and points at it again.
// - "GuideRichangMethods" and "GuideStartCallBack" expect the host to send its request under the wait overlay within a
//   few frames. When none goes out (the host refused), or it ends without moving the tutorial on, the sub-step is
//   offered again. The same holds for the overlay's own step command.
// - After the second "TaskTableCallBack" the task hub sends the step command when its panel has gone; when that is
//   refused or given up, the hub brings its list back and the overlay offers the double tap again.
#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/entry/GuideFlags.h"

namespace vardel {

class GuideLayer : public Layer {
public:
    static constexpr int GUIDE_LAYER_TAG = 4478310;
    static constexpr int kDepth = 500;
    static constexpr int GUIDE_HAND_TAG = 489335;
    static constexpr int GUIDE_TEXT_TAG = 559240;
    static constexpr int GUIDE_ICON_TAG = 2237235;
    static constexpr int GUIDE_CARD_TAG = 139810;

    /// Step 0: shows nothing and keeps every touch.
    static Ref<GuideLayer> create();
    static Ref<GuideLayer> create_with_guide(int step);
    /// Builds the overlay for the player's current step and adds it to `host`, tagged, at its depth.
    /// Returns null, adding nothing, when the tutorial is over or switched off.
    static GuideLayer* add_to(Node& host);
    static GuideLayer* add_to(Node& host, int step);
    /// A scene holding an empty overlay.
    static Ref<Scene> scene();
    GuideLayer();

    /// Schedules the start of the sub-step that the flags make current, and the opening of the gate.
    void init_with_guide(int step);
    void openTouch(float dt = 0);
    void removeThisLayer();

    int guide_step() const { return guideStep; }
    bool is_touch_open() const { return touchOpen; }
    GuideSubStep sub_step() const;

    // Building blocks of the steps.
    void creatLabel(float dt = 0);
    /// A new speech box with portrait n (1, 3, 4 or 6); 0 builds the box alone, lower down.
    void creatDiKuang(int portrait);
    void creatView();
    void logic(float dt);
    void creatShou();
    void creatClothes4_1_1();
    void creatClothes4_2_1();
    void creatClothes6_1_1();
    void flyLabel();
    void getIndex(float dt = 0);
    void guideTime(float dt = 0);
    void creat_ContentLength(const std::string& text);
    std::string getContentByLength(int characters) const;
    int getContentLength() const { return contentLength; }
    void creatAnimation();
    /// Darkens the screen but for a window over `rect`. No step uses it.
    void setHighlightRect(const Rect& rect);
    /// Outlines the strip of the story's tap for checking the rectangles by eye.
    void creat_testRect();
    void openAnimation() {}
    void closeAnimation() {}

    // The tap rectangles, in the overlay's points.
    Rect isRect1_1() const;
    Rect isRect2_1() const;
    Rect isRect4_1() const;
    Rect isRect4_2() const;
    Rect isRect4_3() const;
    Rect isRect4_4() const;
    Rect isRect5_1() const;
    Rect isRect5_2() const;
    Rect isRect6_1() const;
    Rect isRect6_2() const;
    Rect isRect6_3() const;
    Rect isRect8_1() const;
    Rect isRect8_2() const;
    Rect isRect8_3() const;
    Rect isRect8_4() const;

    void on_enter() override;
    void on_exit() override;
    void on_exit_transition_start() override;
    bool on_touch_began(const Touch& touch) override;
    void on_touch_ended(const Touch& touch) override;

protected:
    void draw_tree(Graphics& graphics, const Transform& to_stage) override;

private:
    // The content of each step (GuideLayerSteps.cpp).
    void start_step();
    void start_sub_step(GuideSubStep sub_step);
    void end_of_text();
    void handle_tap(Vec2 point);
    void advance(GuideSubStep from);
    void restore(GuideSubStep sub_step);

    // Machinery.
    void open_gate_after(float seconds);
    void complete_text();
    void text_tap();
    void show_pointer(Vec2 position, bool turned = false);
    void remove_pointer();
    void empty_container();
    void remove_text();
    Vec2 pointer_position(GuideSubStep sub_step) const;
    void pulse_icon(const char* icon, bool replace_earlier);
    void show_coin_card(int amount, Vec2 start, Vec2 middle, Vec2 end);
    void report(const std::string& value);
    /// Sets the player's step and sends it, under the wait overlay.
    void send_step(int step, GuideSubStep sub_step);
    /// Offers `sub_step` again unless a request goes out and its answer moves the tutorial on.
    void watch_handoff(GuideSubStep sub_step, int previous_guide);
    void check_handoff(float dt);
    /// Offers `sub_step` again when the step command that the host sends, however late, is refused or given up.
    void await_refusal(GuideSubStep sub_step, int previous_guide);
    void step_given_up();
    void check_control(float dt);
    void _905CallBack();
    void closeSwallowEnabled();
    void guideQuan() {}
    void start_idle_timer();
    bool tap_in(const Rect& rect, Vec2 point) const { return rect.contains(point); }

    Weak<Node> veilTexture;
    bool touchOpen = false;
    int contentLength = 0;
    int shownLength = 0;
    int guideStep = 0;
    Weak<Label> textLabel;
    std::string guideText;
    Weak<Sprite> container;
    Weak<Sprite> speechBox;
    Weak<Sprite> secretary;
    Rect testRect;

    bool typing = false;
    /// The sub-step whose text is being shown.
    GuideSubStep text_of = GuideSubStep::none;
    /// A guided tap that handed over to the host or sent the step, awaiting its outcome.
    struct Handoff {
        GuideSubStep sub_step = GuideSubStep::none;
        int previous_guide = 0;
        bool saw_request = false;
        float waited = 0;
        /// Kept until the step command is refused or given up, with no grace.
        bool until_given_up = false;
    } handoff;
    /// A tap let through to a hub control that has not yet answered.
    GuideSubStep awaiting_control = GuideSubStep::none;
};

/// The tag of the tutorial overlay on every screen, as the screens that add it name it.
inline constexpr int GUIDE_LAYER_TAG = GuideLayer::GUIDE_LAYER_TAG;

}  // namespace vardel
