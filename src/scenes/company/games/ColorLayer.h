// The colour-words game: a colour word in an ink colour, and two buttons to judge, against a shrinking time limit,
// whether the word names its own ink. A right answer scores, a wrong one or a question left too long costs a point
// and a miss; the fifth miss ends the game. The list of words changes as the score grows.
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "scenes/company/games/GameFrame.h"

namespace vardel {

class ColorLayer : public Layer {
public:
    static constexpr auto kGame = "2";
    static constexpr int kWrongTag = 1001;
    static constexpr int kRightTag = 1002;
    static constexpr float kFirstLimit = 8.0f;

    static Ref<ColorLayer> create();
    ColorLayer() = default;

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;

    /// The time limit after the score changed to `score`: halved near the start, shortened at every twentieth point.
    static float next_limit(float limit, int score);

    void menu_callBack(int tag);
    int score() const { return score_; }
    int misses() const { return misses_; }
    float time_limit() const { return timeLimit; }
    bool is_match() const { return isMatch; }
    const std::string& word() const { return word_key; }

private:
    bool init();
    void setup_view();
    void parseDate(int n);
    void Model();
    void rule();
    void updateView(float = 0);
    void arm_question();
    void starAnimation(float = 0);
    void funCallback(Node* last);
    void gameOver();
    void nc_commit_game_707(const Value& record);
    void openTouch(float = 0);
    void show_addone1();
    void show_addone2();
    void setPosFunc1();
    void setPosFunc2();
    void flash_mark(Sprite& mark);
    void show_misses();
    /// A wrong answer or none: a point off, at least 0, with its mark.
    void lose_point();
    /// Shows the score; on the last miss ends the game and says so with false.
    bool tally();

    bool start_requested = false;
    int last_ruled_score = 0;
    int table_index = 1;
    Value colour_table;
    std::vector<std::string> colour_keys;
    std::string word_key;
    int best_score = 0;
    int ink_red = 0, ink_green = 0, ink_blue = 0;
    bool isMatch = false;
    float timeLimit = kFirstLimit;
    int score_ = 0;
    int misses_ = 0;
    bool answered = false;
    bool started = false;
    bool ended = false;

    Weak<Sprite> play_node;
    Weak<Sprite> word_panel;
    Weak<Label> word_label;
    Weak<Sprite> right_mark;
    Weak<Sprite> wrong_mark;
    Weak<Sprite> plus_one;
    Weak<Sprite> minus_one;
    Weak<Menu> answer_menu;
    Weak<Button> wrong_button;
    Weak<Button> right_button;
    games::ScorePanel labels;
};

}  // namespace vardel
