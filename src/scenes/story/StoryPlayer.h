// A story chapter played as an illustrated dialogue: a background, up to two figures with expressions, a dialogue
// box that types each line, choices, and a bar with exit, review, auto play and fast-forward. The ordinary and the
// paid chapters are played by this one class; StoryScene and VipStoryScene say which.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "scenes/story/DialogItem.h"
#include "ui/common/BaseScene.h"

namespace vardel {

enum class Chapters { Ordinary, Paid };

class StoryPlayer : public BaseScene {
public:
    // Tags that other code looks up.
    static constexpr int kBackgroundTag = 1, kPose1Tag = 2, kHead1Tag = 3, kPose2Tag = 4, kHead2Tag = 5;
    static constexpr int kBoxTag = 0, kBarTag = 559240, kRingTag = 559513, kNameTag = 273, kTextTag = 546;
    static constexpr int kReviewTag = 10066329, kIntroTag = 5575048, kFillTag = 100;
    static constexpr int kFastForwardTag = 40, kAutoPlayTag = 41, kFirstChoiceTag = 30;
    static constexpr int kChoiceMenuTag = 10, kChoiceLabelTag = 20;
    static constexpr int kSettlementDepth = 1000, kReviewDepth = 100;

    explicit StoryPlayer(Chapters chapters);
    ~StoryPlayer() override;

    /// Loads the chapter and stages its first line. False when the chapter cannot be played.
    bool init_with_story_id(int storyId);

    // Staging (StoryPlayerStaging.cpp).
    void dialogueControl(DialogItem* line);
    void getIndex(float = 0);
    void creatBg();
    void creatMan(float = 0);
    void creatPassersbyMan(float = 0);
    void removeMan();
    void addKuang(float = 0);
    void outKuang();
    void emptyLabel();
    void creatManEyesAnimation(float = 0);
    void creatManBlinkEyes();
    void creatPassersbyEyesAnimation(int figure);
    void creatPassersbyBlinkEyes();
    void toPassersbyEyesAnimation(float = 0);
    void toPassersbyEyesAnimation1(float = 0);
    void toPassersbyEyesAnimation2(float = 0);
    void closeEyesAnimation(float = 0);
    void gengxin(float);
    void openTouch(float = 0);
    void keyBackStatus(float = 0);
    void fhCallBack();

    // Text, touches, choices and the bar (StoryPlayerControls.cpp).
    void init(DialogItem* line);
    int getContentLength() const { return contentLength; }
    std::string getContentByLength(int length) const;
    void logic(float = 0);
    void recordLabel(DialogItem* line);
    void addButton();
    void initButton();
    void creatButton(int index);
    void initLabel(int index);
    void menuEffect(int index);
    void callBackMethods(int tag);
    void buttonAction(float = 0);
    void buttonOut(float = 0);
    void removeButton();
    /// After the first, second or third choice: the line that its "next" names.
    void callBack1();
    void callBack2();
    void callBack3();
    void take_choice();
    void button1CallBack();
    void button2CallBack();
    void button3CallBack();
    void LabelColorFhCallBack();

    // Expressions (StoryPlayerExpressions.cpp).
    bool judge_biaoqing(DialogItem* line, int figure) const;
    void init_biaoqing(DialogItem* line, int figure, Sprite* head);
    void _22CallFunc();
    void _30CallFunc();
    void _75CallFunc();
    void _70CallFunc(float = 0);

    DialogItem* current_line() const { return dialogItem; }
    bool is_fast_forward() const { return fastForwardOn; }
    bool is_auto_play() const { return autoPlayOn; }
    bool is_review_open() const { return reviewOpen; }

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;
    void on_tilt(Vec2 gravity) override;

protected:
    /// The line at a position of the chapter; null outside it.
    virtual DialogItem* line_at(int position) const = 0;
    virtual bool load_lines(const std::string& path) = 0;
    /// Reports the end of the chapter to the server.
    virtual void send_end() = 0;
    /// Listens for the reply to it, which lays the settlement over the player.
    virtual void observe_end_reply() = 0;
    virtual Ref<Node> make_review(const std::string& page) = 0;
    virtual void leave() = 0;
    /// The first press turns the key off for good, and the exit runs; only the next entry arms it again.
    void on_back_key() override {
        set_back_armed(false);
        fhCallBack();
    }

    bool is_paid() const { return chapters_ == Chapters::Paid; }
    int storyId = 0;
    int endKind = 0;
    std::string endFlag;

private:
    friend struct ExpressionBuilder;
    // The end of a typed line, and of a line shown whole by fast-forward: a new character's card, or the ring.
    bool speaker_gets_card() const;
    void open_card(bool from_skip);
    void close_card();
    void show_ring();
    void end_of_line_typed();
    void finish_chapter(int kind, std::string flag);
    void abandon(const char* why);
    void set_toggles_off();
    void stage_figures_later(bool two);
    void restart_eyes(float = 0);
    int speaker_id() const;
    Sprite* figure_node(int tag) const { return child<Sprite>(tag); }
    void arm_typewriter(float delay);
    void stop_typewriter();
    void after_once(float delay, void (StoryPlayer::*step)(float));

    const Chapters chapters_;
    DialogItem* dialogItem = nullptr;
    int nextIndex = 0;
    std::string saidText;
    int contentLength = 0, shownLength = 0;
    int touchCount = 0;
    bool busy = false;
    bool kuangShown = false;
    bool manShown = false, passersbyShown = false;
    bool manEyes = false, passersby1Eyes = false, passersby2Eyes = false;
    std::string lastZishi1, lastZishi2;
    /// The names the two heads on stage were built from: a later line of the same figures may leave them empty.
    std::string builtHead1, builtHead2;
    bool quanShown = false;
    bool introShowing = false, introFromTyping = false, introFromSkip = false;
    float accelOffset = 0;
    int headIndexFor70 = 0;
    Weak<Sprite> icon22, layer30, icon75;

    bool fastForwardOn = false, fastForwardMemo = false;
    bool reviewOpen = false, reviewMemo = false;
    bool autoPlayOn = false, autoPlayMemo = false;
    bool choicesArmed = false, buttonsBuilt = false;
    int chosenTag = 0;
    std::string labelPage;
    int pageLineCount = 0;

    Node* holder_ = nullptr;
    Sprite* box_ = nullptr;
    Sprite* namePlate_ = nullptr;
    Label* nameLabel_ = nullptr;
    Label* textLabel_ = nullptr;
    Toggle* fastForwardToggle = nullptr;
    Toggle* autoPlayToggle = nullptr;
    Button* exitButton_ = nullptr;
};

}  // namespace vardel
