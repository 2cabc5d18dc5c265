// The client of the account and game servers: one method for each command, named after it and its cid.
#pragma once

#include <cstdint>
#include <string>

#include "core/Notifications.h"
#include "core/Prelude.h"
#include "engine/Host.h"

namespace vardel {

enum class MailAction { Take = 1, Delete = 2 };
enum class MessageKind { FriendRequest = 1, EnergyGift = 2 };
enum class MessageAction { Agree = 1, Delete = 2 };

/// A request returns at once. Its reply is applied to the store and then posted as reply_name(cid), with the payload
/// that ReplyCases.cpp gives it; an error ends the wait overlay and shows a toast instead.
class NetManager : public Owner {
public:
    static NetManager* Inst();

    // Logging in and the session.
    void get_info_999();
    void fast_login_900(const std::string& uuid, int channel);
    void account_login_901(const std::string& account, const std::string& password);
    void login_game_server_902();
    void account_regist_903(const std::string& account, const std::string& password, int channel);
    void save_nickname_904(const std::string& nickname);
    void update_guide_905(int guide);
    void reset_nickname_907(const std::string& nickname);
    void yijie_login_909();
    void check_news_910();

    // The shop.
    void all_products_100(int channel);
    void buy_energy_101();
    void exchange_coin_103();
    void verify_order_android_105(const std::string& order_id, const std::string& product_id);
    void verify_order_iOS_107(const std::string& order_id, const std::string& product_id);
    void buy_fee_story_109(const std::string& chapter, const std::string& order_id);
    void buy_fee_story2_111(const std::string& chapter, const std::string& order_id);
    void buchang_story2_113(const std::string& chapter);
    void verify_order_iOS_133(const std::string& order_id, const std::string& product_id, const std::string& receipt);
    void buy_monthly_card1_151();
    void take_monthly_card1_daily_reward_153();
    void verify_iOS_card2_buy_155(const std::string& order_id, const std::string& receipt);
    void take_monthly_card2_daily_reward_157();
    void flash_sale_today_160();
    void flash_sale_buying_161();
    void diam_purchase_immediately_171(const std::string& product_id);
    void monthly_purchase_immediately_173();

    // The company, rewards and clothes. `full` asks for the feature's template too.
    void coffers_info_200(bool full);
    void collect_coin_201();
    void take_income_203();
    void take_company_reward_205(const std::string& id);
    void ranking_list_300();
    void take_energy_reward_301();
    void signin7_info_302(bool full);
    void perform_signin7_303(const std::string& day);
    void purchase_achievement_info_304(bool full);
    void take_purchase_achievement_305(const std::string& id);
    void gashapon_info_306(bool full);
    void single_lottery_307();
    void multiply_lottery_309();
    void exchange_clothes_311(const std::string& id);
    void signin7_info_312(bool full);
    void perform_signin7_313();
    void daily_share_321();
    void commit_daily_signin_323();
    void commit_identity_325();
    void commit_identity_327(const std::string& name, int sex, const std::string& age, const std::string& phone);
    void take_gift_333(int channel, const std::string& code);
    /// The id of the player who recommended the game.
    void commit_referral_335(const std::string& code);
    void temp_signin_info_340();
    void perform_temp_signin_341(const std::string& day);
    void owned_clothes_400();
    void save_dressed_401(const Value& outfit);
    void new_save_dressed_403(const Value& outfit);
    void save_competition_dress_405(const Value& outfit);

    // Stories, tasks and events. "story2" is the paid story.
    void completed_story_500();
    void start_story_501(const std::string& chapter);
    void commit_story_503(const std::string& chapter, const std::string& flag);
    void completed_story2_504();
    void buy_story2_505(const std::string& chapter);
    void commit_story2_507(const std::string& chapter, const std::string& flag);
    void start_story2_509(const std::string& chapter);
    void submit_story_danmaku_511(const std::string& chapter, const std::string& line, const std::string& words);
    void buy_ios_story2_515(const std::string& chapter);
    void completed_mission_600();
    void commit_mission_603(int id);
    void commit_extra_mission_605(int id, int type, int flag);
    void fetch_mystery_info_610(bool full);
    void start_mystery_611(const std::string& category);
    void commit_mystery_613(const std::string& category);
    void take_mystery_achv_615(const std::string& category, const std::string& id);
    void fetch_tryst_info_620();
    void take_tryst_task_621();
    void start_tryst_task_623();
    void receive_tryst_reward_625();
    void welfare_info_630();
    void take_welfare_item_reward_631(const std::string& id);
    void take_welfare_total_reward_633(const std::string& id);
    void achievement_info_640(bool full);
    void take_achievement_reward_641(int id);

    // Mail, the house and other players. A "paper" is a note.
    void all_mails_700();
    void response_mail_701(std::uint64_t id, MailAction action);
    void home_info_704(bool full);
    void change_house_705(const std::string& id);
    void commit_game_707(const std::string& game, int score);
    void social_info_800();
    void search_other_801(const std::string& nickname);
    void recommend_stranger_802();
    void send_message_803(const std::string& other, MessageKind kind);
    void all_messages_804();
    void response_message_805(std::uint64_t id, MessageAction action);
    void all_friends_806();
    void take_energy_807();
    void all_paper_808();
    void send_papar_809(const std::string& other, const std::string& contents);
    void delete_paper_811(std::uint64_t id);
    void friend_break_813(const std::string& other);
    void competition_info_820(bool full);
    void competition_search_opponent_821();
    void competition_bless_823();
    void competition_start_825();
    void competition_prepare_827();
    void before_send_shout_831();

    /// Polls the news every minute from now on, across a return to a login scene too; a game login starts it again.
    void start_check_news();
    void update_910();
    /// 0 none, 1 Wi-Fi, 2 mobile data; ours has no name.
    int obtain_net_env() const { return 3; }

    void post_data(int cid, const std::string& body);
    /// Requests sent and neither answered nor failed yet, leaving out the news poll's, which no screen waits for.
    int requests_out() const { return requests_out_; }
    std::string generate_sign(int cid, const std::string& body) const;
    /// Empty when the address or the session id is not fit for a URL.
    std::string obtain_login_url(const std::string& sid, int cid, const std::string& sign) const;
    std::string obtain_game_url(const std::string& sid, int cid, const std::string& sign) const;
    /// `cid` is the request's, when known: a reply that names another is not taken for its answer. `login_awaited`:
    /// the request is the account request that the login waits for.
    void requestFinished(const HttpResponse& response, bool waited = true, int cid = 0, bool login_awaited = true);
    void requestFailed(const HttpResponse& response, int cid = 0);

private:
    int requests_out_ = 0;
    /// The request being posted is the news poll's.
    bool polling_ = false;
    /// Account requests posted so far, and the number of the one whose answer the login waits for (0: none).
    int logins_sent_ = 0;
    int awaited_login_ = 0;
};

}  // namespace vardel
