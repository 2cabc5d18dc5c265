/*
 * Plays the HTTP server and checks the requests that the client sends, then how it reacts to
 * replies and to silence. A test calls a command on `net`, takes the resulting request with
 * serve(), and compares its address, signature and body, or the notifications and scene changes
 * that the reply led to. The constructor points the client at the account address; sign_in() adds
 * the session and the game address that the other commands use.
 */
#include "wire/WireFixture.h"

namespace vardel {
namespace {

namespace http = beast::http;
using Request = http::request<http::string_body>;

class Requests : public WireTest {
protected:
    Requests() { ConfigManager::Inst()->login_addr = address("http", "/account"); }

    /// Takes the next request and answers it.
    Request serve(const std::string& body = R"({"cid":1})", unsigned status = 200) {
        // Takes one connection for each request, so a test calls serve() as many times as requests
        // were sent.
        tcp::socket socket = accept();
        Request request;
        beast::flat_buffer buffer;
        // The read blocks until the whole request is there, and the client has to go on running
        // meanwhile to send it.
        meanwhile([&] { return http::read(socket, buffer, request); });
        http::response<http::string_body> response(http::status{status}, 11, body);
        // The connection ends with this reply, so the client's next request comes over a new one,
        // which the next accept() picks up.
        response.keep_alive(false);
        // Sets the length header from the body, so it has to follow the body and come before the
        // write.
        response.prepare_payload();
        http::write(socket, response);
        return request;
    }
};

TEST_F(Requests, AreSignedWithTheSessionOfTheMoment) {
    net->get_info_999();
    // Before signing in the session id is empty, but the parameter is still sent, and a request
    // without a body is signed as well.
    EXPECT_EQ(serve().target(), "/account?sid=&cid=999&sign=d41d8cd98f00b204e9800998ecf8427e");

    sign_in(address("http", "/game"));
    net->update_guide_905(3);
    const Request request = serve();
    EXPECT_EQ(request.method(), http::verb::post);
    EXPECT_EQ(request["Web-Scope"], "tolvek");
    // Keys are written in alphabetical order without spaces, and a line break follows. The
    // signature is compared as a fixed text, so a change in how the body is written may show up
    // there too.
    EXPECT_EQ(request.body(), "{\"extra\":1000,\"guide\":3}\n");
    EXPECT_EQ(request.target(), "/game?sid=S1&cid=905&sign=c0de19dfd646c7f37e3c3849474c688c");
}

TEST_F(Requests, EachCommandHasItsServerAndItsBody) {
    sign_in(address("http", "/game"));
    // Serves as many requests as there are numbers, in whatever order they arrive. Erasing each
    // number from the set proves that it came once and that no other command came instead.
    const auto sent = [&](std::initializer_list<int> cids, const std::string& body) {
        std::set<int> waiting = cids;
        while (!waiting.empty()) {
            const Request request = serve();
            const std::string target(request.target());
            // stoi stops at the first character that is not a digit: from "&cid=905&sign=" it
            // reads 905.
            const int cid = std::stoi(target.substr(target.find("&cid=") + 5));
            ASSERT_EQ(waiting.erase(cid), 1u) << target;
            // Four commands go to the account server even after signing in; the others go to the
            // game address.
            EXPECT_EQ(target.starts_with("/account?"), cid == 900 || cid == 901 || cid == 903 || cid == 999) << cid;
            // A command without data sends an empty body, with no line break either.
            EXPECT_EQ(request.body(), body.empty() ? "" : body + "\n") << cid;
        }
    };
    // Part 7 holds the accessories by slot; the save commands below take it out of the outfit.
    const Value outfit = Value::dict({{"2", 20001}, {"10", 100001}, {"7", Value::dict({{"11", 70001}})}});

    net->get_info_999();
    net->check_news_910();
    net->flash_sale_today_160();
    net->ranking_list_300();
    net->temp_signin_info_340();
    net->owned_clothes_400();
    net->completed_story_500();
    net->completed_story2_504();
    net->completed_mission_600();
    net->welfare_info_630();
    net->all_mails_700();
    net->social_info_800();
    net->recommend_stranger_802();
    net->all_messages_804();
    net->all_friends_806();
    net->all_paper_808();
    sent({999, 910, 160, 300, 340, 400, 500, 504, 600, 630, 700, 800, 802, 804, 806, 808}, "");
    // Each group from here on shares one body, which fixes three things: which commands carry
    // "extra", the key names, and whether a value is a number or a text.
    net->fast_login_900("u", 4);
    sent({900}, R"({"channel":4,"type":1,"uuid":"u","ver":"10804"})");
    net->account_login_901("a", "p");
    sent({901}, R"({"account":"a","password":"p"})");
    net->login_game_server_902();
    sent({902}, R"({"skey":"K1"})");
    net->account_regist_903("a", "p", 4);
    sent({903}, R"({"account":"a","channel":4,"password":"p"})");
    // The quotation mark must be escaped, while the Chinese characters are sent as they are.
    net->save_nickname_904("晴\"嵐");
    sent({904}, R"({"nickname":"晴\"嵐"})");
    net->reset_nickname_907("n");
    sent({907}, R"({"extra":1000,"nickname":"n"})");
    net->yijie_login_909();
    sent({909}, R"({"extra":1000})");
    net->all_products_100(4);
    sent({100}, R"({"channel_id":4})");
    net->buy_energy_101();
    net->exchange_coin_103();
    net->buy_monthly_card1_151();
    net->flash_sale_buying_161();
    net->take_income_203();
    net->perform_signin7_313();
    sent({101, 103, 151, 161, 203, 313}, R"({"id":1000})");
    net->verify_order_android_105("o", "p");
    net->verify_order_iOS_107("o", "p");
    sent({105, 107}, R"({"extra":1000,"order_id":"o","product_id":"p"})");
    net->buy_fee_story_109("c", "o");
    net->buy_fee_story2_111("c", "o");
    sent({109, 111}, R"({"extra":1000,"id":"c","order_id":"o"})");
    net->verify_order_iOS_133("o", "p", "r");
    sent({133}, R"({"extra":1000,"order_id":"o","product_id":"p","receipt":"r"})");
    net->verify_iOS_card2_buy_155("o", "r");
    sent({155}, R"({"extra":1000,"order_id":"o","receipt":"r"})");
    // The first monthly card's daily reward takes no argument and sends id 2; the second card's
    // sends id 3.
    net->take_monthly_card1_daily_reward_153();
    net->commit_mission_603(2);
    net->take_achievement_reward_641(2);
    sent({153, 603, 641}, R"({"extra":1000,"id":2})");
    net->take_monthly_card2_daily_reward_157();
    sent({157}, R"({"extra":1000,"id":3})");
    // An id of 0 is written out, not left away as if it were absent.
    net->monthly_purchase_immediately_173();
    sent({173}, R"({"extra":1000,"id":0})");
    net->collect_coin_201();
    sent({201}, R"({"extra":1000,"id":1000})");
    net->take_energy_reward_301();
    sent({301}, R"({"extra":1000,"id":15})");
    net->buchang_story2_113("x");
    net->diam_purchase_immediately_171("x");
    net->take_company_reward_205("x");
    net->perform_signin7_303("x");
    net->take_purchase_achievement_305("x");
    net->exchange_clothes_311("x");
    net->perform_temp_signin_341("x");
    net->buy_story2_505("x");
    net->start_story2_509("x");
    net->buy_ios_story2_515("x");
    net->take_welfare_item_reward_631("x");
    net->take_welfare_total_reward_633("x");
    net->change_house_705("x");
    sent({113, 171, 205, 303, 305, 311, 341, 505, 509, 515, 631, 633, 705}, R"({"extra":1000,"id":"x"})");
    net->coffers_info_200(true);
    net->signin7_info_302(true);
    net->purchase_achievement_info_304(true);
    net->gashapon_info_306(true);
    net->signin7_info_312(true);
    net->home_info_704(true);
    sent({200, 302, 304, 306, 312, 704}, R"({"full":true})");
    // These three differ from the group above in carrying "extra" beside "full".
    net->fetch_mystery_info_610(false);
    net->achievement_info_640(false);
    net->competition_info_820(false);
    sent({610, 640, 820}, R"({"extra":1000,"full":false})");
    net->single_lottery_307();
    net->multiply_lottery_309();
    net->daily_share_321();
    net->commit_daily_signin_323();
    net->commit_identity_325();
    net->competition_search_opponent_821();
    net->competition_bless_823();
    net->competition_start_825();
    net->competition_prepare_827();
    net->before_send_shout_831();
    sent({307, 309, 321, 323, 325, 821, 823, 825, 827, 831}, R"({"extra":1000,"id":1})");
    // Age and phone go out as texts, which keeps the leading zero of "09"; sex goes out as a
    // number.
    net->commit_identity_327("n", 1, "20", "09");
    sent({327}, R"({"age":"20","extra":1000,"name":"n","phone":"09","sex":1})");
    net->take_gift_333(0, "c");
    sent({333}, R"({"channel":0,"code":"c","extra":1000})");
    net->new_save_dressed_403(outfit);
    net->save_competition_dress_405(outfit);
    // The outfit is split: part 7 becomes "ornaments" and the rest "ondress". Keys are texts and
    // sorted as such, so "10" stands before "2".
    sent({403, 405}, R"({"ondress":{"10":100001,"2":20001},"ornaments":{"11":70001}})");
    // An empty outfit is sent as the JSON word null, not as an empty object or an empty body.
    net->save_dressed_401({});
    sent({401}, "null");
    net->start_story_501("c");
    sent({501}, R"({"id":"c"})");
    net->commit_story_503("c", "f");
    sent({503}, R"({"flag":"f","id":"c"})");
    net->commit_story2_507("c", "f");
    sent({507}, R"({"extra":1000,"flag":"f","id":"c"})");
    net->submit_story_danmaku_511("c", "l", "w");
    sent({511}, R"({"extra":1000,"id":"c","line":"l","words":"w"})");
    net->commit_extra_mission_605(1, 2, 3);
    sent({605}, R"({"extra":1000,"flag":3,"id":1,"type":2})");
    net->start_mystery_611("c");
    net->commit_mystery_613("c");
    sent({611, 613}, R"({"category":"c","extra":1000})");
    net->take_mystery_achv_615("c", "x");
    sent({615}, R"({"category":"c","extra":1000,"id":"x"})");
    // The id is the text "1" here, where the lottery and competition commands send the number 1.
    net->fetch_tryst_info_620();
    net->take_tryst_task_621();
    net->start_tryst_task_623();
    net->receive_tryst_reward_625();
    sent({620, 621, 623, 625}, R"({"extra":1000,"id":"1"})");
    // 9300000000000000001 is above the largest signed 64-bit number, 9223372036854775807, and a
    // double would round it. The id must stay an unsigned integer all the way into the body.
    net->response_mail_701(9300000000000000001u, MailAction::Take);
    net->response_message_805(9300000000000000001u, MessageAction::Agree);
    sent({701, 805}, R"({"id":9300000000000000001,"oper":1})");
    net->commit_game_707("2", 35);
    sent({707}, R"({"extra":1000,"id":"2","score":35})");
    net->search_other_801("o");
    net->friend_break_813("o");
    sent({801, 813}, R"({"other":"o"})");
    net->send_message_803("o", MessageKind::EnergyGift);
    sent({803}, R"({"other":"o","type":2})");
    net->take_energy_807();
    sent({807}, R"({"param":1})");
    net->send_papar_809("o", "t");
    sent({809}, R"({"contents":"t","other":"o"})");
    net->delete_paper_811(9300000000000000001u);
    sent({811}, R"({"id":9300000000000000001})");
}

TEST_F(Requests, EndAsTheirReplySays) {
    // Each case gives a reply's body, its status and what must follow. An empty body with status
    // 500 leads to the account login, and a body that cannot be read as text ends like a request
    // that was given up.
    const std::tuple<const char*, unsigned, Texts> cases[] = {
        {R"({"code":0,"cid":999})", 200, {"HTTP_FINISHED_999"}},
        // A success that names another command is applied as that one, and the wait of the request sent ends.
        {R"({"code":0,"cid":101})", 200, {"HTTP_FINISHED_101", "end wait"}},
        // Leaving for a login scene ends the wait first, so that the overlay does not follow her there.
        {R"({"code":11000})", 200, {"end wait", "aggregator login"}},
        {"", 500, {"end wait", "account login"}},
        {"\xff\xfe{", 200, kGaveUp},
    };
    // Both notifications are watched, because the second case answers command 999 with a reply
    // that names 101.
    watch(reply_name(101));
    watch(reply_name(999));
    for (const auto& [body, status, expected] : cases) {
        net->get_info_999();
        serve(body, status);
        EXPECT_EQ(outcome(), expected) << body;
    }
}

TEST_F(Requests, GiveUpOnASilentServerAndOnAnAbsentOne) {
    // Passes each request on to the real client with a shorter timeout, so the test need not wait
    // a minute. std::exchange hands back the old value, which also checks that 60 seconds was
    // asked for.
    struct Impatient : Http {
        void post(HttpRequest request, std::function<void(const HttpResponse&)> done) override {
            EXPECT_EQ(std::exchange(request.timeout_seconds, 0.2f), 60);
            real->post(std::move(request), std::move(done));
        }
        // Picks up the current client while this object is being built, before the assignment
        // below replaces it. Read any later, it would find the wrapper itself.
        std::shared_ptr<Http> real = host().http;
    };
    host().http = std::make_shared<Impatient>();
    // No serve() follows, so the request gets no answer and the shortened timeout ends it.
    net->get_info_999();
    EXPECT_EQ(outcome(), kGaveUp);

    // With the port closed there is nothing to connect to, and the outcome must be the same as for
    // a timeout.
    port.close();
    net->get_info_999();
    EXPECT_EQ(outcome(), kGaveUp);
}

}  // namespace
}  // namespace vardel
