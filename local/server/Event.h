// What a player has done, as Player::report counts it. Welfare tasks and achievements name these in their data.
#pragma once

namespace vardel::server::event {

inline constexpr char kDayPlayed[] = "day_played";
inline constexpr char kTaskFinished[] = "task_finished";
inline constexpr char kStarEarned[] = "star_earned";
inline constexpr char kIncomeTaken[] = "income_taken";
inline constexpr char kMiniGamePlayed[] = "mini_game_played";
inline constexpr char kChapterFinished[] = "chapter_finished";
inline constexpr char kMysteryFinished[] = "mystery_finished";
inline constexpr char kTrystFinished[] = "tryst_finished";
inline constexpr char kOutfitSaved[] = "outfit_saved";
inline constexpr char kClothesGained[] = "clothes_gained";
inline constexpr char kCoinSpent[] = "coin_spent";
inline constexpr char kRecharged[] = "recharged";
inline constexpr char kGachaDrawn[] = "gacha_drawn";
inline constexpr char kFriendMade[] = "friend_made";
inline constexpr char kEnergySent[] = "energy_sent";
inline constexpr char kDuelFought[] = "duel_fought";
inline constexpr char kDuelWon[] = "duel_won";

}  // namespace vardel::server::event
