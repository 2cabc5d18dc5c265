// What screens hand to one another while one player is signed in. DataManager offers these as its own.
#pragma once

#include <array>
#include <string>

#include "core/Prelude.h"
#include "data/Property.h"
#include "engine/Geometry.h"

namespace vardel {

class SessionValues {
public:
    /// The sub-steps of the tutorial; each step owns a range.
    std::array<bool, 73> guideBool{};
    /// The phone and story step of the tutorial is under way.
    VARDEL_PROPERTY(bool, OpenGuideBool9);

    VARDEL_PROPERTY(bool, FirstOnMainScene);
    /// The announcement above the world chat.
    VARDEL_PROPERTY(std::string, Notif);
    /// A new player has just named herself, so the hub sets up her analytics account.
    VARDEL_PROPERTY(bool, Init_TalkingBool);
    /// The hub's one-time start-up work is done.
    VARDEL_PROPERTY(bool, YuwanBool);
    /// The level reported to analytics.
    VARDEL_PROPERTY(int, TaskTalkingdataID);
    // "Tili" is energy: the countdown to the next point.
    VARDEL_PROPERTY(int, TiliMinute);
    VARDEL_PROPERTY(int, TiliSecond);

    // The holiday calendar: an array of days, and a dictionary of their states.
    VARDEL_PROPERTY(Value, TempSigninTemplate);
    VARDEL_PROPERTY(Value, TempSigninUserdata);

    VARDEL_PROPERTY(int, ChapterNumber);
    /// An arrow button chose the chapter, so the cover view keeps it.
    VARDEL_PROPERTY(bool, ChapterNumberBool);
    /// The review log of the running dialogue, an array of texts.
    VARDEL_PROPERTY(Value, StoryLabelArr);
    Value& editStoryLabelArr() { return StoryLabelArr_; }
    /// The size of the dialogue frame.
    VARDEL_PROPERTY(Size, DiKuangSize);
    VARDEL_PROPERTY(bool, FastForward);
    /// Chooses how the settlement of the running chapter closes.
    VARDEL_PROPERTY(bool, TheEndBool);
    // The character gallery: its entries and the selected one.
    VARDEL_PROPERTY(Value, CollectSource);
    VARDEL_PROPERTY(int, CollectIndex);

    // The task hub: the phase it shows, that phase's tasks, and the row and the id of the chosen one.
    VARDEL_PROPERTY(int, TaskPhase);
    VARDEL_PROPERTY(Value, TaskSource);
    VARDEL_PROPERTY(int, TaskNumber);
    VARDEL_PROPERTY(int, TaskTempID);
    // The type of the running extra task: 2, 3 and 5 are mini-games, 4 counts friends added and 6 clothes bought.
    VARDEL_PROPERTY(bool, TaskGameBool2);
    VARDEL_PROPERTY(bool, TaskGameBool3);
    VARDEL_PROPERTY(bool, TaskGameBool4);
    VARDEL_PROPERTY(int, TaskGameIndex4);
    VARDEL_PROPERTY(bool, TaskGameBool5);
    VARDEL_PROPERTY(bool, TaskGameBool6);
    VARDEL_PROPERTY(int, TaskGameIndex6);
    VARDEL_PROPERTY(bool, NeedShowUnlockMystery);

    /// The items behind the wardrobe's list.
    VARDEL_PROPERTY(Value, DataSource);
    Value& editDataSource() { return DataSource_; }
    /// The wardrobe's top bar shows the fragment counter.
    VARDEL_PROPERTY(bool, ClothesBool);
    VARDEL_PROPERTY(int, HouseIndex);
    /// When the stranger list was last refreshed.
    VARDEL_PROPERTY(int, RefreshTimeStampe);

    /// The running screen was opened from the house, and goes back there.
    VARDEL_PROPERTY(bool, HomeBool);
    /// Where the rankings go back to: "main" or "social".
    VARDEL_PROPERTY(std::string, ComeFrom);
    /// The duel was entered from the rankings.
    VARDEL_PROPERTY(bool, PkBool);
};

}  // namespace vardel
