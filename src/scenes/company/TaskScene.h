// The company's daily tasks: the building of the shown phase, the girl in her outfit, the panel with the phase's
// tasks and stars, the bubbles that lead back to earlier phases, and a ringing phone when a chapter is due. After a
// task that raised the phase, the building first plays the phase-up.
#pragma once

#include "ui/common/BaseScene.h"

namespace vardel {

class TaskScene : public BaseScene {
public:
    static constexpr int kBuildingTag = 349525;
    static constexpr int kPanelTag = 279620;
    static constexpr int kBubbleRowTag = 419430;
    static constexpr int kListTag = 489335;
    static constexpr int kPhoneStandTag = 30600;
    static constexpr int kPhoneMenuTag = 419157;
    static constexpr int kRingingTag = 559513;

    static Ref<TaskScene> create(bool levelup);
    TaskScene() = default;

    void on_enter() override;
    void on_exit_transition_start() override;
    void on_exit() override;

    void backCallBack();
    void bubbleCallBack(int phase);
    void phoneCallBack();
    int shown_phase() const { return shownPhase; }
    bool in_history() const { return historyMode; }

protected:
    void on_back_key() override;

private:
    bool init(bool levelup);
    void init_contents();
    void creat_Man();
    void initClothes();
    void current_phase_view();
    void history_view();
    void add_panel(const std::string& label);
    void store_task_source();
    void enter_panel();
    void hide_panel(float then_wait, std::function<void()> then);
    void fade_bubbles_out(std::function<void()> then);
    void exit_view();
    void open_dialogue();
    void _905CallBack();
    void report_refused();
    void decide_phone();
    void ring_phone(bool walking);
    void phone_rings(Node& phone);
    void show_star_hint();
    void phase_up_finished();

    int shownPhase = 0;
    int chosenPhase = 0;
    bool historyMode = false;
    bool levelup_ = false;
    bool waiting_phase_up = false;
    int dueChapter = -1;
    bool step8 = false;
    bool awaiting905 = false;
    Weak<Node> container_;
    Weak<Menu> back_menu_;
    Weak<Button> back_button_;
    Weak<Button> return_button_;
    Weak<Node> requirement_bar_;
    Weak<Sprite> makeup_;
};

}  // namespace vardel
