// The short office dialogue that introduces a task: the building behind, the girl in her outfit and sometimes a
// second character, and a box in which the task's lines are typed out. The last line's end code decides where the
// start button leads: the wardrobe, a mini-game, the friends or the shop of clothes. A box at the top right shows the
// garment that five stars may win, or the task's styles.
#pragma once

#include "scenes/company/OfficeDialogue.h"
#include "ui/common/OVMessageBox.h"

namespace vardel {

class TaskStoryScene : public OfficeDialogue, public OVMessageBoxDelegate {
public:
    /// A task needs at least this much energy to start.
    static constexpr int kEnergyGate = 12;

    static Ref<Scene> scene();
    static Ref<TaskStoryScene> create();
    TaskStoryScene() : OfficeDialogue("日常对话界面") {}

    void on_enter() override;
    void message_box_did_selected_button(OVMessageBox* box, OV_BUTTON_TYPE type, OV_BUTTON_TAGS tag) override;

    void startCallBack();
    void backCallBack();
    void clothesCallBack();
    void goTaskScene();

    int next_index() const { return nextIndex; }

protected:
    void on_back_key() override;
    int line_position(int next) const override { return next - firstLineId; }
    void end_reached(int code) override;
    void line_missing(int next) override;
    void bad_staging() override;

private:
    using OfficeDialogue::init;
    bool init();
    bool load_lines();
    void creat_view();
    void add_task_box();
    void set_game_flag(int end_code);
    void clear_game_flags();
    void to_wardrobe();
    void ask(int cid);
    void abandon(const std::string& why);
    void _400CallBack();
    void _600CallBack();
    void _704CallBack();
    void _800CallBack();
    void _905CallBack();

    int taskPhase = 0;
    int taskNumber = 0;
    int firstLineId = 0;
    /// The request whose answer the start button waits for; 0 when none.
};

}  // namespace vardel
