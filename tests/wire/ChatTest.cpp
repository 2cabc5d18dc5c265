/*
 * Plays the chat server on a local port and checks what the client sends, stores and announces.
 * open() connects the two ends; after that a test writes frames with say(), reads the client's
 * with receive(), and sees notifications through outcome(). Steps that need both ends at once,
 * such as the handshake, run inside meanwhile().
 */
#include "wire/WireFixture.h"

namespace vardel {
namespace {

class Chat : public WireTest {
protected:
    Chat() {
        ConfigManager::Inst()->chat_addr = address("ws", "/chator");
        for (const char* name : {notify::kOpenChat, notify::kNewChat, notify::kChatReply}) watch(name);
    }

    // Takes the connection first and answers the handshake second. The check of OPEN_CHAT uses up
    // that notification, so later checks see just what follows.
    WebSocket open() {
        chat->connect();
        WebSocket peer(accept());
        meanwhile([&] { peer.accept(); });
        EXPECT_THAT(outcome(), ElementsAre("OPEN_CHAT"));
        return peer;
    }
    static void say(WebSocket& peer, std::string_view frame) { peer.write(boost::asio::buffer(frame)); }
};

TEST_F(Chat, CarriesMessagesAndDropsOtherFrames) {
    WebSocket peer = open();
    chat->send("你好\n");
    EXPECT_EQ(receive(peer), "你好\n");
    say(peer, R"({"reply": 30})");
    EXPECT_THAT(outcome(), ElementsAre("CHAT_REPLY"));
    EXPECT_EQ(store->getChat()->getInterval(), 30);

    // None of these five frames may cause a notification: a binary one, broken JSON, an array, a
    // message without a name and one whose name is null. The single CHAT_REPLY below proves it.
    peer.binary(true);
    say(peer, R"({"name": "binary"})");
    peer.binary(false);
    for (const char* frame : {"{", "[1]", R"({"chat": "nameless"})", R"({"name": null})"}) say(peer, frame);
    // Any reply that is there is an interval, read as an integer.
    say(peer, R"({"reply": "soon", "name": "Eve"})");
    EXPECT_THAT(outcome(), ElementsAre("CHAT_REPLY"));
    // "soon" is read as 0, and because the frame holds a reply, its name does not make it a chat
    // message.
    EXPECT_EQ(store->getChat()->getInterval(), 0);
    say(peer, R"({"name": "Ann", "chat": "hi", "channel": 1})");
    EXPECT_THAT(outcome(), ElementsAre("NEW_CHAT"));
    EXPECT_EQ(payload["name"].as_string(), "Ann");

    // With chat out set, the next message is not stored, so Ann's remains the one item counted at
    // the end.
    store->setChatOut(true);
    say(peer, R"({"name": "unheard"})");
    meanwhile([&] { peer.close(beast::websocket::close_code::normal); });
    peer.next_layer().close();
    EXPECT_TRUE(await([&] { return !chat->isConnected(); }));
    EXPECT_EQ(store->getChat()->getItems().size(), 1u);
}

TEST_F(Chat, TheLateCloseOfAReplacedSocketLeavesTheNewOneOpen) {
    WebSocket first = open();
    chat->disconnect();
    first.next_layer().close();
    WebSocket second = open();
    chat->send("still here");
    EXPECT_EQ(receive(second), "still here");
    EXPECT_TRUE(chat->isConnected());

    // Logging in again closes the chat, so reading from the peer now fails.
    store->relogin();
    EXPECT_ANY_THROW(receive(second));
}

TEST_F(Chat, ASocketThatIsStillOpeningIsNotClosed) {
    chat->connect();
    WebSocket peer(accept());
    // The server has not answered the handshake yet.
    chat->disconnect();
    meanwhile([&] { peer.accept(); });
    EXPECT_THAT(outcome(), ElementsAre("OPEN_CHAT"));
    chat->send("kept");
    EXPECT_EQ(receive(peer), "kept");
    EXPECT_TRUE(chat->isConnected());
}

TEST_F(Chat, ARefusedConnectionEndsQuietly) {
    port.close();
    chat->connect();
    // isConnected() is already true while the attempt is under way, so it does not mean that the
    // chat is open.
    EXPECT_TRUE(chat->isConnected());
    EXPECT_TRUE(await([&] { return !chat->isConnected(); }));
    EXPECT_THAT(happened(), IsEmpty());
}

}  // namespace
}  // namespace vardel
