/*
 * Gives every service of the host a working default, so that the engine runs with no screen,
 * network or storage behind it. Graphics reports sizes but paints nothing, and settings and
 * secrets live in memory. Network calls fail, but through Stage::deliver, so callers meet the same
 * late callbacks as with a real connection. A program replaces the members of host() with its own.
 */
#include "engine/Host.h"

#include <chrono>
#include <ctime>

#include "engine/Graphics.h"
#include "engine/Lasting.h"
#include "engine/Stage.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

class BlankTexture : public Texture {
public:
    explicit BlankTexture(Size size) : size_(size) {}
    Size size() const override { return size_; }

private:
    Size size_;
};

/// Draws nothing, but knows the size of a PNG and roughly that of a text, so that layouts still work.
class BlindGraphics : public Graphics {
public:
    std::shared_ptr<Texture> load(std::string bytes) override {
        constexpr std::size_t kWidthAt = 16, kHeightAt = 20;
        // Both sizes are four-byte numbers, so 24 bytes must be present. Other formats, JPEG among
        // them, give null here.
        if (!bytes.starts_with("\x89PNG") || bytes.size() < kHeightAt + 4) return nullptr;
        const auto number = [&](std::size_t at) {
            // Reads the lower two bytes of a big-endian number, which covers sizes up to 65535:
            // bytes 0, 0, 1, 2 give 1 * 256 + 2 = 258.
            return static_cast<unsigned char>(bytes[at + 2]) * 256 + static_cast<unsigned char>(bytes[at + 3]);
        };
        return std::make_shared<BlankTexture>(Size{number(kWidthAt), number(kHeightAt)});
    }
    std::shared_ptr<Texture> grey_copy(const std::shared_ptr<Texture>& texture) override {
        return std::make_shared<BlankTexture>(texture->size());
    }
    float text_width(std::string_view text, const Font& font) override {
        float width = 0;
        // A single-byte character counts as half the font size and a longer one as the whole: at
        // size 20, "a" is 10 wide and "，" is 20.
        for (const auto character : utf8::characters(text)) width += character.size() == 1 ? font.size / 2 : font.size;
        return width;
    }
    float line_height(const Font& font) override { return font.size; }
    std::shared_ptr<Texture> render_text(const TextBlock& block) override {
        return std::make_shared<BlankTexture>(block.size);
    }
    void draw(const Texture&, const Rect&, const Transform&, Color, Blend) override {}
    void fill(const Rect&, const Transform&, Color) override {}
    void clipped(const Rect&, const std::function<void()>& content) override { content(); }
    // The content still runs, for whatever it does besides drawing; the stencil is skipped, as is
    // the content of capture().
    void masked(const Rect&, const std::function<void()>&, const std::function<void()>& content) override { content(); }
    std::shared_ptr<Texture> capture(Size size, const std::function<void()>&) override {
        return std::make_shared<BlankTexture>(size);
    }
    bool save_png(const Texture&, const std::string&) override { return false; }
};

constexpr const char* kOffline = "there is no network";

}  // namespace

void Http::post(HttpRequest, std::function<void(const HttpResponse&)> done) {
    // The status keeps its default of 0, which marks a request without a reply.
    stage().deliver([done = std::move(done)] { done({.error = kOffline}); });
}

std::unique_ptr<Socket> Sockets::connect(const std::string&, SocketEvents events) {
    // The queued function owns the events, so they arrive even if the caller has dropped the
    // socket by then. The order matters: failed first, closed last.
    stage().deliver([events = std::move(events)] {
        if (events.failed) events.failed(kOffline);
        if (events.closed) events.closed();
    });
    // Never null; sends on this plain socket go nowhere.
    return std::make_unique<Socket>();
}

bool Settings::get_bool(const std::string& key, bool fallback) const {
    // The fallback serves only an absent key. A stored value of another type goes through
    // as_bool() instead, and the other getters work alike.
    return has(key) ? values_[key].as_bool() : fallback;
}

int Settings::get_int(const std::string& key, int fallback) const {
    return has(key) ? values_[key].as_int() : fallback;
}

std::string Settings::get_string(const std::string& key, const std::string& fallback) const {
    return has(key) ? values_[key].as_string() : fallback;
}

std::optional<std::string> Secrets::get(const std::string& name) {
    const auto found = kept_.find(name);
    // A secret stored as an empty string is still found, and so differs from one that was never
    // set.
    return found == kept_.end() ? std::nullopt : std::optional(found->second);
}

void Secrets::set(const std::string& name, const std::string& secret) {
    kept_[name] = secret;
}

double Clock::now() const {
    // This is wall time and can jump when the system clock is set, so a later call may return
    // less.
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

LocalTime Clock::local(std::int64_t seconds) const {
    const std::time_t time = seconds;
    std::tm parts{};
    localtime_r(&time, &parts);
    // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1. Its
    // weekday already has Sunday as 0.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     parts.tm_wday};
}

// No member starts as null, which lets settings() and the labels dereference them unchecked. A
// replacement must not be null either.
Host::Host()
    : graphics(std::make_shared<BlindGraphics>()),
      audio(std::make_shared<Audio>()),
      http(std::make_shared<Http>()),
      sockets(std::make_shared<Sockets>()),
      settings(std::make_shared<Settings>()),
      secrets(std::make_shared<Secrets>()),
      clock(std::make_shared<Clock>()),
      keyboard(std::make_shared<Keyboard>()),
      java(std::make_shared<JavaBridge>()) {}

Host& host() {
    return lasting<Host>();
}

}  // namespace engine
