// The key of every stored setting.
#pragma once

#include <string>

namespace vardel::setting {

// The saved login. The password is in the protected storage, under its key.
constexpr auto kUuid = "UUID";
constexpr auto kLoginType = "UTYPE";
constexpr auto kAccount = "UDA";
constexpr auto kPassword = "UDP";

constexpr auto kMusicOn = "is_music_on";
constexpr auto kEffectOn = "is_effect_on";
/// What was last typed into a cursor text field.
constexpr auto kName = "NAME";
/// The channel has been told of this player.
constexpr auto kCreatName = "CreatName";
constexpr auto kIPhoneOrIPad = "iPhoneOriPad";
/// How many more times the duel tip may be shown.
constexpr auto kPkTip = "pk_tip";
/// The ids of clothes that are still marked as new, each followed by ';'.
constexpr auto kSaveClothes = "SaveClothes";

// Today's gacha draws, as decimal texts, and the day of the month that they belong to.
constexpr auto kTmMDay = "Tm_MDay";
constexpr auto kTmOne = "Tm_One";
constexpr auto kTmTen = "Tm_Ten";

// Payment: the orders that wait for a reply, and what is left for the Java part.
constexpr auto kOrderId171 = "171_OrderId";
constexpr auto kOrderId173 = "173_OrderId";
constexpr auto kCpOrderId = "CpOrderId";
constexpr auto kProductIndex = "Product_Index";
constexpr auto kPayBool = "PayBool";

/// The character gallery is open.
constexpr auto kOpenCollect = "openCollect";
/// This story character has been introduced.
inline std::string character_met(int id) {
    return std::to_string(id);
}

}  // namespace vardel::setting
