#include "server/Feature.h"
#include "server/ServerTest.h"

namespace vardel::server {
namespace {

using Sessions = ServerTest;

TEST_F(Sessions, OnlyTheKeyChangesAtALoginAndOldOrForgedSignaturesFail) {
    const Session again(ok(901, R"({"account": "Ann", "password": "secret"})"));
    EXPECT_EQ(again.sid, me.sid);
    EXPECT_LE(again.sid.size(), 6u);
    EXPECT_EQ(send(me, 910)["code"], 11000);
    EXPECT_EQ(send(again, 910)["code"], 0);
    EXPECT_EQ(json(server.handle(again.url(905, R"({"guide":2})"), R"({"guide":7})"))["code"], 11000);
    EXPECT_EQ(signature("a", "b", "c"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(Sessions, BadRequestsAreRefused) {
    join("Bea");
    const std::pair<int, std::string> cases[] = {
        {900, R"({"uuid": ""})"},
        {901, R"({"account": "Ann", "password": "wrong"})"},
        {903, R"({"account": "Ann", "password": "other"})"},
        {907, R"({"nickname": "Bea"})"},
        {907, "{\"nickname\": \"\xff\"}"},
        {905, R"({"guide": "7"})"},
        {905, R"({"guide": 10})"},
        {905, "[7]"},
        {905, "{"},
        {905, std::string(5000, '[')},
        {910, "{" + std::string(20000, ' ') + "}"},
        {12345, ""},
    };
    for (const auto& [cid, body] : cases) EXPECT_TRUE(refused(cid, body)) << cid << body.substr(0, 50);
}

TEST_F(Sessions, NoCommandFailsOnMembersOfTheWrongType) {
    for (const char* value : {"null", "-1", "1e30", "\"1\"", "[1]", "{\"1\": []}"}) {
        Value body;
        for (const char* key : {"id", "other", "type", "oper", "full", "ondress", "code", "order_id", "product_id"}) {
            body[key] = json(value);
        }
        for (const Feature& feature : features()) {
            for (const auto& [cid, handler] : feature.commands) {
                EXPECT_LE(send(me, cid, to_json(body))["code"].asInt(), 1) << cid << " " << value;
            }
        }
    }
}

TEST_F(Sessions, ANewPlayerIsDressedAndCanAffordTheTutorial) {
    me = Session(ok(900, R"({"uuid": "phone"})"));
    EXPECT_EQ(server.newest_player(), me.sid);
    const Value start = ok(902);
    for (const Value& record : start) EXPECT_FALSE(record.isNull()) << start;
    EXPECT_EQ(start["player"]["guide"], 1);
    EXPECT_EQ(start["show"]["nickname"], "");
    EXPECT_EQ(start["show"]["ondress"]["3"], 30001);
    EXPECT_EQ(start["show"]["ondress"]["4"], 40001);
    EXPECT_EQ(ok(904, R"({"nickname": "小美"})")["show"]["nickname"], "小美");
    // A second naming, as after a lost reply, keeps the first name and is not refused.
    EXPECT_EQ(ok(904, R"({"nickname": "小蘭"})")["show"]["nickname"], "小美");
    EXPECT_EQ(ok(403, R"({"ondress": {"3": 31071, "6": 61071}})")["newclothes"], json("[31071, 61071]"));
    EXPECT_EQ(ok(403, R"({"ondress": {"3": 31011, "6": 61071}})")["newclothes"], json("[31011]"));

    const int coins = number("coin");
    for (const int step : {7, 7, 5, 100, 7, 0}) {
        EXPECT_EQ(ok(905, fmt::format(R"({{"guide": {}}})", step))["player"]["guide"], step);
    }
    EXPECT_EQ(number("coin"), coins + 1000);
    EXPECT_EQ(Session(ok(900, R"({"uuid": "phone"})")).sid, start["show"]["id"].asString());
}

TEST_F(Sessions, EnergyReturnsEverySixMinutesUpToAHundred) {
    now += kDay;
    set("energy", 97);
    now += 400;
    const Value player = ok(902)["player"];
    EXPECT_EQ(player["energy"], 98);
    EXPECT_EQ(player["left"], 320);
    now += 320;
    EXPECT_EQ(number("energy"), 99);
    now += kDay;
    EXPECT_EQ(number("energy"), 100);
    set("energy", 130);
    now += kHour;
    EXPECT_EQ(number("energy"), 130);
}

TEST_F(Sessions, OnlyTheFirstRenameIsFree) {
    set("diam", 0);
    set("diam", ok(907, R"({"nickname": "One"})")["show"]["reset"]);
    EXPECT_EQ(ok(907, R"({"nickname": "Two"})")["player"]["diam"], 0);
    EXPECT_TRUE(refused(907, R"({"nickname": "Three"})"));
    EXPECT_EQ(server.field("Ann", "nickname"), "\"Two\"");
}

TEST_F(Sessions, ChatReachesEveryoneAndAShoutMustBePaidFor) {
    std::vector<std::string> heard;
    const auto listen = [&](const std::string& frame) { heard.push_back(json(frame)["chat"].asString()); };
    const auto mine = server.open_chat(listen);
    const auto other = server.open_chat(listen);
    const auto say = [&](int channel, const char* text) {
        server.send_chat(mine,
                         fmt::format(R"({{"channel":{},"chat":"{}","id":"{}","name":"Ann"}})", channel, text, me.sid));
    };
    say(0, "hello");
    server.close_chat(other);
    say(0, "\\udc00");
    say(1, "unpaid");
    ok(831);
    say(1, "paid");
    say(1, "again");
    EXPECT_EQ(heard, (std::vector<std::string>{"hello", "hello", "paid"}));
}

}  // namespace
}  // namespace vardel::server
