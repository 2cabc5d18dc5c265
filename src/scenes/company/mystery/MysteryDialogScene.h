// The illustrated dialogue that opens a mystery event: the category's scene behind, the girl in her working outfit
// and sometimes a second character, and the lines typed out in a box at the bottom. Once the last line has shown, a
// start button takes the player to the wardrobe to dress for the event; the back button returns to the hub.
#pragma once

#include <string>

#include "scenes/company/DialogueStaging.h"
#include "ui/common/BaseScene.h"

namespace vardel {

class MysteryDialogScene : public BaseScene {
public:
    static constexpr int kReviewTag = 10066329;
    static constexpr int kExpression1Tag = company::kExpression1Tag;
    static constexpr int kPoseTag = 489335;
    static constexpr int kExpression2Tag = 349525;

    static Ref<Scene> scene(const std::string& category, const Value& lines);
    static Ref<MysteryDialogScene> create(const std::string& category, const Value& lines);
    MysteryDialogScene() = default;

    void on_enter() override;
    void on_exit_transition_start() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;

    void backCallBack();
    void startCallBack();
    void kuaijinCallBack();
    void huikanCallBack();

    int getContentLength() const { return charCount; }
    std::string getContentByLength(int n) const;
    const std::string& page_text() const { return pageText; }
    bool is_fast_forward() const { return fastForward; }
    /// Whether a "next" ends the dialogue.
    static bool is_last(int next) { return next >= -6 && next <= -1; }

protected:
    void on_back_key() override;

private:
    bool init(const std::string& category, const Value& lines);
    void init(const Value& line);
    void addButton();
    void creat_Man(float x, float y, float s);
    void creat_Man2(float x, float y, float s);
    void initClothes();
    void init_Man();
    void dialogueControl(float = 0);
    void removeMan();
    void remove_expressions();
    void emptyLabel();
    void recordLabel(const std::string& name, const std::string& text);
    void logic(float = 0);
    void getIndex(float = 0);
    void openTouch(float = 0);
    void LabelColorFhCallBack();
    void nc_clothes_info_400();
    void gotoMainScene();
    int states() const;
    bool has_pose() const;

    std::string category_;
    Value lines_;
    Value currentLine;
    int backCount = 0;
    bool settingUp = false;
    bool indicatorShown = false;
    bool fastForward = false;
    bool touchOn = true;
    bool leaving = false;
    int tapCount = 0;
    int pageLines = 0;
    int charCount = 0;
    int shownChars = 0;
    std::string lineText;
    std::string pageText;

    Weak<Button> back_item;
    Weak<Button> start_item;
    Weak<Toggle> fast_toggle;
    Weak<Node> box_node;
    Weak<Sprite> box;
    Weak<Node> heroine_node;
    Weak<Node> other_node;
    Weak<Sprite> face;
    Weak<Sprite> indicator;
    Weak<Sprite> name_plate;
    Weak<Label> name_label;
    Weak<Label> text_label;
};

}  // namespace vardel
