/*
 * Times a stretch of frames and prints one line of figures for it. For each frame, the stage
 * ticks, then renders through a recorder that draws for real and keeps a tree of the calls, and
 * that tree is then drawn again without the stage. The gap between the two drawing times is what
 * walking the stage and recording cost on top of the bare calls. If a window was opened first,
 * both drawings go there; otherwise they go into captures on the host's graphics.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <numeric>

#include "drive/Commands.h"
#include "engine/Graphics.h"
#include "engine/Host.h"
#include "engine/Stage.h"
#include "platform/SdlGraphics.h"

namespace drive {

using namespace engine;
using Watch = std::chrono::steady_clock;

namespace {

// These frames run in full, but their times and calls are left out of the results.
constexpr int kWarmUpFrames = 10;

/// One drawing operation of a frame, with what a clip or mask drew inside it.
struct Call {
    enum class Kind { Draw, Fill, Clip, Mask } kind;
    // Set only for Draw, and owns nothing: the texture must outlive the replay.
    const Texture* texture = nullptr;
    // The part of the texture for Draw, the rectangle for Fill and Clip, the bounds for Mask.
    Rect source;
    Transform to_stage;
    Color tint;
    Blend blend = Blend::Normal;
    // Filled for Clip and Mask, `stencil` for Mask alone.
    std::vector<Call> inner, stencil;
};

/// Passes every operation on to the real drawing, and keeps the frame's calls to play them again without the nodes.
class Recorder : public Graphics {
public:
    explicit Recorder(Graphics& real) : real_(real) {}

    std::shared_ptr<Texture> load(std::string bytes) override { return real_.load(std::move(bytes)); }
    std::shared_ptr<Texture> grey_copy(const std::shared_ptr<Texture>& texture) override {
        return keep(real_.grey_copy(texture));
    }
    float text_width(std::string_view text, const Font& font) override { return real_.text_width(text, font); }
    float line_height(const Font& font) override { return real_.line_height(font); }
    std::shared_ptr<Texture> render_text(const TextBlock& block) override { return keep(real_.render_text(block)); }
    void draw(const Texture& texture, const Rect& source, const Transform& to_stage, Color tint, Blend blend) override {
        into_->push_back({.kind = Call::Kind::Draw,
                          .texture = &texture,
                          .source = source,
                          .to_stage = to_stage,
                          .tint = tint,
                          .blend = blend});
        real_.draw(texture, source, to_stage, tint, blend);
    }
    void fill(const Rect& rect, const Transform& to_stage, Color color) override {
        into_->push_back({.kind = Call::Kind::Fill, .source = rect, .to_stage = to_stage, .tint = color});
        real_.fill(rect, to_stage, color);
    }
    void clipped(const Rect& rect, const std::function<void()>& content) override {
        // The reference stays valid while the content runs, because nested calls go to `inner` and
        // cannot make this list reallocate.
        Call& call = into_->emplace_back(Call{.kind = Call::Kind::Clip, .source = rect});
        std::vector<Call> inner;
        nest(inner, [&] { real_.clipped(rect, content); });
        call.inner = std::move(inner);
    }
    void masked(const Rect& bounds, const std::function<void()>& stencil,
                const std::function<void()>& content) override {
        Call& call = into_->emplace_back(Call{.kind = Call::Kind::Mask, .source = bounds});
        std::vector<Call> inner, mask;
        // Each callback gets its own `nest`, since stencil and content must land in separate
        // lists; a clip has one list, so there a single `nest` goes round the whole call.
        real_.masked(
            bounds, [&] { nest(mask, stencil); }, [&] { nest(inner, content); });
        call.inner = std::move(inner);
        call.stencil = std::move(mask);
    }
    std::shared_ptr<Texture> capture(Size size, const std::function<void()>& content) override {
        return keep(real_.capture(size, content));
    }
    bool save_png(const Texture& texture, const std::string& file) override { return real_.save_png(texture, file); }

    /// Forgets the last frame.
    void clear() {
        // The calls go before the textures they point to. Call this before each render, or the new
        // frame is added to the old one.
        calls.clear();
        kept_.clear();
        into_ = &calls;
    }
    /// Draws the kept calls straight on the real drawing.
    void replay(const std::vector<Call>& list) {
        // Draws on `real_` and not through this class's own methods, which would append to the
        // very list being walked.
        for (const Call& call : list) {
            switch (call.kind) {
                case Call::Kind::Draw:
                    real_.draw(*call.texture, call.source, call.to_stage, call.tint, call.blend);
                    break;
                case Call::Kind::Fill:
                    real_.fill(call.source, call.to_stage, call.tint);
                    break;
                case Call::Kind::Clip:
                    real_.clipped(call.source, [&] { replay(call.inner); });
                    break;
                case Call::Kind::Mask:
                    real_.masked(
                        call.source, [&] { replay(call.stencil); }, [&] { replay(call.inner); });
                    break;
            }
        }
    }
    // Counts a clip or mask as one call plus all that it holds: a clip round two draws gives 3.
    std::size_t count(const std::vector<Call>& list) const {
        std::size_t n = list.size();
        for (const Call& call : list) n += count(call.inner) + count(call.stencil);
        return n;
    }

    std::vector<Call> calls;

private:
    /// Textures made during the frame live until it is played again.
    std::shared_ptr<Texture> keep(std::shared_ptr<Texture> texture) {
        if (texture) kept_.push_back(texture);
        return texture;
    }
    template <class F>
    void nest(std::vector<Call>& list, const F& work) {
        // Restoring the outer list afterwards lets clips and masks nest to any depth.
        std::vector<Call>* outer = std::exchange(into_, &list);
        work();
        into_ = outer;
    }

    Graphics& real_;
    // The list that receives the next call: `calls` at the top level, an inner list while `nest`
    // runs.
    std::vector<Call>* into_ = &calls;
    std::vector<std::shared_ptr<Texture>> kept_;
};

/// Set by `window`: a desktop window with the renderer that the game's own window uses, for `measure` to draw in.
std::shared_ptr<platform::SdlGraphics>& shown() {
    static auto* window = new std::shared_ptr<platform::SdlGraphics>;  // kept past SDL's own shutdown
    return *window;
}

void open_window(Rig&, Words&) {
    try {
        // The new window is made before the old pointer is replaced, so a failure leaves the
        // earlier one in place.
        shown() = platform::SdlGraphics::in_window("Vardel", stage().size());
    } catch (const std::runtime_error& error) {
        fail("{}", error.what());
    }
}

double since(Watch::time_point start) {
    return std::chrono::duration<double, std::milli>(Watch::now() - start).count();
}

double mean(const std::vector<double>& ms) {
    return ms.empty() ? 0 : std::accumulate(ms.begin(), ms.end(), 0.0) / ms.size();
}

// Takes a copy, so sorting leaves the caller's order alone.
double p95(std::vector<double> ms) {
    if (ms.empty()) return 0;
    std::ranges::sort(ms);
    // The index stays below the size: 20 values give 19, the largest, and 200 give 190.
    return ms[ms.size() * 95 / 100];
}

/// The resident memory of this process, in megabytes.
double resident_mb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number is in kB: `VmRSS: 20480 kB` gives 20. `stod` skips the leading blanks and
        // stops at the unit.
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    // Reached where the file or the line does not exist, so 0 means unknown.
    return 0;
}

/// `measure NAME SECONDS`: runs frames, timing the game's work, the frame's drawing and its calls played again.
void measure(Rig& rig, Words& words) {
    const std::string name = words.word();
    // At least one frame, which keeps the divisions below from dividing by zero. With an interval
    // of 0.02, 3 seconds make 150 frames.
    const long frames = std::max(1L, std::lround(words.number() / stage().frame_interval()));
    Graphics& real = shown() ? *shown() : *host().graphics;
    // In memory a frame is drawn into a capture; in a window, into the window and shown.
    const auto draw_frame = [&](const std::function<void()>& content) {
        if (shown()) return shown()->draw_frame(stage().size(), content);
        real.capture(stage().size(), content);
    };
    Recorder recorder(real);
    std::vector<double> work, drawing, replayed;
    std::size_t calls = 0;
    for (long frame = -kWarmUpFrames; frame < frames; ++frame) {
        // Stands before the clock starts, so its time is not counted as the game's work.
        rig.skip(stage().frame_interval());
        auto start = Watch::now();
        stage().tick(stage().frame_interval());
        const double worked = since(start);
        // Outside the timed part, as is freeing the last frame's textures.
        recorder.clear();
        start = Watch::now();
        draw_frame([&] { stage().render(recorder); });
        const double drew = since(start);
        start = Watch::now();
        // Uses the same `draw_frame` as the render, so the cost of the capture or window is in
        // both times. It must come before the next `clear`.
        draw_frame([&] { recorder.replay(recorder.calls); });
        const double played = since(start);
        if (frame < 0) continue;
        work.push_back(worked);
        drawing.push_back(drew);
        replayed.push_back(played);
        calls += recorder.count(recorder.calls);
    }
    // Replay is left out, as it is no part of a normal frame: 4 ms of work and 6 ms of drawing
    // give 100 fps.
    const double frame_ms = mean(work) + mean(drawing);
    fmt::print(
        "measured {} frames={} fps={:.1f} work_ms={:.3f} work_p95_ms={:.3f} draw_ms={:.3f} replay_ms={:.3f} "
        "ratio={:.2f} calls={} rss_mb={:.1f}\n",
        name, frames, 1000 / frame_ms, mean(work), p95(work), mean(drawing), mean(replayed),
        mean(drawing) / std::max(mean(replayed), 1e-6), calls / frames, resident_mb());
}

}  // namespace

// `window` affects only a `measure` that runs after it.
Commands measuring_commands() {
    return {
        {"measure", {Command::When::Launched, measure}},
        {"window", {Command::When::Any, open_window}},
        {"memory",
         {Command::When::Launched,
          [](Rig&, Words& words) { fmt::print("measured {} rss_mb={:.1f}\n", words.word(), resident_mb()); }}},
    };
}

}  // namespace drive
