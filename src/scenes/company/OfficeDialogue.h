// What the office dialogues share: the heroine in her outfit and, on some lines, a second character, over a
// background of the derived screen's; a box that rises from the bottom, in which the lines are typed out one after
// another; the review and fast-forward controls on the box; the back button and the start button that shows once the
// last line is complete. The derived screen brings the lines and the background, and decides where a "next" leads,
// what the end of the lines does and where back and start go.
#pragma once

#include <functional>
#include <string>

#include "scenes/company/CompanyUi.h"
#include "scenes/company/DialogueStaging.h"
#include "ui/common/BaseScene.h"

namespace vardel {

class OfficeDialogue : public BaseScene {
public:
    static constexpr int kRingTag = 559513;
    static constexpr int kNameTag = 273;
    static constexpr int kTextTag = 546;
    static constexpr int kControlTag = 559240;
    static constexpr int kReviewTag = 10066329;
    static constexpr int kPoseTag = 489335;
    static constexpr int kExpression1Tag = company::kExpression1Tag;
    static constexpr int kExpression2Tag = 349525;

    /// Whether a "next" ends the lines rather than naming another.
    static bool is_end(int next) { return next >= -6 && next <= -1; }

    void on_enter() override;
    void on_exit_transition_start() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;

    void huikanCallBack();
    void kuaijinCallBack();

    int getContentLength() const { return contentLength; }
    std::string getContentByLength(int n) const;
    const std::string& label_page() const { return labelPage; }
    int shown_length() const { return shownLength; }
    /// What the box shows of the line now.
    std::string shown_text() const { return text_label ? text_label->shown_text() : std::string(); }

protected:
    /// `review_screen` names the screen in the review button's analytics event.
    explicit OfficeDialogue(std::string review_screen) : reviewScreen(std::move(review_screen)) {}

    /// The holders of the two figures and of the box, the box with its ring, name plate, text and controls, and the
    /// back and start buttons (the start button hidden). `lines_` and `currentLine` are set before.
    void build_frame(std::function<void()> back, std::function<void()> start);
    void addButton();
    void creat_Man(float x, float y, float scale);
    void creat_Man2(float x, float y, float scale);
    void initClothes();
    void init(const Value& line);
    /// The first line's entrance: the figures take their places and the box rises, then the line is staged.
    void init_Man();
    void removeMan();
    void remove_expressions();
    void emptyLabel();
    void dialogueControl(float = 0);
    void logic(float = 0);
    void getIndex(float = 0);
    void openTouch(float = 0);
    void recordLabel(const std::string& name, const std::string& said);
    void LabelColorFhCallBack();
    /// The way out: the box sinks and the figures go back, then `done`. A line that is not staged with a second
    /// character leaves as the girl alone does, her walk back only when `walk_back_alone`.
    void play_leaving(std::function<void()> done, bool walk_back_alone);

    int states() const { return company::table_number(currentLine, "states"); }
    bool has_second() const { return company::table_text(currentLine, "zishi_1").size() >= 2; }

    /// The position in `lines_` of the line that a "next" names; outside the array when there is none.
    virtual int line_position(int next) const = 0;
    /// The step from a complete line onto an end code. Fast-forward stops, and touch stays on for one more tap;
    /// without fast-forward touch goes off, and the start button is the way on.
    virtual void end_reached(int code);
    /// The step onto a "next" that names no line.
    virtual void line_missing(int next) = 0;
    /// A line whose staging is neither of the two; nothing by default.
    virtual void bad_staging() {}
    /// Whether the girl's make-up is registered for the blink; the mystery dialogue's eyes stay open.
    virtual bool blinks() const { return true; }

    Value lines_;
    Value currentLine;
    int nextIndex = 0;
    std::string saidText;
    int contentLength = 0;
    int shownLength = 0;
    int touchCount = 0;
    bool touchOn = true;
    bool busy = false;
    bool quanShown = false;
    bool fastForwardOn = false;
    bool leaving = false;
    std::string labelPage;
    int pageLineCount = 0;

    Weak<Sprite> man_holder;
    Weak<Sprite> man2_holder;
    Weak<Sprite> box_holder;
    Weak<Sprite> dialogue_box;
    Weak<Sprite> name_plate;
    Weak<Label> name_label;
    Weak<Label> text_label;
    Weak<Sprite> ring;
    Weak<Button> back_button;
    Weak<Button> start_button;
    Weak<Toggle> fast_toggle;
    Weak<Sprite> face;
    Weak<Sprite> makeup_;

private:
    std::string reviewScreen;
};

}  // namespace vardel
