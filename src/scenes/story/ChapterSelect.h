// What the two chapter selects share: the chapter's background and figure over the whole screen, a row of cards,
// arrows that step one card, a back button to the town, and the question when energy runs short.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/Menu.h"
#include "scenes/story/QingjingCoverView.h"
#include "ui/common/BaseScene.h"
#include "ui/common/OVMessageBox.h"

namespace vardel {

class ChapterSelect : public BaseScene, public OVMessageBoxDelegate {
public:
    static constexpr int kBackgroundTag = 629145, kPoseTag = 69905, kHeadTag = 139810, kCoverTag = 489335;
    static constexpr int kMenuDepth = 20, kCoverDepth = 50;

    /// The arrows' states for the current chapter, and the at-last-card flag.
    void updateArrows();
    /// Draws the current chapter's background, pose and head again.
    void updateMan();
    void leftCallBack();
    void rightCallBack();
    void backCallBack();
    void ask_for_energy();
    void message_box_did_selected_button(OVMessageBox* box, OV_BUTTON_TYPE type, OV_BUTTON_TAGS tag) override;

    int current_chapter() const { return currentChapter; }
    bool at_last_card() const { return atLastCard; }
    CoverFlow* cover() const { return cover_; }

    void on_enter() override;

protected:
    struct Habits {
        const char* screen;
        const char* after_drag;
        const char* after_snap;
        const char* log_name;
        bool arrows_sound;
    };
    explicit ChapterSelect(Habits habits);

    /// The chapter's member of its description table.
    virtual Value chapter_entry(int chapter) const = 0;
    /// The cards that the row holds.
    virtual int card_count() const = 0;
    /// Whether the left arrow turns grey when the row holds a single card.
    virtual bool greys_lone_left_arrow() const { return false; }
    /// The toast of the right arrow at the last card.
    virtual std::string end_of_row_text() const { return "敬請期待!"; }
    /// The back key while the tutorial runs.
    virtual bool back_key_blocked() const { return false; }
    /// What the way back to the town does besides the sound, the counter and the town.
    virtual void before_going_back() {}

    /// A button whose pressed look is its picture scaled 1.02.
    static Ref<Button> scaled_button(const std::string& picture, Button::Callback on_tap, bool mirrored = false);
    void add_back_button();
    void add_arrows(int tag = kNoTag);
    void place_cover(Ref<CoverFlow> cover);
    /// The first chapter not yet passed, with the row, the arrows and the pictures brought to it.
    void move_to_chapter(int chapter);
    void on_back() override;

    const Habits habits_;
    int chosenChapter = 0;
    int currentChapter = 0;
    bool atLastCard = false;
    Button* leftArrow = nullptr;
    Button* rightArrow = nullptr;
    CoverFlow* cover_ = nullptr;
};

}  // namespace vardel
