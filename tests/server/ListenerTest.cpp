#include "server/Listener.h"
#include "server/ServerTest.h"

#include <signal.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <filesystem>
#include <fstream>

namespace vardel::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;

class Sockets : public ServerTest {
protected:
    ~Sockets() override { std::filesystem::remove_all(folder); }

    tcp::socket connect(std::uint16_t port) {
        tcp::socket socket(io);
        socket.connect({asio::ip::address_v4::loopback(), port});
        return socket;
    }

    Value post(std::uint16_t port, const Session& session, int cid, const std::string& body) {
        tcp::socket socket = connect(port);
        beast::http::request<beast::http::string_body> request(beast::http::verb::post, session.url(cid, body), 11,
                                                               body);
        request.prepare_payload();
        beast::http::write(socket, request);
        beast::flat_buffer buffer;
        beast::http::response<beast::http::string_body> response;
        beast::http::read(socket, buffer, response);
        EXPECT_EQ(response.result_int(), 200u);
        return json(response.body());
    }

    asio::io_context io;
    const std::string folder = fmt::format("{}vardel-server-{}", testing::TempDir(), getpid());
};

TEST_F(Sockets, NeitherAStalledNorAnOversizedRequestStopsTheOthers) {
    const Listener listener(server, kFreePorts);
    tcp::socket stalled = connect(listener.ports().http);
    stalled.send(asio::buffer(std::string("POST /game HTTP/1.1\r\nContent-Length: 9\r\n\r\n{")));
    const Value oversized = post(listener.ports().http, me, 910, std::string(1 << 20, ' '));
    EXPECT_EQ(oversized, json(R"({"code": 1, "cid": 910, "content": "請求格式錯誤"})"));
    EXPECT_EQ(post(listener.ports().http, me, 910, "")["code"], 0);
    EXPECT_THROW(Listener(server, listener.ports()), PortInUse);
}

TEST_F(Sockets, ChatIsRelayed) {
    const Listener listener(server, kFreePorts);
    beast::websocket::stream<tcp::socket, false> ann(connect(listener.ports().chat)),
        bea(connect(listener.ports().chat));
    for (auto* client : {&bea, &ann}) client->handshake("localhost", "/chator");
    const std::string frame = R"({"channel":0,"chat":"你好","id":"1","name":"Ann"})";
    ann.write(asio::buffer(frame));
    for (auto* client : {&ann, &bea}) {
        beast::flat_buffer buffer;
        client->read(buffer);
        EXPECT_EQ(beast::buffers_to_string(buffer.data()), frame);
    }
}

TEST_F(Sockets, WhatWasAcknowledgedSurvivesAKill) {
    const std::string command = fmt::format("echo $$; exec '{}' --data-dir '{}' --res '{}' --port 0 --chat-port 0",
                                            SERVER_PROGRAM, folder, SERVER_FIXTURE_DIR);
    FILE* output = popen(command.c_str(), "r");
    int process = 0;
    std::uint16_t port = 0;
    ASSERT_EQ(fscanf(output, "%d Listening on http://127.0.0.1:%hu", &process, &port), 2);
    const Session session(post(port, me, 903, R"({"account": "cat", "password": "secret"})")["content"]);
    EXPECT_EQ(post(port, session, 904, R"({"nickname": "Cat"})")["code"], 0);
    kill(process, SIGKILL);
    pclose(output);

    Server restarted({.data_dir = folder});
    EXPECT_EQ(json(restarted.handle(session.url(902, ""), ""))["content"]["show"]["nickname"], "Cat");
}

TEST_F(Sockets, AnUnreadableDatabaseIsReported) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/server.db") << "This is no database.";
    EXPECT_THROW(Server({.data_dir = folder}), std::runtime_error);
}

// The program says what went wrong in one line, and fails.
TEST_F(Sockets, TheProgramStopsWithOneLineOnAPortInUseOrADamagedDatabase) {
    const Listener listener(server, kFreePorts);
    const std::string damaged = folder + "/damaged";
    std::filesystem::create_directories(damaged);
    std::ofstream(damaged + "/server.db") << "This is no database.";
    const std::pair<std::string, std::string> cases[] = {
        {fmt::format("--data-dir '{}/fresh' --port {} --chat-port 0", folder, listener.ports().http), "port"},
        {fmt::format("--data-dir '{}' --port 0 --chat-port 0", damaged), "database"},
    };
    for (const auto& [arguments, subject] : cases) {
        const std::string command =
            fmt::format("'{}' --res '{}' {} 2>&1", SERVER_PROGRAM, SERVER_FIXTURE_DIR, arguments);
        FILE* output = popen(command.c_str(), "r");
        std::string said;
        for (char buffer[256]; fgets(buffer, sizeof buffer, output);) said += buffer;
        const int status = pclose(output);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << said;
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_NE(said.find(subject), std::string::npos) << said;
    }
}

}  // namespace
}  // namespace vardel::server
