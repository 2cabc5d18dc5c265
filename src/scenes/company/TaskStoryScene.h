// The short office dialogue that introduces a task: the building behind, the girl in her outfit and sometimes a
// second character, and a box in which the task's lines are typed out. The last line's end code decides where the
// start button leads: the wardrobe, a mini-game, the friends or the shop of clothes. A box at the top right shows the
// garment that five stars may win, or the task's styles.
#pragma once

#include "scenes/company/DialogueStaging.h"
#include "ui/common/BaseScene.h"
#include "ui/common/OVMessageBox.h"

namespace vardel {

class TaskStoryScene : public BaseScene, public OVMessageBoxDelegate {
public:
    static constexpr int kRingTag = 559513;
    static constexpr int kNameTag = 273;
    static constexpr int kTextTag = 546;
    static constexpr int kControlTag = 559240;
    static constexpr int kReviewTag = 10066329;
    static constexpr int kPoseTag = 489335;
    static constexpr int kExpression1Tag = company::kExpression1Tag;
    static constexpr int kExpression2Tag = 349525;
    /// A task needs at least this much energy to start.
    static constexpr int kEnergyGate = 12;

    static Ref<Scene> scene();
    static Ref<TaskStoryScene> create();
    TaskStoryScene() = default;

    void on_enter() override;
    void on_exit_transition_start() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;
    void message_box_did_selected_button(OVMessageBox* box, OV_BUTTON_TYPE type, OV_BUTTON_TAGS tag) override;

    void huikanCallBack();
    void kuaijinCallBack();
    void startCallBack();
    void backCallBack();
    void clothesCallBack();
    void goTaskScene();

    int getContentLength() const { return contentLength; }
    std::string getContentByLength(int n) const;
    const std::string& label_page() const { return labelPage; }
    int next_index() const { return nextIndex; }

protected:
    void on_back_key() override;

private:
    bool init();
    void init(const Value& line);
    bool load_lines();
    void creat_view();
    void add_task_box();
    void addButton();
    void creat_Man(float x, float y, float scale);
    void creat_Man2(float x, float y, float scale);
    void initClothes();
    void init_Man();
    void removeMan();
    void emptyLabel();
    void dialogueControl(float = 0);
    void logic(float = 0);
    void getIndex(float = 0);
    void openTouch(float = 0);
    void recordLabel(const std::string& name, const std::string& said);
    void LabelColorFhCallBack();
    void set_game_flag(int end_code);
    void clear_game_flags();
    void to_wardrobe();
    void ask(int cid);
    void request_gave_up(const Value& cid);
    void abandon(const std::string& why);
    void _400CallBack();
    void _600CallBack();
    void _704CallBack();
    void _800CallBack();
    void _905CallBack();

    int taskPhase = 0;
    int taskNumber = 0;
    int firstLineId = 0;
    Value lines_;
    Value currentLine;
    int nextIndex = 0;
    std::string saidText;
    int contentLength = 0;
    int shownLength = 0;
    int touchCount = 0;
    bool touchOn = false;
    bool busy = false;
    bool quanShown = false;
    bool fastForwardOn = false;
    bool leaving = false;
    /// The request whose answer the start button waits for; 0 when none.
    int awaiting = 0;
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
};

}  // namespace vardel
