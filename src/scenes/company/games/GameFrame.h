// What the three mini-games of the house share: the score panel with the misses, the score and the best; the guide
// picture that waits for the first tap; the START letters; and the end, which reports the score and then shows the
// result panel over the finished game.
#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"
#include "engine/Label.h"
#include "engine/Node.h"

namespace vardel::games {

inline constexpr int kGuideTag = 289;
inline constexpr int kLettersTag = 629145;
inline constexpr int kGuideDepth = 20;
inline constexpr int kLettersDepth = 100;
inline constexpr int kMostMisses = 5;
/// Seconds from the first letter's move to the last one's fade.
inline constexpr float kLettersTime = 1.9f;

struct ScorePanel {
    Weak<Label> misses;
    Weak<Label> score;
    Weak<Label> best;
};

/// Where the score and the best sit on the panel, as fractions of its size; the misses are the same in every game.
struct ScorePlaces {
    Vec2 score{0.85f, 0.25f};
    Vec2 best{0.85f, 0.72f};
};

ScorePanel add_score_panel(Node& layer, int depth, int best, ScorePlaces places = {});
void add_guide(Node& layer, const std::string& picture);
bool has_guide(Node& layer);
/// Plays the five letters; `done` gets the last one when it has faded.
void play_start_letters(Node& layer, std::function<void(Node* last)> done);
/// Takes the last letter and the guide off the layer.
void clear_start(Node& layer, Node* last);
/// The best score of the game before this play; 0 when the house data hold none.
int best_score(const std::string& game);
std::string misses_text(int misses);
/// Shows the wait overlay and reports the final score. Should the report fail, the game leaves for the screen that
/// opened it, since a finished game has no way out of its own.
void commit_score(Node& layer, const std::string& game, int score);
/// The reply: the result panel over the game's scene, which leads back to the house or the task hub.
void show_result(Node& layer, const std::string& game, int score, int best, const Value& record);

}  // namespace vardel::games
