// The store of everything that the client knows about the signed-in player.
#pragma once

#include "data/Records.h"

#include <cstdint>
#include <memory>
#include <string>

#include "data/SessionValues.h"

namespace vardel {

/// X(Name, Class) for each component, in order of creation.
#define VARDEL_COMPONENTS(X)        \
    X(Login, LoginComp)             \
    X(Player, PlayerComp)           \
    X(Clothes, ClothesComp)         \
    X(Purchase, PurchaseComp)       \
    X(Mail, MailComp)               \
    X(Message, MessageComp)         \
    X(Mission, MissionComp)         \
    X(News, NewsComp)               \
    X(Notice, NoticeComp)           \
    X(Ranking, RankingComp)         \
    X(Show, ShowComp)               \
    X(NewSignin, NewSigninComp)     \
    X(Signin, SigninComp)           \
    X(Social, SocialComp)           \
    X(Story, StoryComp)             \
    X(Paper, PaperComp)             \
    X(Coffers, CoffersComp)         \
    X(Chat, ChatComp)               \
    X(Operation, OperationComp)     \
    X(Home, HomeComp)               \
    X(Mystery, MysteryComp)         \
    X(Tryst, TrystComp)             \
    X(Welfare, WelfareComp)         \
    X(Achievement, AchievementComp) \
    X(Competition, CompetitionComp) \
    X(FlashSaleInfo, FlashSaleInfo)

#define VARDEL_DECLARE(Name, Class) class Class;
VARDEL_COMPONENTS(VARDEL_DECLARE)
#undef VARDEL_DECLARE
class JsonValue;

class DataManager : public Owner, public SessionValues {
public:
    static DataManager* Inst();
    /// Drops the store; the next Inst() makes a new one.
    static void purge();

    // getLogin(), getPlayer() and so on. A component is never null, and stays at its address unless it is set.
#define VARDEL_ACCESSORS(Name, Class)                  \
    Class* get##Name() const {                         \
        return Name##_.get();                          \
    }                                                  \
    void set##Name(std::shared_ptr<Class> component) { \
        if (component) Name##_ = std::move(component); \
    }
    VARDEL_COMPONENTS(VARDEL_ACCESSORS)
#undef VARDEL_ACCESSORS
    /// The player's profile, for lists that hold it beside those of others.
    const std::shared_ptr<ShowComp>& shared_show() const {
        return Show_;
    }

    /// Applies an account server's reply. When it names another player, all that was known of the last one goes.
    void apply_login(const JsonValue& content);

    /// 1: the login scene signs in with the saved account by itself.
    VARDEL_PROPERTY(int, AutoLogin, 1);
    VARDEL_PROPERTY(bool, HasLogin);
    /// Incoming chat is dropped.
    VARDEL_PROPERTY(bool, ChatOut);
    // The chat's flood lock: sends counted, the seconds that they took, and the time of the last one.
    VARDEL_PROPERTY(int, ChatInterval);
    VARDEL_PROPERTY(int, DeltaTime);
    VARDEL_PROPERTY(int, LastTime);

    int cur_timestamp() const;
    /// Microseconds despite the name, cut to 32 bits.
    std::uint32_t cur_timestamp_msec() const;
    std::string clothes_icon_path_with_id(int id) const;
    std::string clothes_icon_path_with_uri(const std::string& uri) const;
    /// Empty when the catalogue lacks the id.
    std::string clothes_name_with_id(int id) const;
    /// 0 when the tutorial is over or switched off.
    int current_guide_step() const;
    bool isMysteryEventUnlocked() const;
    /// The company floors may show another coin before the next news poll.
    bool could_prduce() const;
    int fetch_tempsignin_state(const Value& states, const std::string& key) const {
        return records::reply_int(states[key]);
    }

    /// Restarts the energy countdown from the player record.
    void creat_Energy_Time();
    void closeTiliTime();
    /// Starts the watchdog that answers the app's requests for a new login.
    void openUpdata();
    void updateRelogin();
    /// Leaves the session for the aggregator's login scene.
    void relogin();

    // Analytics.
    void onChargeRequest(const std::string& orderId, const std::string& iapId, double currencyAmount,
                         double virtualCurrencyAmount);
    void onChargeSuccess(const std::string& orderId);
    void onPurchase(const std::string& item, int count, double price);
    void onReward(double amount, const std::string& reason);
    void onBegin(const std::string& missionId);
    void onCompleted(const std::string& missionId);
    void onEvent(const std::string& eventId, const std::string& key, const std::string& value);
    /// The usual event: the player tapped something on a screen.
    void onClick(const std::string& screen, const std::string& action) {
        onEvent("点击事件", screen, action);
    }

private:
    DataManager();
    void forget_player();
    void tick_energy();

#define VARDEL_FIELD(Name, Class) std::shared_ptr<Class> Name##_;
    VARDEL_COMPONENTS(VARDEL_FIELD)
#undef VARDEL_FIELD
};

}  // namespace vardel
