// The outside world as the engine and the game see it. The program fills in host() before launch;
// what it leaves alone is silent and kept in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Value.h"

namespace engine {

class Graphics;

/// One tune and many effects, named by resource path.
class Audio {
public:
    virtual ~Audio() = default;
    virtual void preload_music(const std::string&) {}
    virtual void play_music(const std::string&, bool /*loop*/) {}
    virtual void stop_music() {}
    virtual void pause_music() {}
    virtual void resume_music() {}
    virtual bool is_music_playing() const { return false; }
    virtual void set_music_volume(float) {}
    virtual void preload_effect(const std::string&) {}
    virtual void play_effect(const std::string&) {}
    virtual void stop_effects() {}
    virtual void pause_effects() {}
    virtual void resume_effects() {}
    virtual void set_effects_volume(float) {}
    virtual void shut_down() {}
};

struct HttpRequest {
    std::string url;
    /// Each "Name: value".
    std::vector<std::string> headers;
    std::string body;
    float timeout_seconds = 60;
};

struct HttpResponse {
    /// 0 when no reply came; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;
};

class Http {
public:
    virtual ~Http() = default;
    /// Never blocks. `done` is called once, in a later frame, through Stage::deliver.
    virtual void post(HttpRequest request, std::function<void(const HttpResponse&)> done);
};

/// Called in later frames, through Stage::deliver. `closed` always comes last and once, also after a failed connect.
struct SocketEvents {
    std::function<void()> opened;
    std::function<void(const std::string& text)> message;
    std::function<void(const std::string& reason)> failed;
    std::function<void()> closed;
};

/// A WebSocket of text messages. Destroying it closes it.
class Socket {
public:
    virtual ~Socket() = default;
    virtual void send(std::string /*text*/) {}
    virtual void close() {}
};

class Sockets {
public:
    virtual ~Sockets() = default;
    virtual std::unique_ptr<Socket> connect(const std::string& url, SocketEvents events);
};

/// The stored settings. Changes last beyond the run once they are flushed, which a host also does as it quits.
class Settings {
public:
    virtual ~Settings() = default;
    bool has(const std::string& key) const { return values_.has(key); }
    bool get_bool(const std::string& key, bool fallback = false) const;
    int get_int(const std::string& key, int fallback = 0) const;
    std::string get_string(const std::string& key, const std::string& fallback = {}) const;
    void set(const std::string& key, Value value) { values_.set(key, std::move(value)); }
    void erase(const std::string& key) { values_.erase(key); }
    virtual void flush() {}

protected:
    Value values_ = Value::dict();
};

/// Protected storage for credentials.
class Secrets {
public:
    virtual ~Secrets() = default;
    virtual std::optional<std::string> get(const std::string& name);
    virtual void set(const std::string& name, const std::string& secret);

private:
    std::map<std::string, std::string> kept_;
};

struct LocalTime {
    int year, month, day, hour, minute, second;
    /// 0 is Sunday.
    int weekday;
};

class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since the epoch.
    virtual double now() const;
    virtual LocalTime local(std::int64_t seconds) const;
    std::int64_t seconds() const { return static_cast<std::int64_t>(now()); }
    LocalTime today() const { return local(seconds()); }
};

class Keyboard {
public:
    virtual ~Keyboard() = default;
    /// Text input starts; an input method shows its candidates by `box` (stage points).
    virtual void open(const Rect& /*box*/) {}
    virtual void close() {}
};

/// Static methods of the app around the game.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;
    /// Null when the class or the method does not exist, or has no result.
    virtual Value call(const std::string& /*class_path*/, const std::string& /*method*/,
                       const std::vector<Value>& /*arguments*/) {
        return {};
    }
};

struct Host {
    Host();
    std::shared_ptr<Graphics> graphics;
    std::shared_ptr<Audio> audio;
    std::shared_ptr<Http> http;
    std::shared_ptr<Sockets> sockets;
    std::shared_ptr<Settings> settings;
    std::shared_ptr<Secrets> secrets;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Keyboard> keyboard;
    std::shared_ptr<JavaBridge> java;
};

Host& host();
inline Settings& settings() {
    return *host().settings;
}

/// What a host runs.
class Application {
public:
    virtual ~Application() = default;
    virtual bool launch() = 0;
    virtual void enter_background() = 0;
    virtual void enter_foreground() = 0;
};

}  // namespace engine
