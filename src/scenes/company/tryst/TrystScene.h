// A date's opening, told as a phone chat: the partner's lines come up on the left after a typing hint, the player's
// are typed into the input bar and then come up on the right. After the last line a start button leads to the
// wardrobe to dress for the date; the back button returns to the hub at any time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "scenes/company/tryst/TrystData.h"

namespace vardel {

/// The bar at the bottom into which the player's lines are typed, three bytes a tick.
class TrystInputBar : public Node {
public:
    static constexpr float kTick = 0.12f;
    static Ref<TrystInputBar> create(std::function<void()> done);
    explicit TrystInputBar(std::function<void()> done) : done_(std::move(done)) {}

    void startInput(const std::string& text);
    const std::string& shown() const;

private:
    bool init();
    void gogogo();

    std::function<void()> done_;
    std::string text_;
    std::size_t bytesShown = 0;
    Weak<Label> label;
    float windowWidth = 0;
};

class TrystView : public Layer {
public:
    static constexpr Size kRowSize{580, 130};
    static constexpr float kHint = 1.5f;
    static constexpr float kAppear = 0.7f;

    static Ref<TrystView> create(const std::string& id);
    TrystView() = default;

    void insertDialog(bool partner, const std::string& said);
    /// The text area of a line: a row of up to sixteen characters, or 320 points wide for longer ones.
    static Size text_area(const std::string& said);
    int row_count() const { return static_cast<int>(rows.size()); }

private:
    bool init();
    Ref<Node> createDialogDisplay(bool partner, const std::string& said);
    void prepareLeftDialog();
    void prepareRightDialog(const std::string& said);
    void whenRightInputCompleted();
    void appearDialog();
    void whenDialogAppeared();

    Weak<TableView> table;
    std::vector<Ref<Node>> rows;
    Weak<Label> hint;
    Weak<TrystInputBar> input;
};

class TrystScene : public Scene {
public:
    static Ref<TrystScene> create(const std::string& id);
    TrystScene() = default;

    void on_enter() override;
    void on_exit() override;

    void onBtnGoback();
    void onBtnStartTryst();
    std::string state() const { return dialogState.curState(); }

private:
    bool init(const std::string& id);
    void playing();
    void onDialogAppeared();
    void setCouldStart();
    void abandon(const std::string& why);

    Ref<TrystData> lines;
    TrystDialogState dialogState;
    Weak<TrystView> view;
    int index = 0;
    bool leaving = false;
};

}  // namespace vardel
