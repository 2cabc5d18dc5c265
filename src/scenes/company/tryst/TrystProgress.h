// The countdown of a running date, at the bottom of the hub: the time left, a bar with a heart that travels along it,
// and a gift box that glows once the time is up and then claims the date's reward.
#pragma once

#include "core/Prelude.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace vardel {

class TrystProgress : public Node {
public:
    static constexpr float kBlink = 1.6f;

    static Ref<TrystProgress> create(int seconds_span, int left_time);
    TrystProgress() = default;

    Size sizeOfContent() const { return contentSize; }
    /// "%02d:%02d" of minutes and seconds; minutes are not capped.
    static std::string time_text(int seconds);

    void on_enter() override;
    void on_exit() override;
    void onOpenRewardBox();
    bool is_due() const { return due; }

private:
    bool init(int span, int left);
    void updateProgress();
    void showBoxAnimation();
    void openBox();
    void after_receive_tryst_reward_625(const Value& reward);

    int span_ = 0;
    int left_ = 0;
    int start_ = 0;
    Weak<Sprite> background;
    Size contentSize;
    float barWidth = 0;
    Weak<Button> box;
    Weak<ProgressBar> progress;
    Weak<Sprite> heart;
    Weak<Label> time;
    Weak<Node> glow;
    bool due = false;
};

/// The panel that opens the date's gift: the box flies in, a roulette of rewards spins and stops on the one won.
class TrystRewardPanel : public Layer {
public:
    static constexpr int kSpins = 20;
    static constexpr float kSpinStep = 0.1f;

    static void show(Node* parent, const std::string& type, int amount);
    static Ref<TrystRewardPanel> createWithReward(const std::string& type, int amount);
    TrystRewardPanel() = default;

    /// The bucket of a draw, and the picture it shows after the bucket before it.
    static int bucket_of(float r);
    static const char* spin_picture(int bucket, int last_bucket);
    static const char* reward_picture(const std::string& type);

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;
    void on_back() override;
    bool is_revealed() const { return revealed; }

private:
    bool initWithReward(const std::string& type, int amount);
    void do_enter();
    void showReward();
    void changeRewardDisplay();
    void chooseRewardDisplay();
    void showLightAndRewardNum();
    void remove();

    int backPresses = 0;
    std::string type_;
    int amount_ = 0;
    int lastBucket = 0;
    bool revealed = false;
    bool closing = false;
    Weak<Sprite> box;
    Size boxSize;
    Weak<Sprite> picture;
};

}  // namespace vardel
