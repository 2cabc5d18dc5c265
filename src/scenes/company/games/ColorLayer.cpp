/*
 * Runs the game as a loop around updateView, which both the question timer and the answer buttons
 * lead to; the answered flag tells it which of the two came. Model draws a question, rule adjusts
 * the time limit and word table to the score, and arm_question starts the clock. The first touch
 * on the guide plays the start letters, and their end unlocks the buttons. When tally finds the
 * last miss, gameOver sends the score, and the reply to command 707 brings up the result.
 */
#include "scenes/company/games/ColorLayer.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "core/AudioManager.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "scenes/company/CompanyUi.h"

namespace vardel {
namespace {

using company::H;
using company::ui_font;
using company::W;

constexpr auto kColour = "res/pic/game/color/";
constexpr auto kQuestionTimer = "question";
constexpr int kTables = 5;
constexpr int kPanelDepth = 100;

std::string picture(const char* name) {
    return std::string(kColour) + name;
}

// Only the low byte of each number counts.
std::uint8_t channel(const Value& text) {
    // "300" becomes 44, and a text that does not begin with a number becomes 0.
    return static_cast<std::uint8_t>(std::atoi(text.as_string().c_str()) & 0xff);
}

}  // namespace

Ref<ColorLayer> ColorLayer::create() {
    auto layer = make<ColorLayer>();
    if (!layer->init()) return {};
    return layer;
}

bool ColorLayer::init() {
    auto* background = add_at(Sprite::create(picture("color_bg.png")), {0.5f * W(), 0.5f * H()}, 0);
    background->add_at(Sprite::create("res/pic/mask.png"), background->middle(), 0);
    play_node = add(Sprite::create(), 1);
    // The order matters: Model needs the word table, setup_view prints the best score, and
    // updateView writes to the labels and marks that setup_view makes.
    parseDate(1);
    best_score = games::best_score(kGame);
    setup_view();
    // The first question is posed unseen, and counts nothing.
    updateView();
    set_swallows_touches(false);
    set_touch_enabled(false);
    after(1.0f, &ColorLayer::openTouch);
    return true;
}

void ColorLayer::setup_view() {
    auto panel = Sprite::create(picture("color_tishiban1.png"));
    panel->set_visible(false);
    word_panel = play_node->add_at(panel, {0.5f * W(), 0.5f * H()}, kPanelDepth);
    panel->add_at(Sprite::create(picture("color_tishiban2.png")), panel->middle(), 0);
    auto word = Label::create("", ui_font(100));
    word->set_visible(false);
    word_label = panel->add_at(word, panel->middle(), 0);
    auto add_hidden = [&panel](const char* name, Vec2 at, int z) {
        auto sprite = Sprite::create(picture(name));
        sprite->set_visible(false);
        return panel->add_at(sprite, panel->at(at.x, at.y), z);
    };
    right_mark = add_hidden("color_right.png", {0.85f, 0.2f}, 1);
    wrong_mark = add_hidden("color_wrong.png", {0.85f, 0.2f}, 1);
    plus_one = add_hidden("color_addone.png", {0.8f, 0.7f}, 50);
    minus_one = add_hidden("color_reduceone.png", {0.8f, 0.7f}, 50);

    labels = games::add_score_panel(*this, 1, best_score);
    auto wrong = company::scaled_button(picture("color_wrong.png"), [this] { menu_callBack(kWrongTag); });
    wrong->set_tag(kWrongTag);
    wrong->set_position({0.25f * W(), 0.25f * H()});
    auto right = company::scaled_button(picture("color_right.png"), [this] { menu_callBack(kRightTag); });
    right->set_tag(kRightTag);
    right->set_position({0.75f * W(), 0.25f * H()});
    // Both buttons and their menu answer only once the letters have gone.
    wrong->set_enabled(false);
    right->set_enabled(false);
    wrong_button = wrong.get();
    right_button = right.get();
    auto menu = Menu::at_origin({wrong, right});
    menu->set_enabled(false);
    answer_menu = add(menu, 10);
    games::add_guide(*this, picture("games_yd_color.png"));
}

void ColorLayer::on_enter() {
    Layer::on_enter();
    observe(reply_name(707), [this](const Value& record) { nc_commit_game_707(record); });
    // The key is on, with nothing to do: the game cannot be left half played.
    set_back_armed(true);
}

void ColorLayer::on_exit() {
    // Timers go first, so no question can be drawn from the emptied table.
    cancel_timers();
    colour_table = Value();
    colour_keys.clear();
    Layer::on_exit();
}

void ColorLayer::openTouch(float) {
    set_touch_enabled(true);
}

bool ColorLayer::on_touch_began(const Touch&) {
    // The flag lets one touch alone start the game, though the guide stays up until the letters
    // have finished.
    if (!start_requested && games::has_guide(*this)) {
        start_requested = true;
        after(0.5f, &ColorLayer::starAnimation);
    }
    return false;
}

void ColorLayer::parseDate(int n) {
    // A number outside 1 to kTables, or a table that fails to load, keeps the words already in
    // use, so a long game stays on the last good table.
    if (n >= 1 && n <= kTables) {
        Value table = files().read_plist(fmt::format("{}colour{}.plist", kColour, n));
        if (table.is_dict() && table.size() > 0) {
            colour_table = std::move(table);
        } else {
            log_warning("colour table {} is missing or empty", n);
        }
    }
    colour_keys = colour_table.is_dict() ? colour_table.keys() : std::vector<std::string>{};
}

void ColorLayer::Model() {
    seed_random(static_cast<std::uint64_t>(DataManager::Inst()->cur_timestamp()));
    random_int();
    random_int();
    // Without words the previous question stays as it was.
    if (colour_keys.empty()) return;
    const std::string& ink = colour_keys[random_below(static_cast<int>(colour_keys.size()))];
    const Value& rgb = colour_table[ink];
    ink_red = channel(rgb[0]);
    ink_green = channel(rgb[1]);
    ink_blue = channel(rgb[2]);
    // About three times in ten the word is the ink itself; otherwise it is drawn from all the keys
    // and may still hit the ink. With 10 keys a match comes up about 0.3 + 0.7 / 10 = 37 percent
    // of the time.
    word_key = random_unit() > 0.3f ? colour_keys[random_below(static_cast<int>(colour_keys.size()))] : ink;
    // Compared by key rather than by the branch taken, since a random draw can match too.
    isMatch = word_key == ink;
    log_info("colour words: {} in the ink of {}", word_key, ink);
    word_label->set_text(word_key);
    word_label->set_color({static_cast<std::uint8_t>(ink_red), static_cast<std::uint8_t>(ink_green),
                           static_cast<std::uint8_t>(ink_blue)});
}

// From 8 seconds, a score rising without a slip gives 4 at 1, 2 at 2, 1.7 at 3, 1.5 at 20, 1.3 at
// 40, 1.1 at 60, 1.0 at 80, 0.9 at 100 and 0.85 at 120. Scores in between leave the limit alone.
float ColorLayer::next_limit(float limit, int score) {
    const double before = limit;
    if (score >= 0 && score <= 2) return limit * 0.5f;
    if (score == 3) return static_cast<float>(before - 0.3);
    if (score % 20 != 0) return limit;
    if (score >= 4 && score <= 78) return static_cast<float>(before - 0.2);
    if (score >= 79 && score <= 118) return static_cast<float>(before - 0.1);
    return static_cast<float>(before - 0.05);
}

void ColorLayer::rule() {
    // The limit moves once per change of score, so a question lost at 0 points does not shorten it
    // again.
    if (score_ != last_ruled_score) {
        last_ruled_score = score_;
        timeLimit = next_limit(timeLimit, score_);
    }
    // Holds at 1, 21, 41 and so on. Model has already drawn the current question by now, so the
    // new words first appear in the next one.
    if (score_ % 20 == 1) {
        parseDate(table_index);
        ++table_index;
    }
}

void ColorLayer::arm_question() {
    cancel(kQuestionTimer);
    // Late in a game the steps of 0.05 can bring the limit below 0, and a delay must not be
    // negative.
    after(std::max(0.0f, timeLimit), kQuestionTimer, [this] { updateView(); });
}

void ColorLayer::updateView(float) {
    cancel(kQuestionTimer);
    if (ended) return;
    // menu_callBack has already settled the score and the misses, so an answer just moves on to
    // the next question.
    if (answered) {
        answered = false;
        Model();
        if (started) {
            rule();
            arm_question();
        }
        return;
    }
    // Reaching this point means that time ran out, or that init is posing the first question,
    // which must not count as a miss.
    if (started) ++misses_;
    lose_point();
    if (!tally()) return;
    Model();
    if (started) {
        rule();
        arm_question();
    }
    show_misses();
}

void ColorLayer::menu_callBack(int tag) {
    if (ended) return;
    answered = true;
    // A word "red" in blue ink is no match, so the wrong button is the right answer.
    const bool right = (tag == kWrongTag && !isMatch) || (tag == kRightTag && isMatch);
    if (right) {
        AudioManager::Inst()->right_effect();
        ++score_;
        show_addone1();
        flash_mark(*right_mark);
    } else {
        AudioManager::Inst()->wrong_effect();
        ++misses_;
        lose_point();
    }
    if (!tally()) return;
    // updateView does not redraw the misses on its answered path, so they are shown here.
    show_misses();
    updateView();
}

void ColorLayer::lose_point() {
    score_ = std::max(0, score_ - 1);
    show_addone2();
    flash_mark(*wrong_mark);
}

bool ColorLayer::tally() {
    labels.score->set_text(fmt::format("{}", score_));
    if (misses_ < games::kMostMisses) return true;
    // Callers stop when this returns false, so the final count is shown here before the game ends.
    misses_ = games::kMostMisses;
    show_misses();
    gameOver();
    return false;
}

void ColorLayer::show_misses() {
    labels.misses->set_text(games::misses_text(misses_));
}

void ColorLayer::flash_mark(Sprite& mark) {
    // A mark may still be fading from the last answer, and a finished fade leaves it at opacity 0,
    // so both are reset before it shows again.
    mark.stop_actions();
    mark.set_opacity(255);
    mark.set_visible(true);
    mark.run(act::fade_out(0.5f));
}

// Each effect rises into view, then drops back out of sight to where the next one starts.
void ColorLayer::show_addone1() {
    plus_one->run(act::sequence({act::show(), act::move_by(0.3f, {0, 50}), act::call([this] { setPosFunc1(); })}));
}

void ColorLayer::setPosFunc1() {
    plus_one->run(act::sequence({act::hide(), act::move_by(0.3f, {0, -50})}));
}

void ColorLayer::show_addone2() {
    minus_one->run(act::sequence({act::show(), act::move_by(0.3f, {0, 50}), act::call([this] { setPosFunc2(); })}));
}

void ColorLayer::setPosFunc2() {
    minus_one->run(act::sequence({act::hide(), act::move_by(0.3f, {0, -50})}));
}

void ColorLayer::starAnimation(float) {
    if (!started) {
        started = true;
        // The clock starts along with the letters, which take 1.9 seconds, so about 6.1 of the
        // first 8 seconds remain once the word shows and the buttons work.
        arm_question();
    }
    games::play_start_letters(*this, [this](Node* last) { funCallback(last); });
}

void ColorLayer::funCallback(Node* last) {
    games::clear_start(*this, last);
    word_panel->set_visible(true);
    word_label->set_visible(true);
    set_touch_enabled(false);
    wrong_button->set_enabled(true);
    right_button->set_enabled(true);
    answer_menu->set_enabled(true);
}

void ColorLayer::gameOver() {
    // Set first, this makes updateView and menu_callBack return at once, so the score sent here is
    // still the same when the reply shows it.
    ended = true;
    cancel(kQuestionTimer);
    answer_menu->set_enabled(false);
    wrong_button->set_enabled(false);
    right_button->set_enabled(false);
    cancel_timers();
    games::commit_score(*this, kGame, score_);
}

void ColorLayer::nc_commit_game_707(const Value& record) {
    // best_score was read in init, before this play, so the panel can tell whether the play beat
    // it.
    games::show_result(*this, kGame, score_, best_score, record);
}

}  // namespace vardel
