// What the successful reply to each command does to the store, and the payload that its notification carries.
#include <algorithm>
#include <functional>
#include <string>

#include "data/Components.h"
#include "data/DataManager.h"
#include "data/Records.h"
#include "engine/Log.h"
#include "net/NetManager.h"
#include "net/ReplyDispatcher.h"
#include "net/Url.h"

namespace vardel {
namespace {

// One Reply is made per handled reply and passed by reference through the steps of its case, so a
// later step sees what an earlier one left in it. Steps read the content, write to the store and
// may set the payload.
struct Reply {
    JsonValue content;
    // Stays null unless a step sets it. When several steps of a case set it, the last one wins.
    Value payload;
    /// Why the content cannot be used, so that the request counts as failed; empty while it can.
    std::string refused;
};

using Step = std::function<void(Reply&)>;

// Commands whose replies are treated alike share one case. A command belongs in one case only,
// since the search stops at the first that lists it.
struct Case {
    std::vector<int> cids;
    std::vector<Step> steps;
};

using Store = DataManager;

Store& store() {
    return *Store::Inst();
}

/// Null for a member that is absent, or is neither an object nor an array.
Value tree_of(const JsonValue& member) {
    // A bare number or text also turns into null here, so gives_tree suits only members that hold
    // a structure. For scalars there are gives_text and gives_energy.
    return records::is_object(member) || records::is_array(member) ? member.to_value() : Value();
}

// Makers of steps.

/// Hands one member of the content to an operation of a component.
template <class Component, class Base>
Step read(const char* key, Component* (Store::*get)() const, void (Base::*update)(const JsonValue&)) {
    // Component and Base are deduced separately because a pointer to an inherited method has the
    // base class's type. Only the pointers are captured, so the component is fetched anew at each
    // run. The operation is called even when the member is absent; wrap the step in only_with to
    // skip it then. The key is kept as a pointer and must outlive the table, as a literal does.
    return [=](Reply& reply) { ((store().*get)()->*update)(reply.content[key]); };
}

Step announce(const char* name) {
    // Posted at once, in the middle of the case and without a payload, so steps listed later have
    // not yet run when listeners hear it.
    return [=](Reply&) { post(name); };
}

Step gives_tree(const char* key) {
    return [=](Reply& reply) { reply.payload = tree_of(reply.content[key]); };
}

Step gives_text(const char* key) {
    return [=](Reply& reply) { reply.payload = reply.content[key].as_string(); };
}

Step in_turn(std::vector<Step> steps) {
    // Makes a group usable wherever a single step is, so groups can nest. A refusal is not looked
    // at between the inner steps, only after the whole group returns. A step that can refuse
    // should therefore stand directly in its case, as open_session and needs_profile do.
    return [steps = std::move(steps)](Reply& reply) {
        for (const Step& step : steps) step(reply);
    };
}

Step only_with(const char* key, Step step) {
    // For 313, for example, a reply without a "player" object leaves both the stored player and
    // the countdown alone, while the other steps still run.
    return [=](Reply& reply) {
        if (records::is_object(reply.content[key])) step(reply);
    };
}

// Steps that do more than read a member.

void open_session(Reply& reply) {
    // Refused before it is stored: a bad id would otherwise spoil the URL of every later login too. An unfit address
    // is kept, as the next login replaces it; until then each game request gives up at once.
    if (!url::is_plain_value(reply.content["sid"].as_string())) {
        reply.refused = "the session does not fit a URL";
        return;
    }
    // Takes the whole content, not one member. The commands that lead here must match
    // ReplyDispatcher::opens_session: one missing there would let a late account reply replace the
    // current session.
    store().apply_login(reply.content);
}

/// A game login without her profile would be taken for a new player's, who has no name yet, and ask her for one.
void needs_profile(Reply& reply) {
    // Has to come first in its case: a refusal stops the steps after it but undoes nothing that
    // earlier ones stored.
    if (!records::is_object(reply.content["show"])) reply.refused = "the game login has no profile";
}

// Last in the case for 902, so the news check starts only once the profile has been accepted and
// the components have been given their data.
void enter_game(Reply& reply) {
    store().setNotif(reply.content["notif"].as_string());
    NetManager::Inst()->start_check_news();
    store().setFirstOnMainScene(true);
}

// Reads nothing from the reply. Wherever it is used, it follows the step that stores the player.
void countdown(Reply&) {
    store().creat_Energy_Time();
}

void reset_coins_shown(Reply&) {
    store().getCoffers()->reset_collected();
}

// Needs two members nested under "welfare", which read cannot reach. The login runs it
// unconditionally; 630, 631 and 633 go through any_welfare, which skips it when the reply has no
// such object.
void welfare(Reply& reply) {
    store().getWelfare()->update_statis(reply.content["welfare"]["statis"]);
    store().getWelfare()->update_items(reply.content["welfare"]["items"]);
}

void products(Reply& reply) {
    store().getPurchase()->init_products(reply.content);
}

/// The payload is the stored record, so a reply that brings none posts the one kept from before.
void flash_sale(Reply& reply) {
    // A reference, not a copy: config changes this same record, so the getters below give the
    // values after the update.
    const FlashSaleInfo& sale = *store().getFlashSaleInfo();
    store().getFlashSaleInfo()->config(reply.content);
    Value clothes = Value::array();
    for (const int id : sale.getClothes()) clothes.push(id);
    reply.payload = Value::dict({{"clothes", std::move(clothes)},
                                 {"deadline", sale.getDeadline()},
                                 {"discount", static_cast<double>(sale.getDiscount())},
                                 {"id", sale.getId()},
                                 {"now_price", sale.getNowPrice()},
                                 {"old_price", sale.getOldPrice()},
                                 {"phase", sale.getPhase()},
                                 {"type", sale.getType()}});
}

void announce_month_card(Reply& reply) {
    // Goes out in addition to the notification that ends the case. For 155 the rewards travel
    // here, and the order id is the payload of the final one.
    post(notify::kIosMonthlyCard2, tree_of(reply.content["rewards"]));
}

void holiday_days(Reply& reply) {
    // Replaces the stored template even when the member is missing, which then becomes null. Only
    // 340 runs this; 341 refreshes the states and keeps the template.
    store().setTempSigninTemplate(tree_of(reply.content["template"]));
}

void holiday_states(Reply& reply) {
    store().setTempSigninUserdata(tree_of(reply.content["info"]));
}

void ask_for_alarm(const char* notification, const char* name, int seconds) {
    // Only asks, by notification. A left_time of 90, for instance, goes out as name "tryst" and
    // num 90.
    post(notification, Value::dict({{"name", name}, {"num", seconds}}));
}

void free_draw_alarm(Reply& reply) {
    // With "free" true and a free_point of 3600, the alarm is asked for with num 3600. With "free"
    // false nothing is posted. The payload set by draw is untouched either way.
    if (!reply.content["free"].as_bool()) return;
    ask_for_alarm(notify::kPushAndroid, "gashapon", reply.content["gashapon"]["free_point"].as_int());
}

/// The alarm follows the record the component holds, whether this reply or an earlier one brought it; without any
/// there is no time to ask for.
void tryst_alarm(Reply&) {
    // Must follow the tryst step, as it does for 623, or it would use the time from before this
    // reply.
    if (const auto& tryst = store().getTryst()->getUserData()) {
        ask_for_alarm(notify::kPushAndroid2, "tryst", tryst->left_time);
    }
}

void mystery_unlock(Reply& reply) {
    // The current flag is the fallback, so a result that says nothing about the mystery leaves it
    // as it was.
    store().setNeedShowUnlockMystery(reply.content["result"]["mystery"].as_bool(store().getNeedShowUnlockMystery()));
}

void sort_achievements(Reply&) {
    // Listed last for 640, after the template and the user's progress are in, because it takes
    // nothing from the reply and works on what the component holds.
    store().getAchievement()->update_sorted_item_keys();
}

void delete_paper(Reply& reply) {
    store().getPaper()->delete_paper(records::long_id(reply.content["id"]));
}

void gives_content(Reply& reply) {
    // Unlike tree_of, this passes on content of whatever kind, scalars included.
    reply.payload = reply.content.to_value();
}

void gives_energy(Reply& reply) {
    reply.payload = reply.content["reward"].as_int();
}

void gives_id_or_category(Reply& reply) {
    // A reply with only a category of "hat" gives "hat"; when there is an id, the id is given
    // instead.
    reply.payload = reply.content["id"].as_string(reply.content["category"].as_string());
}

// Building the table touches neither the store nor a reply: the steps only remember what to call.
// Shared steps are named first and then copied into the cases.
std::vector<Case> make_cases() {
    const Step player = read("player", &Store::getPlayer, &PlayerComp::init_with_json);
    // Cases that list plain player store the player without touching the countdown.
    const Step timed_player = in_turn({player, countdown});
    const Step custom = read("custom", &Store::getPlayer, &PlayerComp::init_custom);
    const Step show = read("show", &Store::getShow, &ShowComp::init_with_json);
    // Reads the same "show" member as the step above but feeds the clothes component, so a case
    // that changes the outfit lists both to keep the two in agreement.
    const Step dressed = read("show", &Store::getClothes, &ClothesComp::init_dressed);
    const Step clothes = read("clothes", &Store::getClothes, &ClothesComp::init_with_json);
    const Step new_clothes = read("newclothes", &Store::getClothes, &ClothesComp::update_clothes);
    // Without the badge notification. The login uses this one; other cases use news, which posts
    // it after storing.
    const Step quiet_news = read("news", &Store::getNews, &NewsComp::init_with_json);
    const Step badges = announce(notify::kUpdateNewsStatus);
    const Step news = in_turn({quiet_news, badges});
    const Step purchase = read("purchase", &Store::getPurchase, &PurchaseComp::init_purchase);
    const Step gacha = read("gashapon", &Store::getOperation, &OperationComp::replace_gashapon_user);
    const Step draw = in_turn({timed_player, clothes, show, gacha, gives_tree("result")});
    const Step recharge = read("pAchievement", &Store::getOperation, &OperationComp::replace_purchase_achievement);
    // The next step reads the same "signin7" member into another component, so only the command
    // tells which is meant: 302 and 303 use this one, 312 and 313 the other.
    const Step week = read("signin7", &Store::getSignin, &SigninComp::update_signin7_info);
    const Step new_week = read("signin7", &Store::getNewSignin, &NewSigninComp::update_newsignin7_info);
    const Step company = read("template", &Store::getCoffers, &CoffersComp::init_company_template);
    const Step coffers = read("coffers", &Store::getCoffers, &CoffersComp::replace_user_data);
    const Step story = read("story", &Store::getStory, &StoryComp::init_with_json);
    const Step paid_story = read("story2", &Store::getStory, &StoryComp::replace_story2_user);
    const Step mission = read("mission", &Store::getMission, &MissionComp::init_with_json);
    const Step mystery = read("mystery", &Store::getMystery, &MysteryComp::update_user_data);
    const Step tryst = read("tryst", &Store::getTryst, &TrystComp::update_user_data);
    const Step any_welfare = only_with("welfare", welfare);
    const Step achieved = in_turn({read("achieved", &Store::getAchievement, &AchievementComp::update_user_achieved),
                                   read("finished", &Store::getAchievement, &AchievementComp::update_user_finished)});
    const Step home = read("home", &Store::getHome, &HomeComp::replace_home_info);
    const Step social = read("social", &Store::getSocial, &SocialComp::init_with_json);
    const Step friends = read("friends", &Store::getSocial, &SocialComp::init_friends);
    const Step messages = read("messages", &Store::getMessage, &MessageComp::init_with_json);
    const Step duellist = read("competition", &Store::getCompetition, &CompetitionComp::createSelfInfo);
    const Step opponent = read("opponent", &Store::getCompetition, &CompetitionComp::createOpponentInfo);
    const Step polled = in_turn({reset_coins_shown, news});
    const Step renamed = in_turn({timed_player, show, polled});

    // In each row the commands come first, then their steps in running order. Steps that depend on
    // stored data must follow those that store it. The key "template" goes to a different
    // component from row to row.
    return {
        {{999}, {gives_content}},
        {{900, 901, 903}, {open_session}},
        {{902},
         {needs_profile, player, custom, countdown, show, dressed, clothes, quiet_news, purchase, gacha, welfare,
          read("achieved", &Store::getAchievement, &AchievementComp::just_update_new_count), enter_game}},
        {{904}, {show}},
        {{905}, {timed_player, renamed}},
        {{907}, {renamed}},
        {{910}, {polled}},

        {{100}, {products}},
        {{101, 103, 105, 107, 171}, {timed_player, purchase}},
        {{109, 111}, {paid_story, purchase}},
        {{133}, {timed_player, purchase, gives_text("order_id")}},
        {{151}, {timed_player, purchase, gacha, gives_tree("rewards")}},
        {{153, 157, 173}, {timed_player, purchase, gives_tree("rewards")}},
        {{155}, {purchase, gacha, announce_month_card, gives_text("order_id")}},
        {{160}, {flash_sale}},
        {{161}, {timed_player, clothes, show}},

        {{200}, {company, coffers}},
        {{201}, {coffers}},
        {{203}, {timed_player, coffers}},
        {{205}, {timed_player, coffers, gives_tree("result")}},
        {{300}, {read("ranking", &Store::getRanking, &RankingComp::init_with_json)}},
        {{301}, {timed_player, news, gives_energy}},
        {{302}, {read("template", &Store::getSignin, &SigninComp::init_signin7_template), week}},
        {{303}, {timed_player, week, clothes, news}},
        {{304}, {read("template", &Store::getOperation, &OperationComp::init_purchase_achievement_template), recharge}},
        {{305}, {recharge, clothes, show}},
        {{306},
         {read("template", &Store::getOperation, &OperationComp::init_gashapon_template),
          read("cost", &Store::getOperation, &OperationComp::init_costs), gacha}},
        {{307}, {draw, free_draw_alarm}},
        {{309}, {draw, read("extra", &Store::getOperation, &OperationComp::init_extra)}},
        {{311}, {clothes, gacha}},
        {{312}, {read("template", &Store::getNewSignin, &NewSigninComp::init_newsignin7_template), new_week}},
        {{313}, {only_with("player", timed_player), new_week, clothes, show, gacha, gives_tree("rewards"), badges}},
        {{321}, {player, news}},
        {{323}, {news, player, gacha, gives_tree("reward")}},
        {{325, 327}, {player, gives_tree("reward")}},
        {{333, 335}, {player, gives_tree("result")}},
        {{340}, {holiday_days, holiday_states}},
        {{341}, {timed_player, holiday_states, clothes, news}},
        {{400}, {clothes}},
        {{401}, {timed_player, show, dressed, new_clothes}},
        {{403}, {timed_player, show, dressed, new_clothes, gacha}},
        {{405}, {timed_player, show, new_clothes, gacha, duellist}},

        {{500}, {story}},
        {{501, 509, 601}, {timed_player}},
        {{503}, {timed_player, story, gives_tree("extra")}},
        {{113, 504, 507}, {paid_story}},
        {{505, 515}, {timed_player, paid_story}},
        {{600}, {mission, company, coffers}},
        {{603}, {timed_player, mission, clothes, gives_tree("result"), mystery_unlock}},
        {{605}, {timed_player, mission, gives_tree("result")}},
        {{610},
         {read("precon", &Store::getMystery, &MysteryComp::init_precondition),
          read("template", &Store::getMystery, &MysteryComp::init_template), mystery}},
        {{611}, {timed_player, gives_text("id")}},
        {{613}, {timed_player, mystery, gives_tree("result")}},
        {{615}, {player, clothes, mystery, gives_id_or_category}},
        {{620}, {tryst}},
        {{621}, {timed_player, tryst}},
        {{623}, {tryst, tryst_alarm}},
        {{625}, {tryst, player, gacha, gives_tree("reward")}},
        {{630}, {any_welfare}},
        {{631}, {any_welfare, player, gives_text("id")}},
        {{633}, {any_welfare, player, gacha, gives_text("id")}},
        {{640},
         {read("template", &Store::getAchievement, &AchievementComp::init_template),
          read("accumulated", &Store::getAchievement, &AchievementComp::update_user_accumulated), achieved,
          sort_achievements}},
        {{641}, {player, achieved, gives_tree("result"), story}},

        {{700}, {read("mail", &Store::getMail, &MailComp::init_with_json), news}},
        {{701}, {timed_player, purchase, gacha, announce(notify::kUpdateMailPurchase), gives_tree("info")}},
        {{704}, {read("template", &Store::getHome, &HomeComp::init_house_template), home}},
        {{705}, {player, home}},
        {{707}, {home, gives_tree("first")}},
        {{800, 803}, {social}},
        {{801}, {gives_text("other")}},
        {{802}, {read("strangers", &Store::getSocial, &SocialComp::update_strangers)}},
        {{804}, {messages, news}},
        {{805}, {social, messages}},
        {{806}, {friends}},
        {{807}, {timed_player, social, gives_tree("info")}},
        {{808}, {friends, read("paper", &Store::getPaper, &PaperComp::init_with_json), news}},
        {{811}, {delete_paper}},
        {{813}, {social, friends}},
        {{820},
         {read("theme", &Store::getCompetition, &CompetitionComp::createThemeInfo), duellist,
          read("ranklist", &Store::getCompetition, &CompetitionComp::createRanklist)}},
        {{821}, {player, duellist, opponent}},
        {{823, 825}, {player, duellist}},
        {{827}, {duellist, opponent}},
        {{831}, {player}},
    };
}

}  // namespace

void ReplyDispatcher::handle_protocol(int cid, const JsonValue& content, bool waited) {
    // Built on the first call and kept. This works because the steps hold no data of a particular
    // reply; all of that lives in the Reply below.
    static const std::vector<Case> cases = make_cases();
    Reply reply{content};
    const auto found = std::ranges::find_if(cases, [&](const Case& c) { return std::ranges::count(c.cids, cid) > 0; });
    if (found != cases.end()) {
        for (const Step& step : found->steps) {
            step(reply);
            // Checked after each step, so a refusal keeps the remaining ones from running.
            if (reply.refused.empty()) continue;
            // No screen waits for the news poll: its unusable reply must not end the wait of another request.
            if (!waited) return log_warning("the news poll's reply cannot be used: {}", reply.refused);
            // Leaves without posting reply_name(cid): the screens hear that the request was given
            // up, not that it succeeded.
            return http_response_error(reply.refused, cid);
        }
    }
    // Comes after all the steps, so listeners find the store already updated. A command with no
    // case changes nothing but is still announced here, with a null payload.
    post(reply_name(cid), reply.payload);
}

}  // namespace vardel
