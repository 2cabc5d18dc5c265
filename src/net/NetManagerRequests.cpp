// The body of every command.
#include <fmt/core.h>

#include <cstdint>
#include <optional>

#include "core/Json.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "data/Outfit.h"
#include "net/NetManager.h"

namespace vardel {
namespace {

constexpr auto kClientVersion = "10804";

int now() {
    return DataManager::Inst()->cur_timestamp();
}

std::string body(std::initializer_list<Value::Entry> members) {
    return write_json(Value::dict(members));
}

/// The id of a mail, a message or a note goes out as the unsigned number it is, which Value cannot hold; "id" sorts
/// before "oper".
std::string id_body(std::uint64_t id, std::optional<int> oper = {}) {
    return oper ? fmt::format("{{\"id\":{},\"oper\":{}}}\n", id, *oper) : fmt::format("{{\"id\":{}}}\n", id);
}

/// With the time as "extra".
std::string stamped(std::initializer_list<Value::Entry> members) {
    Value object = Value::dict(members);
    object.set("extra", now());
    return write_json(object);
}

/// Either member is there only when it holds something; with neither, the body is null.
std::string outfit_body(const OutfitDictionary& worn) {
    Value object;
    for (const auto& [part, id] : worn.entries()) {
        if (part != Key(outfit::kAccessoryPart).text) object.edit("ondress").set(part, id.as_int());
    }
    for (const auto& [slot, id] : worn[outfit::kAccessoryPart].entries())
        object.edit("ornaments").set(slot, id.as_int());
    return write_json(object);
}

}  // namespace

// Logging in and the session.

void NetManager::get_info_999() {
    post_data(999, "");
}

void NetManager::fast_login_900(const std::string& uuid, int channel) {
    post_data(900, body({{"channel", channel}, {"type", 1}, {"uuid", uuid}, {"ver", kClientVersion}}));
}

void NetManager::account_login_901(const std::string& account, const std::string& password) {
    post_data(901, body({{"account", account}, {"password", password}}));
}

void NetManager::login_game_server_902() {
    post_data(902, body({{"skey", DataManager::Inst()->getLogin()->obtain_skey()}}));
}

void NetManager::account_regist_903(const std::string& account, const std::string& password, int channel) {
    post_data(903, body({{"account", account}, {"channel", channel}, {"password", password}}));
}

void NetManager::save_nickname_904(const std::string& nickname) {
    post_data(904, body({{"nickname", nickname}}));
}

void NetManager::update_guide_905(int guide) {
    post_data(905, stamped({{"guide", guide}}));
}

void NetManager::reset_nickname_907(const std::string& nickname) {
    post_data(907, stamped({{"nickname", nickname}}));
}

void NetManager::yijie_login_909() {
    post_data(909, stamped({}));
}

void NetManager::check_news_910() {
    post_data(910, "");
}

// The shop.

void NetManager::all_products_100(int channel) {
    post_data(100, body({{"channel_id", channel}}));
}

void NetManager::buy_energy_101() {
    post_data(101, body({{"id", now()}}));
}

void NetManager::exchange_coin_103() {
    post_data(103, body({{"id", now()}}));
}

void NetManager::verify_order_android_105(const std::string& order_id, const std::string& product_id) {
    post_data(105, stamped({{"order_id", order_id}, {"product_id", product_id}}));
}

void NetManager::verify_order_iOS_107(const std::string& order_id, const std::string& product_id) {
    post_data(107, stamped({{"order_id", order_id}, {"product_id", product_id}}));
}

void NetManager::buy_fee_story_109(const std::string& chapter, const std::string& order_id) {
    post_data(109, stamped({{"id", chapter}, {"order_id", order_id}}));
}

void NetManager::buy_fee_story2_111(const std::string& chapter, const std::string& order_id) {
    post_data(111, stamped({{"id", chapter}, {"order_id", order_id}}));
}

void NetManager::buchang_story2_113(const std::string& chapter) {
    post_data(113, stamped({{"id", chapter}}));
}

void NetManager::verify_order_iOS_133(const std::string& order_id, const std::string& product_id,
                                      const std::string& receipt) {
    post_data(133, stamped({{"order_id", order_id}, {"product_id", product_id}, {"receipt", receipt}}));
}

void NetManager::buy_monthly_card1_151() {
    post_data(151, body({{"id", now()}}));
}

void NetManager::take_monthly_card1_daily_reward_153() {
    post_data(153, stamped({{"id", 2}}));
}

void NetManager::verify_iOS_card2_buy_155(const std::string& order_id, const std::string& receipt) {
    post_data(155, stamped({{"order_id", order_id}, {"receipt", receipt}}));
}

void NetManager::take_monthly_card2_daily_reward_157() {
    post_data(157, stamped({{"id", 3}}));
}

void NetManager::flash_sale_today_160() {
    post_data(160, "");
}

void NetManager::flash_sale_buying_161() {
    post_data(161, body({{"id", now()}}));
}

void NetManager::diam_purchase_immediately_171(const std::string& product_id) {
    post_data(171, stamped({{"id", product_id}}));
}

void NetManager::monthly_purchase_immediately_173() {
    post_data(173, stamped({{"id", 0}}));
}

// The company, rewards and clothes.

void NetManager::coffers_info_200(bool full) {
    post_data(200, body({{"full", full}}));
}

void NetManager::collect_coin_201() {
    post_data(201, stamped({{"id", now()}}));
}

void NetManager::take_income_203() {
    post_data(203, body({{"id", now()}}));
}

void NetManager::take_company_reward_205(const std::string& id) {
    post_data(205, stamped({{"id", id}}));
}

void NetManager::ranking_list_300() {
    post_data(300, "");
}

void NetManager::take_energy_reward_301() {
    post_data(301, stamped({{"id", 15}}));
}

void NetManager::signin7_info_302(bool full) {
    post_data(302, body({{"full", full}}));
}

void NetManager::perform_signin7_303(const std::string& day) {
    post_data(303, stamped({{"id", day}}));
}

void NetManager::purchase_achievement_info_304(bool full) {
    post_data(304, body({{"full", full}}));
}

void NetManager::take_purchase_achievement_305(const std::string& id) {
    post_data(305, stamped({{"id", id}}));
}

void NetManager::gashapon_info_306(bool full) {
    post_data(306, body({{"full", full}}));
}

void NetManager::single_lottery_307() {
    post_data(307, stamped({{"id", 1}}));
}

void NetManager::multiply_lottery_309() {
    post_data(309, stamped({{"id", 1}}));
}

void NetManager::exchange_clothes_311(const std::string& id) {
    post_data(311, stamped({{"id", id}}));
}

void NetManager::signin7_info_312(bool full) {
    post_data(312, body({{"full", full}}));
}

void NetManager::perform_signin7_313() {
    post_data(313, body({{"id", now()}}));
}

void NetManager::daily_share_321() {
    post_data(321, stamped({{"id", 1}}));
}

void NetManager::commit_daily_signin_323() {
    post_data(323, stamped({{"id", 1}}));
}

void NetManager::commit_identity_325() {
    post_data(325, stamped({{"id", 1}}));
}

void NetManager::commit_identity_327(const std::string& name, int sex, const std::string& age,
                                     const std::string& phone) {
    post_data(327, stamped({{"age", age}, {"name", name}, {"phone", phone}, {"sex", sex}}));
}

void NetManager::take_gift_333(int channel, const std::string& code) {
    post_data(333, stamped({{"channel", channel}, {"code", code}}));
}

void NetManager::commit_referral_335(const std::string& code) {
    post_data(335, stamped({{"code", code}}));
}

void NetManager::temp_signin_info_340() {
    post_data(340, "");
}

void NetManager::perform_temp_signin_341(const std::string& day) {
    post_data(341, stamped({{"id", day}}));
}

void NetManager::owned_clothes_400() {
    post_data(400, "");
}

void NetManager::save_dressed_401(const Value& outfit) {
    post_data(401, outfit_body(outfit));
}

void NetManager::new_save_dressed_403(const Value& outfit) {
    post_data(403, outfit_body(outfit));
}

void NetManager::save_competition_dress_405(const Value& outfit) {
    post_data(405, outfit_body(outfit));
}

// Stories, tasks and events.

void NetManager::completed_story_500() {
    post_data(500, "");
}

void NetManager::start_story_501(const std::string& chapter) {
    post_data(501, body({{"id", chapter}}));
}

void NetManager::commit_story_503(const std::string& chapter, const std::string& flag) {
    post_data(503, body({{"flag", flag}, {"id", chapter}}));
}

void NetManager::completed_story2_504() {
    post_data(504, "");
}

void NetManager::buy_story2_505(const std::string& chapter) {
    post_data(505, stamped({{"id", chapter}}));
}

void NetManager::commit_story2_507(const std::string& chapter, const std::string& flag) {
    post_data(507, stamped({{"flag", flag}, {"id", chapter}}));
}

void NetManager::start_story2_509(const std::string& chapter) {
    post_data(509, stamped({{"id", chapter}}));
}

void NetManager::submit_story_danmaku_511(const std::string& chapter, const std::string& line,
                                          const std::string& words) {
    post_data(511, stamped({{"id", chapter}, {"line", line}, {"words", words}}));
}

void NetManager::buy_ios_story2_515(const std::string& chapter) {
    post_data(515, stamped({{"id", chapter}}));
}

void NetManager::completed_mission_600() {
    post_data(600, "");
}

void NetManager::commit_mission_603(int id) {
    post_data(603, stamped({{"id", id}}));
}

void NetManager::commit_extra_mission_605(int id, int type, int flag) {
    post_data(605, stamped({{"flag", flag}, {"id", id}, {"type", type}}));
}

void NetManager::fetch_mystery_info_610(bool full) {
    post_data(610, stamped({{"full", full}}));
}

void NetManager::start_mystery_611(const std::string& category) {
    post_data(611, stamped({{"category", category}}));
}

void NetManager::commit_mystery_613(const std::string& category) {
    post_data(613, stamped({{"category", category}}));
}

void NetManager::take_mystery_achv_615(const std::string& category, const std::string& id) {
    post_data(615, stamped({{"category", category}, {"id", id}}));
}

void NetManager::fetch_tryst_info_620() {
    post_data(620, stamped({{"id", "1"}}));
}

void NetManager::take_tryst_task_621() {
    post_data(621, stamped({{"id", "1"}}));
}

void NetManager::start_tryst_task_623() {
    post_data(623, stamped({{"id", "1"}}));
}

void NetManager::receive_tryst_reward_625() {
    post_data(625, stamped({{"id", "1"}}));
}

void NetManager::welfare_info_630() {
    post_data(630, "");
}

void NetManager::take_welfare_item_reward_631(const std::string& id) {
    post_data(631, stamped({{"id", id}}));
}

void NetManager::take_welfare_total_reward_633(const std::string& id) {
    post_data(633, stamped({{"id", id}}));
}

void NetManager::achievement_info_640(bool full) {
    post_data(640, stamped({{"full", full}}));
}

void NetManager::take_achievement_reward_641(int id) {
    post_data(641, stamped({{"id", id}}));
}

// Mail, the house and other players.

void NetManager::all_mails_700() {
    post_data(700, "");
}

void NetManager::response_mail_701(std::uint64_t id, MailAction action) {
    post_data(701, id_body(id, static_cast<int>(action)));
}

void NetManager::home_info_704(bool full) {
    post_data(704, body({{"full", full}}));
}

void NetManager::change_house_705(const std::string& id) {
    post_data(705, stamped({{"id", id}}));
}

void NetManager::commit_game_707(const std::string& game, int score) {
    post_data(707, stamped({{"id", game}, {"score", score}}));
}

void NetManager::social_info_800() {
    post_data(800, "");
}

void NetManager::search_other_801(const std::string& nickname) {
    post_data(801, body({{"other", nickname}}));
}

void NetManager::recommend_stranger_802() {
    post_data(802, "");
}

void NetManager::send_message_803(const std::string& other, MessageKind kind) {
    post_data(803, body({{"other", other}, {"type", static_cast<int>(kind)}}));
}

void NetManager::all_messages_804() {
    post_data(804, "");
}

void NetManager::response_message_805(std::uint64_t id, MessageAction action) {
    post_data(805, id_body(id, static_cast<int>(action)));
}

void NetManager::all_friends_806() {
    post_data(806, "");
}

void NetManager::take_energy_807() {
    post_data(807, body({{"param", 1}}));
}

void NetManager::all_paper_808() {
    post_data(808, "");
}

void NetManager::send_papar_809(const std::string& other, const std::string& contents) {
    post_data(809, body({{"contents", contents}, {"other", other}}));
}

void NetManager::delete_paper_811(std::uint64_t id) {
    post_data(811, id_body(id));
}

void NetManager::friend_break_813(const std::string& other) {
    post_data(813, body({{"other", other}}));
}

void NetManager::competition_info_820(bool full) {
    post_data(820, stamped({{"full", full}}));
}

void NetManager::competition_search_opponent_821() {
    post_data(821, stamped({{"id", 1}}));
}

void NetManager::competition_bless_823() {
    post_data(823, stamped({{"id", 1}}));
}

void NetManager::competition_start_825() {
    post_data(825, stamped({{"id", 1}}));
}

void NetManager::competition_prepare_827() {
    post_data(827, stamped({{"id", 1}}));
}

void NetManager::before_send_shout_831() {
    post_data(831, stamped({{"id", 1}}));
}

}  // namespace vardel
