/*
 * Sends hand-written replies through the dispatcher and checks what follows: the events noted, the
 * payload posted and the records in the store. Most tests watch a reply's name, send a body and
 * compare what happened since the last comparison. The store lives as long as the test, so later
 * replies in a test meet what earlier ones left, and their order matters. Where requests count as
 * well as replies, the test swaps in its own Http that holds or notes them.
 */
#include <algorithm>

#include "data/NoticeManager.h"
#include "engine/Random.h"
#include "net/NetFixture.h"

namespace vardel {
namespace {

using Replies = NetTest;

TEST_F(Replies, EachFailureEndsTheWaitInItsOwnWay) {
    // Each row gives the status, the body, the expected events and the automatic login left
    // behind, where -1 means untouched. A bad status outweighs a code of 0 in the body. The code
    // must be a number that fits: 4294967296 is 2^32, which would pass for success if cut to 32
    // bits. A missing code does count as success.
    const std::tuple<int, const char*, Texts, int> cases[] = {
        {200, R"({"code":5,"cid":101,"content":"no"})", {"end wait", "toast no"}, -1},
        {200, R"({"code":5,"cid":901,"content":"!"})", {"end wait", "toast !", "end wait", "account login!"}, 0},
        {200, R"({"code":11000,"cid":101})", {"end wait", "aggregator login"}, 1},
        {500, R"({"code":0,"cid":101})", {"end wait", "account login"}, 0},
        // The content is read as text: absent is empty, a number its digits, a flag true or false.
        {200, R"({"code":5,"cid":101})", {"end wait", "toast "}, -1},
        {200, R"({"code":5,"cid":101,"content":null})", {"end wait", "toast "}, -1},
        {200, R"({"code":5,"cid":101,"content":42})", {"end wait", "toast 42"}, -1},
        {200, R"({"code":5,"cid":101,"content":-7.5})", {"end wait", "toast -7.5"}, -1},
        {200, R"({"code":5,"cid":101,"content":true})", {"end wait", "toast true"}, -1},
        {200, R"({"code":5,"cid":901,"content":3})", {"end wait", "toast 3", "end wait", "account login3"}, 0},
        {200, R"({"code":5,"cid":101,"content":[]})", kGaveUp, -1},
        {200, R"({"code":5,"cid":101,"content":{"text":"no"}})", kGaveUp, -1},
        {200, R"({"code":"5","cid":101})", kGaveUp, -1},
        {200, R"({"code":4294967296,"cid":101})", kGaveUp, -1},
        {200, "<html>", kGaveUp, -1},
        {200, "[]", kGaveUp, -1},
        {200, "null", kGaveUp, -1},
        {200, R"({"cid":101})", {"HTTP_FINISHED_101"}, -1},
    };
    watch(reply_name(101));
    for (const auto& [status, body, outcome, auto_login] : cases) {
        // Set back for each row, so that a value left by the row before cannot pass for this
        // one's.
        store->setAutoLogin(-1);
        ReplyDispatcher::http_response_handle(status, body);
        EXPECT_EQ(happened(), outcome) << body;
        EXPECT_EQ(store->getAutoLogin(), auto_login) << body;
    }
}

// The last two arguments say whether a wait is showing and which command was asked, here 101. A
// success under another number is announced under that number, and then 101 is given up. A refusal
// gives up the number it names instead. A missing number reads as 0, and without a wait nothing is
// added.
TEST_F(Replies, ASuccessThatNamesAnotherCommandIsAppliedAsThatOneAndEndsTheWaitWithoutAToast) {
    constexpr auto kGivenUp = "REQUEST_GAVE_UP 101";
    const std::tuple<const char*, bool, Texts> cases[] = {
        {R"({"code":0,"cid":0,"content":{}})", true, {"HTTP_FINISHED_0", "end wait", kGivenUp}},
        {R"({"code":0,"cid":102,"content":{}})", true, {"HTTP_FINISHED_102", "end wait", kGivenUp}},
        {R"({"code":0,"content":{}})", true, {"HTTP_FINISHED_0", "end wait", kGivenUp}},
        {R"({"code":5,"cid":102,"content":"no"})", true, {"end wait", "toast no", "REQUEST_GAVE_UP 102"}},
        {R"({"code":0,"cid":102,"content":{}})", false, {"HTTP_FINISHED_102"}},
        {R"({"code":0,"cid":101,"content":{}})", true, {"HTTP_FINISHED_101"}},
    };
    for (int cid : {0, 101, 102}) watch(reply_name(cid));
    watcher.observe(notify::kRequestGaveUp,
                    [this](const Value& cid) { events.push_back(fmt::format("REQUEST_GAVE_UP {}", cid.as_int())); });
    for (const auto& [body, waited, outcome] : cases) {
        ReplyDispatcher::http_response_handle(200, body, waited, 101);
        EXPECT_EQ(happened(), outcome) << body;
    }
}

// With no wait of its own, the poll must not end one that belongs to another request, so no row
// holds "end wait". Refusals still show their toast, while unreadable or unusable replies pass in
// silence.
TEST_F(Replies, OfTheNewsPollNoneEndsAnotherWait) {
    const std::pair<const char*, Texts> cases[] = {
        {R"({"code":5,"cid":910,"content":"忙碌"})", {"toast 忙碌"}},
        {R"({"code":5,"cid":605,"content":"忙碌"})", {"toast 忙碌"}},
        {R"({"code":0,"cid":902,"content":{}})", {}},
        {R"({"code":0,"cid":900,"content":{"sid":"a&cid=1"}})", {}},
        {R"({"code":0,"cid":910,"content":{}})", {"HTTP_FINISHED_910"}},
        {"<html>", {}},
        {R"({"code":"5","cid":910})", {}},
    };
    watch(reply_name(910));
    for (const char* name : {notify::kRequestGaveUp, notify::kRequestRefused}) watch(name);
    for (const auto& [body, outcome] : cases) {
        ReplyDispatcher::http_response_handle(200, body, false, 910);
        EXPECT_EQ(happened(), outcome) << body;
    }
}

TEST_F(Replies, OnlyTheAnswerToTheNewestAccountRequestOpensASession) {
    // Keeps the callback of each request instead of answering, so the test can answer late and out
    // of order.
    struct HeldRequests : Http {
        void post(HttpRequest, std::function<void(const HttpResponse&)> done) override {
            answers.push_back(std::move(done));
        }
        std::vector<std::function<void(const HttpResponse&)>> answers;
    };
    const auto http = std::make_shared<HeldRequests>();
    host().http = http;
    ConfigManager::Inst()->login_addr = "http://account/a";
    // The answer to the request posted `nth`, from 0.
    const auto answer = [&](std::size_t nth, int cid, std::string_view content) {
        // Asking for a request that was never posted throws here, which catches a miscount in the
        // numbers used below.
        http->answers.at(nth)(
            {.status = 200, .body = fmt::format(R"({{"code":0,"cid":{},"content":{}}})", cid, content)});
    };
    const auto session = [&] { return store->getLogin()->obtain_sid() + " " + store->getLogin()->obtain_game_addr(); };
    const auto opened = [](std::string_view sid) {
        return fmt::format(R"({{"sid": "{}", "skey": "K", "addr": "http://game/{}"}})", sid, sid);
    };
    for (int cid : {900, 901}) watch(reply_name(cid));

    net->account_login_901("a", "p");
    answer(0, 901, opened("S1"));
    EXPECT_EQ(happened(), Texts{reply_name(901)});
    EXPECT_EQ(session(), "S1 http://game/S1");

    // The first answer comes after the second: it belongs to no login any more.
    net->account_login_901("a", "p");
    net->fast_login_900("d", 1);
    // Request 2 is answered before request 1. Had the late answer been applied, it would have
    // announced 901 a second time or changed the session.
    answer(2, 900, opened("S2"));
    answer(1, 901, "{}");
    EXPECT_EQ(happened(), Texts{reply_name(900)});
    EXPECT_EQ(session(), "S2 http://game/S2");

    // Nor does the answer to a game request, or to the news poll, that names an account command.
    net->owned_clothes_400();
    answer(3, 901, "{}");
    net->update_910();
    answer(4, 900, "{}");
    // The one "end wait" is the game request's, as the news poll has no wait to end. Neither reply
    // is announced as a login, although both name a login command.
    EXPECT_EQ(happened(), Texts{"end wait"});
    EXPECT_EQ(session(), "S2 http://game/S2");

    // Nor does an older one's failure, bad status, refusal or expiry end the newer one's wait or leave its session.
    for (int older = 0; older < 4; ++older) net->account_login_901("a", "p");
    net->fast_login_900("d", 1);
    http->answers.at(5)({.error = "dropped"});
    http->answers.at(6)({.status = 500});
    http->answers.at(7)({.status = 200, .body = R"({"code":5,"cid":901,"content":"no"})"});
    http->answers.at(8)({.status = 200, .body = R"({"code":11000,"cid":901})"});
    EXPECT_EQ(happened(), Texts{});
    answer(9, 900, opened("S3"));
    EXPECT_EQ(happened(), Texts{reply_name(900)});
    EXPECT_EQ(session(), "S3 http://game/S3");
}

TEST_F(Replies, AGameLoginWithoutTheProfileFailsAndWithoutThePlayerKeepsHers) {
    watch(reply_name(902));
    // What each of these lacks is a usable "show": having a player is not enough, and null counts
    // as missing.
    for (const char* content : {"-1", "{}", R"({"player": {}})", R"({"player": {}, "show": null})"}) {
        reply(902, content);
        EXPECT_EQ(happened(), kGaveUp) << content;
    }
    reply(902, R"({"player": {"coin": 7}, "show": {"nickname": "小薇"}})");
    EXPECT_EQ(happened(), Texts{reply_name(902)});
    // Every step runs, the player's with nothing, which leaves her record as it was.
    reply(902, R"({"show": {"nickname": "小華"}, "notif": "早安"})");
    EXPECT_EQ(happened(), Texts{reply_name(902)});
    EXPECT_EQ(store->getShow()->nickname(), "小華");
    EXPECT_EQ(store->getPlayer()->coin, 7);
    EXPECT_EQ(store->getNotif(), "早安");
}

TEST_F(Replies, ASessionThatWouldBendTheUrlIsRefusedAndOneWithoutAnAddressGoesNowhere) {
    sign_in("https://game/a");
    watch(reply_name(900));
    // An ampersand would add a parameter to the game's URL, and a line break would split it. The
    // refusal leaves the earlier session in place, as the URL checked after the loop shows.
    for (const char* content : {R"({"sid": "a&cid=1"})", R"({"sid": "a\r\nb"})"}) {
        reply(900, content);
        EXPECT_EQ(happened(), kGaveUp) << content;
    }
    EXPECT_EQ(net->obtain_game_url(store->getLogin()->obtain_sid(), 7, "x"), "https://game/a?sid=S1&cid=7&sign=x");

    // The session is taken as it came; a game request then has no URL, and the next login brings an address again.
    for (const char* content :
         {R"({"sid": "S1", "addr": "file:///etc/passwd"})", R"({"sid": "S1", "addr": "http://game/a#"})",
          R"({"sid": "S1", "addr": []})", R"({"sid": "S1"})"}) {
        // The address is refused for its scheme, for a "#", which would turn the appended query
        // into a fragment, for not being text, or for being absent. The login still succeeds, and
        // the old address is not used in its place.
        reply(900, content);
        EXPECT_EQ(happened(), Texts{reply_name(900)}) << content;
        EXPECT_EQ(net->obtain_game_url(store->getLogin()->obtain_sid(), 7, "x"), "") << content;
    }
    sign_in("https://game/b");
    EXPECT_EQ(net->obtain_game_url(store->getLogin()->obtain_sid(), 7, "x"), "https://game/b?sid=S1&cid=7&sign=x");
}

// Tries all numbers from 0 to 999, so a command missing from the lists is checked as well: it must
// leave the player, the countdown and the badges alone. Commands in "timed" apply the player and
// the countdown, those in "untimed" the player only.
TEST_F(Replies, OnlySomeRestartTheCountdownOrRefreshTheBadges) {
    const std::vector<int> timed = {101, 103, 105, 107, 133, 151, 153, 157, 161, 171, 173, 203, 205,
                                    301, 303, 307, 309, 313, 341, 401, 403, 405, 501, 503, 505, 509,
                                    515, 601, 603, 605, 611, 613, 621, 701, 807, 902, 905, 907};
    const std::vector<int> untimed = {321, 323, 325, 327, 333, 335, 615, 625, 631, 633, 641, 705, 821, 823, 825, 831};
    const std::vector<int> badges = {301, 303, 313, 321, 323, 341, 700, 804, 808, 905, 907, 910};
    watch(notify::kUpdateNewsStatus);
    for (int cid = 0; cid < 1000; ++cid) {
        SCOPED_TRACE(cid);
        const auto among = [&](const std::vector<int>& cids) { return std::ranges::count(cids, cid) > 0; };
        // Cleared before each command, so that a change can only come from its own reply.
        store->getPlayer()->coin = 0;
        store->setTiliMinute(0);
        watch(reply_name(cid));
        // The content carries a session and a profile too, so that the login commands succeed like
        // the rest. The 130 seconds left come out as 2 whole minutes.
        reply(cid, R"({"player": {"coin": 7, "left": 130}, "show": {}, "sid": "S1", "addr": "http://game/a"})");
        EXPECT_EQ(store->getPlayer()->coin == 7, among(timed) || among(untimed));
        EXPECT_EQ(store->getTiliMinute() == 2, among(timed));
        EXPECT_EQ(happened(), (among(badges) ? Texts{"UPDATE_NEWS_STATUS", reply_name(cid)} : Texts{reply_name(cid)}));
    }
    // Command 313 is a timed one, but without a player in the reply it has no countdown to
    // restart.
    store->setTiliMinute(0);
    reply(313, "{}");
    EXPECT_EQ(store->getTiliMinute(), 0);
}

TEST_F(Replies, CarryTheirPayloads) {
    // Rewards that are not an object become null, and "id" goes before "category". Command 701
    // keeps an id beyond 32 bits, while the deadline of 160 is cut to them: 4294967297 is 2^32 + 1
    // and gives 1. Absent or unreadable numbers give 0. The last row must follow the one before
    // it, since a null content posts the record already held.
    const std::tuple<int, const char*, const char*> cases[] = {
        {151, "{}", "null"},
        {151, R"({"rewards": 3})", "null"},
        {151, R"({"rewards": {"diam": 3}})", R"({"diam":3})"},
        {301, R"({"reward": 30})", "30"},
        {309, R"({"result": [{"num": 1}]})", R"([{"num":1}])"},
        {503, R"({"extra": {"pass_reward": 5}})", R"({"pass_reward":5})"},
        {615, R"({"id": "a", "category": "b"})", R"("a")"},
        {615, R"({"category": "b"})", R"("b")"},
        {701, R"({"info": {"id": 5000000001}})", R"({"id":5000000001})"},
        {801, R"({"other": "S2"})", R"("S2")"},
        {999, R"({"a": 1})", R"({"a":1})"},
        {160, R"({"id": 4, "deadline": 4294967297, "discount": 0.5, "clothes": [20001, "x"]})",
         R"({"clothes":[20001,0],"deadline":1,"discount":0.5,"id":4,"now_price":0,"old_price":0,"phase":0,"type":0})"},
        {160, "null",
         R"({"clothes":[20001,0],"deadline":1,"discount":0.5,"id":4,"now_price":0,"old_price":0,"phase":0,"type":0})"},
    };
    for (const auto& [cid, content, expected] : cases) {
        watch(reply_name(cid));
        // A reply that posts nothing would otherwise pass with the payload of the row before.
        payload = "unposted";
        reply(cid, content);
        EXPECT_EQ(write_json(payload), expected + std::string("\n")) << cid;
    }
}

// The two long ids are above 2^63, so a signed number cannot hold them, and a double, with steps
// of 2048 at that size, could not tell them apart. Only the exact match may go.
TEST_F(Replies, TheDeletedNoteIsFoundByItsWholeUnsignedId) {
    reply(808, R"({"paper": [{"id": 9300000000000000001}, {"id": 9300000000000000002}, {"id": 1}]})");
    reply(811, R"({"id": 9300000000000000001})");
    std::vector<std::uint64_t> left;
    for (const PaperItem& note : store->getPaper()->papers()) left.push_back(note.id);
    EXPECT_THAT(left, ElementsAre(9300000000000000002u, 1u));
}

TEST_F(Replies, AskForAlarmsOnlyWhenThereIsOne) {
    watch(notify::kPushAndroid);
    watch(notify::kPushAndroid2);
    // Having the record is not enough for this command: the alarm also needs "free". Command 623
    // has no record yet, neither in the reply nor from before.
    reply(307, R"({"gashapon": {"free_point": 9}})");
    reply(623, "{}");
    EXPECT_THAT(happened(), IsEmpty());
    reply(307, R"({"free": true, "gashapon": {"free_point": 9}})");
    EXPECT_EQ(write_json(payload), "{\"name\":\"gashapon\",\"num\":9}\n");
    reply(623, R"({"tryst": {"left_time": 40}})");
    EXPECT_EQ(write_json(payload), "{\"name\":\"tryst\",\"num\":40}\n");
    reply(623, R"({"tryst": {"status": 2}})");
    EXPECT_EQ(write_json(payload), "{\"name\":\"tryst\",\"num\":0}\n");
    // A reply without a record of its own asks for the alarm of the record held from before.
    payload = "unposted";
    reply(623, "{}");
    EXPECT_EQ(write_json(payload), "{\"name\":\"tryst\",\"num\":0}\n");
}

TEST_F(Replies, TheMysteryUnlockFollowsOnlyAResultThatNamesIt) {
    reply(603, R"({"result": {"mystery": true}})");
    // A result that does not mention the unlock leaves it as the previous reply set it; an
    // explicit false is needed to clear it.
    reply(603, R"({"result": {}})");
    EXPECT_TRUE(store->getNeedShowUnlockMystery());
    reply(603, R"({"result": {"mystery": false}})");
    EXPECT_FALSE(store->getNeedShowUnlockMystery());
}

TEST_F(Replies, TheNewsPollRunsOnceAMinuteForTheRestOfTheProcess) {
    // Notes the command of each request, and answers none.
    struct NotingHttp : Http {
        explicit NotingHttp(Texts& into) : events(into) {}
        void post(HttpRequest request, std::function<void(const HttpResponse&)>) override {
            // Takes the digits between "cid=" and the next "&" of the request's URL.
            const auto cid = request.url.find("cid=");
            events.push_back("post " + request.url.substr(cid + 4, request.url.find('&', cid) - cid - 4));
        }
        Texts& events;
    };
    sign_in("http://game/a");
    host().http = std::make_shared<NotingHttp>(events);
    reply(902, R"({"player": {}, "show": {}})");
    pass(30, 1);
    // A second login restarts the minute and does not add a second poll. Nothing comes 60 seconds
    // after the first login, which falls within the next 58, and a single request comes 60 seconds
    // after this one.
    reply(902, R"({"player": {}, "show": {}})");
    pass(58, 1);
    EXPECT_THAT(happened(), IsEmpty());
    pass(5, 1);
    EXPECT_THAT(happened(), ElementsAre("post 910"));
    // Neither the watchdog's return to a login scene nor the server's end of the session stops it.
    store->relogin();
    EXPECT_THAT(happened(), ElementsAre("end wait", "aggregator login"));
    pass(60, 1);
    EXPECT_THAT(happened(), ElementsAre("post 910"));
    reply(910, "null", 11000);
    EXPECT_THAT(happened(), ElementsAre("end wait", "aggregator login"));
    pass(60, 1);
    EXPECT_THAT(happened(), ElementsAre("post 910"));
}

TEST_F(Replies, TheSecretaryFollowsTheNews) {
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {R"({"news": {"S7": 1, "M": 1}})", {"signin"}},
        {R"({"news": {"P": 1}})", {"mission", "social"}},
        {R"({"news": {}})", {"mission"}},
    };
    for (const auto& [content, expected] : cases) {
        reply(910, content);
        std::set<std::string> given;
        // Notices are drawn at random, so the names are gathered over 64 draws, enough for every
        // candidate to turn up in practice. The set then shows both what may come and what must
        // not.
        for (int i = 0; i < 64; ++i) given.insert(NoticeManager::Inst()->fetch_notice().getName());
        EXPECT_EQ(given, expected);
    }
}

// Runs each seed twice. The first run draws by hand until "mission" comes up and notes the number
// that follows; the second lets the manager draw. An equal next number shows that it used up just
// as many draws, and so drew again after each candidate that did not apply.
TEST_F(Replies, TheSecretaryDrawsAgainUntilAReminderApplies) {
    reply(910, R"({"news": {}})");
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        // What is left of the generator once a draw of the two candidates has come out "mission", the second.
        seed_random(seed);
        int draws = 1;
        while (random_below(2) != 1) ++draws;
        const int after_mission = random_int();

        seed_random(seed);
        EXPECT_EQ(NoticeManager::Inst()->fetch_second_notice().getName(), "mission");
        EXPECT_EQ(random_int(), after_mission) << "seed " << seed << ", " << draws << " draws";
    }
}

}  // namespace
}  // namespace vardel
