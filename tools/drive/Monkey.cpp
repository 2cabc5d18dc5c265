// Random play: taps, drags, typing and back presses drawn from a seed, then the way back to the town.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <random>

#include "drive/Commands.h"
#include "drive/Sight.h"
#include "engine/Menu.h"
#include "engine/Stage.h"
#include "engine/TextInput.h"
#include "ui/common/Loading2.h"

namespace drive {

using namespace engine;

namespace {

constexpr char kHub[] = "MainScene";
/// The pictures of the buttons that close a panel or leave a screen. The duel's settlement ignores the back key and
/// is left only by its claim.
constexpr std::array kWaysBack = {"btn_goback1.png", "btn_goback2.png", "ov_guanbi.png",    "txt_close.png",
                                  "btn_cancel.png",  "btn_no.png",      "login_return.png", "pk_lingqu.png"};
constexpr int kLongestWayHome = 60;
/// The manual login, where a failure or a logout leads.
constexpr char kLogin[] = "LoginView";
constexpr char kLeave[] = "\"離開遊戲\"", kStay[] = "\"繼續遊戲\"";
/// The nickname form, where a new account made on the way stops until it has a name.
constexpr char kNaming[] = "CreateName";
/// The tip over a house game that has not begun: the game is left only once it has been played to its end.
constexpr char kGameGuide[] = "guide_kuang2.png";

const std::array<std::string, 9> kTexts = {
    "a",
    "小薇",
    "12345",
    " ",
    "😀🎀",
    "Zz9_-.@",
    "很長很長很長很長很長很長很長很長很長很長很長很長很長很長很長很長",
    "'\"%s\\n<b>",
    "0",
};

class Monkey {
public:
    Monkey(Rig& rig, std::uint32_t seed) : rig_(rig), random_(seed) {}

    void play(int events) {
        for (int event = 0; event < events; ++event) {
            if (stage().wants_to_quit()) fail("the game quit after {} events", event);
            // Leaving the game is no fault, and would end the run.
            if (shows(kLogin)) {
                log_in();
            } else if (!shows(kLeave) || !tap_if_shown(kStay)) {
                play_one();
            }
            rig_.run_for(static_cast<float>(between(0, 6)) * stage().frame_interval());
        }
    }

    /// Lets the requests end, and then presses back or taps a way back until the town shows.
    void go_home(bool ends_anywhere) {
        rig_.wire().disturb(0, 0);
        bool back_next = true;
        for (int step = 0; step < kLongestWayHome; ++step) {
            rig_.await("the requests to end", [this] { return !rig_.wire().is_busy(); });
            rig_.run_for(1);
            if (vardel::Loading2::Inst()->is_waiting() && !rig_.wire().is_busy()) {
                fail("the wait overlay stays up with no request out");
            }
            if (!stage().is_changing_scene() && (is_home() || ends_anywhere)) return;
            if (shows(kLogin)) {
                log_in();
                continue;
            }
            if (shows(kNaming)) {
                take_a_name();
                continue;
            }
            // A game begun on the way is played to its end, missing everything, as its result leads back.
            if (tap_if_shown(kGameGuide)) continue;
            // On the town the back key asks whether to leave.
            if (shows(kLeave) && tap_if_shown(kStay)) continue;
            // Turns alternate on their own count: by the step's, answering the leave question took every other
            // step, and a way back under the question was never tapped.
            if (back_next || !tap_way_back()) {
                stage().press_back();
                rig_.frame();
            }
            back_next = !back_next;
        }
        fail("the town cannot be reached again");
    }

private:
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    float anywhere(float length) { return std::uniform_real_distribution(0.f, length)(random_); }

    Vec2 random_point() { return {anywhere(stage().size().width), anywhere(stage().size().height)}; }

    /// Mostly something that shows, so that buttons are hit often.
    Vec2 target() {
        const std::vector<Sight> sights = visible_nodes();
        if (sights.empty() || between(0, 3) == 0) return random_point();
        const Rect& box = sights[between(0, static_cast<int>(sights.size()) - 1)].box;
        return {box.x + anywhere(box.width), box.y + anywhere(box.height)};
    }

    /// With --trace, each event as the script line that comes nearest to it.
    template <class... Args>
    void note(fmt::format_string<Args...> format, Args&&... args) {
        if (rig_.traces()) fmt::print("monkey> {}\n", fmt::format(format, std::forward<Args>(args)...));
    }

    void touch(Vec2 from, Vec2 to, int steps) {
        steps ? note("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y)
              : note("tap {:.0f} {:.0f}", from.x, from.y);
        stage().touch_began(from);
        rig_.frame();
        for (int step = 1; step <= steps; ++step) {
            stage().touch_moved(from + (to - from) * (static_cast<float>(step) / steps));
            rig_.frame();
        }
        stage().touch_ended(to);
        rig_.frame();
    }

    void play_one() {
        TextInput* input = stage().focus();
        switch (between(0, 19)) {
            case 0:
            case 1:
                return touch(target(), random_point(), between(2, 12));
            case 2:
                if (stage().is_changing_scene()) return;
                note("back");
                return stage().press_back();
            case 3:
            case 4:
                if (!input) break;
                {
                    const std::string& text = kTexts[between(0, kTexts.size() - 1)];
                    note("type {}", text);
                    return input->insert(text);
                }
            case 5:
                if (!input) break;
                if (between(0, 3)) {
                    note("key backspace");
                    return input->delete_backward();
                }
                note("key return");
                return input->insert("\n");
            case 6: {
                const float seconds = anywhere(3);
                note("wait {:.2f}", seconds);
                return rig_.run_for(seconds);
            }
            default:
                break;
        }
        const Vec2 point = target();
        touch(point, point, 0);
    }

    /// The town shows, and nothing that closes lies over it.
    static bool is_home() { return shows(kHub) && !shows(kLeave) && std::ranges::none_of(kWaysBack, shows); }

    static bool shows(const char* thing) {
        Words words(thing);
        return Thing(words).find().has_value();
    }

    bool tap_if_shown(const char* thing) {
        Words words(thing);
        const auto sight = Thing(words).find();
        if (sight) touch(sight->box.centre(), sight->box.centre(), 0);
        return sight.has_value();
    }

    /// Logs the player in again, as she would, rather than as a guest or someone new.
    void log_in() {
        const auto fill = [this](const char* field, const std::string& text) {
            if (!tap_if_shown(field) || !stage().focus()) return;
            for (int left = 40; left > 0; --left) stage().focus()->delete_backward();
            stage().focus()->insert(text);
            rig_.frame();
        };
        fill("EditBox #1", "player01");
        fill("EditBox #2", "secret01");
        tap_if_shown("login_btn_login.png");
        rig_.run_for(1);
    }

    /// Names a new account as a player would, with a name of her own that the form takes.
    void take_a_name() {
        if (tap_if_shown("EditBox") && stage().focus()) {
            for (int left = 40; left > 0; --left) stage().focus()->delete_backward();
            stage().focus()->insert(fmt::format("路人{}", between(1000, 9999)));
            rig_.frame();
        }
        tap_if_shown("btn_confirm.png");
        rig_.run_for(1);
    }

    /// Taps the first way back that a touch at its middle would reach; one that a panel covers is passed over, as a
    /// finger could not press it.
    bool tap_way_back() {
        return std::ranges::any_of(kWaysBack, [this](const char* way) {
            Words words(way);
            const auto sight = Thing(words).find();
            return sight && tap_if_reached(*sight);
        });
    }

    /// Lifts the finger only where the touch went to the way's own button; elsewhere the touch is called off.
    bool tap_if_reached(const Sight& sight) {
        const Vec2 at = sight.box.centre();
        Button* found = dynamic_cast<Button*>(sight.node);
        if (!found) found = sight.node->ancestor<Button>();
        if (!found || found->is_selected()) {
            touch(at, at, 0);
            return true;
        }
        const Weak<Button> button = found;
        stage().touch_began(at);
        rig_.frame();
        if (!button || !button->is_selected()) {
            stage().touch_cancelled();
            rig_.frame();
            return false;
        }
        note("tap {:.0f} {:.0f}", at.x, at.y);
        stage().touch_ended(at);
        rig_.frame();
        return true;
    }

    Rig& rig_;
    std::mt19937 random_;
};

}  // namespace

void play_at_random(Rig& rig, Words& words) {
    const int events = words.integer();
    const std::uint32_t seed = words.at_number() ? std::stoul(words.raw()) : rig.seed();
    // On a broken tree the town may be out of reach, as when the server's address is gone.
    const bool ends_anywhere = words.peek() == "anywhere" && !words.raw().empty();
    fmt::print("monkey: {} events from seed {}\n", events, seed);
    std::fflush(stdout);
    rig.settle();
    Monkey monkey(rig, seed);
    monkey.play(events);
    monkey.go_home(ends_anywhere);
}

void disturb_network(Rig& rig, Words& words) {
    const int percent = words.integer();
    if (percent < 0 || percent > 100) fail("a share of the requests is a percentage");
    const std::uint32_t seed = words.empty() ? rig.seed() + 1 : std::stoul(words.raw());
    if (percent > 0) fmt::print("network: {}% disturbed from seed {}\n", percent, seed);
    rig.wire().disturb(percent, seed);
}

}  // namespace drive
