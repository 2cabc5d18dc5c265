/*
 * Runs the client against the server's own classes inside the test process, over real local
 * connections. The listener's addresses are written into the client's configuration, and then
 * requests and chat messages go the whole way and back. A test sends a command, then waits for its
 * reply notification before the next, since later commands need the session that earlier ones set
 * up.
 */
#include "server/Listener.h"
#include "server/Server.h"
#include "wire/WireFixture.h"

namespace vardel {
namespace {

class LocalServer : public WireTest {
protected:
    // The members are built before this body runs, so the listener already knows its ports when it
    // is asked for its addresses.
    LocalServer() {
        ConfigManager::Inst()->login_addr = listener.account_url();
        ConfigManager::Inst()->chat_addr = listener.chat_url();
    }

    // Listening may start after the request was sent, because no frame has passed in between to
    // deliver the reply.
    void expect(const std::string& notification) {
        watch(notification);
        EXPECT_THAT(outcome(), ElementsAre(notification));
    }

    // The listener refers to the server, so the server is declared first and destroyed last.
    server::Server server{{}};
    server::Listener listener{server, server::kFreePorts};
};

TEST_F(LocalServer, APlayerRegistersIsNamedPollsAndChats) {
    net->account_regist_903("qinglan", "secret12", 0);
    expect(reply_name(903));
    net->account_login_901("qinglan", "secret12");
    expect(reply_name(901));
    net->login_game_server_902();
    expect(reply_name(902));
    EXPECT_EQ(store->current_guide_step(), 1);
    net->save_nickname_904("晴嵐");
    expect(reply_name(904));
    EXPECT_EQ(store->getShow()->nickname(), "晴嵐");
    // The poll's reply may come back within the frames that pass, so listen first.
    watch(reply_name(910));
    pass(61, 1);
    EXPECT_THAT(outcome(), ElementsAre(reply_name(910)));

    // A second chat client, written by hand, shows that the server passes a message on to others
    // as well as back to its sender.
    WebSocket other(io);
    other.next_layer().connect({boost::asio::ip::address_v4::loopback(), listener.ports().chat});
    other.handshake("localhost", "/chator");
    chat->connect();
    expect(notify::kOpenChat);
    chat->send(write_json(ChatItem{"晴嵐", "你好", store->getLogin()->obtain_sid()}.to_value()));
    expect(notify::kNewChat);
    EXPECT_EQ(JsonValue::parse(receive(other)).value()["chat"].as_string(), "你好");
    other.write(boost::asio::buffer(write_json(ChatItem{"Bea", "hello", "2"}.to_value())));
    expect(notify::kNewChat);
    EXPECT_EQ(payload["chat"].as_string(), "hello");
}

TEST_F(LocalServer, AForgedSignatureEndsTheSession) {
    net->fast_login_900("device", 0);
    expect(reply_name(900));
    const LoginComp& login = *store->getLogin();
    // Session id and game address stay as they were and the key alone changes, so the request
    // reaches the same server with a signature that does not fit.
    store->apply_login(
        JsonValue(Value::dict({{"sid", login.obtain_sid()}, {"skey", "guessed"}, {"addr", login.obtain_game_addr()}})));
    net->check_news_910();
    EXPECT_THAT(outcome(), ElementsAre("end wait", "aggregator login"));
}

}  // namespace
}  // namespace vardel
