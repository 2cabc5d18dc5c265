/*
 * Builds the host that the game runs on, with headless graphics, silent audio, a wire for its
 * requests and an optional in-process server, and then steps it. Time passes through frame, which
 * moves the clock, the wire and the stage by one interval; run_for, await and settle are loops
 * over it. The log sink gathers lines for has_logged and missing files for check_resources.
 * hand_over packs the state into a value from which the constructor of a later rig resumes.
 */
#include "drive/Rig.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "app/AppDelegate.h"
#include "core/AppUtil.h"
#include "core/Deployment.h"
#include "core/SettingKeys.h"
#include "drive/Script.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "platform/SdlGraphics.h"
#include "platform/Setup.h"
#include "server/Server.h"

namespace drive {

namespace fs = std::filesystem;
using namespace vardel;

namespace {

// POSIX counts offsets westward, so the minus sign puts this zone eight hours ahead of UTC.
constexpr char kTimeZone[] = "CST-8";
constexpr double kStartTime = 1715745600;  // Noon there, on Wednesday 15 May 2024.
// Measured on the virtual clock, so with the in-process server a wait that fails does not take
// this long in real time.
constexpr float kPatienceSeconds = 30;
constexpr int kAccountLogin = 2;

/// Logs what would be heard, and reports the files that are missing.
class LoggedAudio : public Audio {
public:
    void play_music(const std::string& path, bool) override {
        hear("music", path);
        playing_ = true;
    }
    void stop_music() override { playing_ = false; }
    bool is_music_playing() const override { return playing_; }
    void play_effect(const std::string& path) override { hear("sound", path); }

private:
    static void hear(std::string_view kind, const std::string& path) {
        // A tree may be silent altogether.
        if (!files().exists(path) && fs::exists(deployment().resource_folder + "/audio")) log_missing(path);
        log_info("{}: {}", kind, Files::canonical(path));
    }
    // Follows the calls alone: nothing sounds, so music counts as playing until it is stopped.
    bool playing_ = false;
};

std::string make_scratch_folder() {
    // mkdtemp writes the real name over the X's in place, so the string must be writable.
    std::string folder = fs::temp_directory_path() / "vardel-drive-XXXXXX";
    if (!mkdtemp(folder.data())) fail("cannot make {}", folder);
    return folder;
}

}  // namespace

// Shared by the host and the server, so that both see the same time. Only skip moves it, apart
// from the constructor when it resumes.
struct Rig::VirtualClock : Clock {
    double now() const override { return time; }
    double time = kStartTime;
};

/// Stands in for a keyring, which outlasts a restart.
class Rig::KeptSecrets : public Secrets {
public:
    std::optional<std::string> get(const std::string& name) override {
        return all.has(name) ? std::optional(all[name].as_string()) : std::nullopt;
    }
    void set(const std::string& name, const std::string& secret) override { all.set(name, secret); }
    // A Value, so that hand_over can pass the secrets on whole.
    Value all;
};

Rig::Rig(Options options, const Value& handover)
    : options_(std::move(options)),
      player_(handover["player"].as_string()),
      clock_(std::make_shared<VirtualClock>()),
      secrets_(std::make_shared<KeptSecrets>()),
      phone_(std::make_shared<platform::Phone>()) {
    const bool resumes = !handover.is_null();
    set_size(resumes ? handover["size"].as_string() : options_.size);
    platform::check_resource_folder(options_.resources);
    // A resumed rig takes over the earlier folder, and with it the overridden resources and any
    // data kept there.
    scratch_ = resumes ? handover["scratch"].as_string() : make_scratch_folder();
    if (resumes) clock_->time = handover["time"].as_double();
    for (const Value& name : handover["looks"].items()) looks.insert(to_look(name.as_string()));
    findings = handover["findings"].as_int();
    secrets_->all = handover["secrets"];
    // Data put here goes away with the scratch folder; a folder given in the options stays.
    if (options_.data.empty()) options_.data = scratch_ + "/data";
    setenv("TZ", kTimeZone, 1);
    // Makes the C library read the changed TZ.
    tzset();
    seed_random(options_.seed);

    // override_conf writes its copy of the configuration below this folder.
    files().add_search_folder(scratch_ + "/res");
    platform::use_folders(options_.resources, options_.data);
    deployment().resource_folder = options_.resources;
    if (!options_.no_server) {
        server_ = std::make_shared<server::Server>(server::Options{options_.data + "/server", options_.resources,
                                                                   [clock = clock_] { return clock->seconds(); },
                                                                   options_.seed});
    }
    if (!settings().has(platform::Phone::kDeviceIdKey)) {
        // Seed 1 gives 31 zeros and a 1. An id already in the settings is kept, so a data folder
        // used again stays the same device.
        settings().set(platform::Phone::kDeviceIdKey, fmt::format("{:032x}", options_.seed));
    }
    wire_ = std::make_shared<Wire>(server_, options_.trace);
    host().graphics = platform::SdlGraphics::headless();
    host().audio = std::make_shared<LoggedAudio>();
    host().http = wire_;
    host().sockets = wire_;
    host().secrets = secrets_;
    host().clock = clock_;
    host().java = phone_;
    watch_log();
}

// The log sink captures this rig, so it is taken away before the members go, but after the
// application, whose last lines it still receives. The error code keeps a failed removal from
// throwing out of the destructor.
Rig::~Rig() {
    stage().clear();
    settings().flush();
    application_.reset();
    set_log_sink({});
    std::error_code ignored;
    fs::remove_all(scratch_, ignored);
}

// The value names the scratch folder, which the destructor deletes, so this rig must not be
// destroyed if another is to go on from it.
Value Rig::hand_over() {
    stage().clear();
    settings().flush();
    Value names = Value::array();
    for (const Look look : looks) names.push(look_name(look));
    return Value::dict({{"scratch", scratch_},
                        {"size", options_.size},
                        {"time", clock_->time},
                        {"secrets", secrets_->all},
                        {"player", player_},
                        {"looks", names},
                        {"findings", findings}});
}

void Rig::watch_log() {
    set_log_sink([this](LogLevel level, std::string_view line) {
        log_.emplace_back(line);
        if (level == LogLevel::MissingResource) missing_ += fmt::format("\n  {}", line);
        // Warnings are printed even without tracing; other lines are then only kept.
        if (level == LogLevel::Warning || options_.trace) fmt::print("log: {}\n", line);
    });
}

void Rig::launch() {
    application_ = std::make_unique<AppDelegate>();
    if (!application_->launch()) fail("the game did not launch");
    frame();
}

void Rig::set_size(const std::string& size) {
    stage().set_size(platform::parse_size(size));
    // The text is kept as well, since shoot puts it into file names and hand_over passes it on.
    options_.size = size;
}

void Rig::override_conf(const std::string& key, Value value) {
    Value conf = AppUtil::read_json_file("conf/conf").to_value();
    // The whole configuration is written back with one key changed, so the other settings keep
    // their values.
    conf.set(key, std::move(value));
    fs::create_directories(scratch_ + "/res/conf");
    std::ofstream(scratch_ + "/res/conf/conf") << write_json(conf);
}

void Rig::arrange_player() {
    // The monkey types this same pair when it has to log in again.
    const std::string account = "player01", password = "secret01";
    player_ = server().create_player(account, password, "小薇");
    settings().set(setting::kLoginType, kAccountLogin);
    settings().set(setting::kAccount, account);
    secrets_->set(setting::kPassword, password);
}

std::string Rig::player() {
    return player_.empty() ? server().newest_player() : player_;
}

void Rig::frame() {
    const float interval = stage().frame_interval();
    // A real server must not be outrun.
    if (!server_ && wire_->is_busy()) std::this_thread::sleep_for(std::chrono::duration<float>(interval));
    // The clock moves first, so that replies and the tick see the new time.
    skip(interval);
    wire_->advance(interval);
    stage().tick(interval);
}

void Rig::run_for(float seconds) {
    // Rounds to whole frames: 1 second at an interval of 1/60 is 60 frames, even if the division
    // falls just short. Less than half an interval runs none.
    for (long frames = std::lround(seconds / stage().frame_interval()); frames > 0; --frames) frame();
}

// Moves the clock alone: no frame runs and the wire does not advance.
void Rig::skip(double seconds) {
    clock_->time += seconds;
}

void Rig::await(const std::string& what, const std::function<bool()>& done) {
    // The condition is tested before the first frame, so a wait for something already true takes
    // no time.
    for (const double deadline = clock_->time + kPatienceSeconds; !done(); frame()) {
        if (clock_->time > deadline) fail("waited {} s for {}", kPatienceSeconds, what);
        // Real chat frames come unannounced, so they too need a little real time.
        if (!server_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void Rig::settle() {
    await("the fades and requests to end", [this] { return !stage().is_changing_scene() && !wire_->is_busy(); });
}

std::string Rig::shoot(const std::string& file) {
    // "{size}" in the name stands for the screen's shape, so that one script can be shot at several sizes.
    std::string name = file;
    for (std::size_t at; (at = name.find("{size}")) != std::string::npos;) name.replace(at, 6, options_.size);
    fs::path path = fs::path(options_.shots) / name;
    // The ending is appended, not exchanged, so "a.b" is saved as "a.b.png". The name returned
    // goes without it.
    if (path.extension() != ".png") path += ".png";
    fs::create_directories(path.parent_path());
    if (!host().graphics->save_png(*stage().capture(), path)) fail("cannot write {}", path.string());
    return name;
}

server::Server& Rig::server() {
    if (!server_) fail("this needs the in-process server");
    return *server_;
}

void Rig::mark() {
    wire_->mark();
    // The missing resources are not forgotten here, so check_resources still reports those from
    // before the mark.
    log_.clear();
}

bool Rig::has_logged(std::string_view text) const {
    return std::ranges::any_of(log_, [&](const std::string& line) { return line.find(text) != line.npos; });
}

void Rig::damage_resources(int percent) {
    const fs::path tree = scratch_ + "/damaged";
    // Links spare copying the contents, but need the scratch folder on the same file system as the
    // resources.
    fs::copy(options_.resources, tree, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    std::vector<fs::path> candidates;
    for (const auto& entry : fs::recursive_directory_iterator(tree)) {
        const std::string kind = entry.path().extension().string();
        const bool is_table = kind.empty() || kind == ".plist";
        if (entry.is_regular_file() && (is_table || kind == ".png" || kind == ".jpg"))
            candidates.push_back(entry.path());
    }
    // Directory order is unspecified; sorting lets the same seed pick the same files from the same
    // tree.
    std::ranges::sort(candidates);
    std::mt19937 random(options_.seed);
    const auto below = [&](std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    };
    int missing = 0, damaged = 0;
    for (const fs::path& file : candidates) {
        // With 10 percent, draws of 0 to 9 go on and 10 to 99 leave the file alone.
        if (below(100) >= static_cast<std::size_t>(percent)) continue;
        std::ifstream original(file, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(original), {}};
        original.close();
        fs::remove(file);  // A hard link: the tree it came from stays whole.
        // One picked file in three stays deleted; the rest are written anew with damage.
        if (below(3) == 0) {
            ++missing;
            continue;
        }
        ++damaged;
        // Testing for empty first also keeps below from a bound of 0, where bound - 1 would wrap
        // around. Otherwise half the files are cut to half their length.
        if (bytes.empty() || below(2) == 0) {
            bytes.resize(bytes.size() / 2);
        } else {
            // Changes up to 16 bytes; a byte hit twice gets its old value back.
            for (int flips = 1 + static_cast<int>(below(16)); flips > 0; --flips) bytes[below(bytes.size())] ^= '\x5a';
        }
        std::ofstream(file, std::ios::binary) << bytes;
    }
    fmt::print("resources: {} missing and {} damaged of {}, from seed {}\n", missing, damaged, candidates.size(),
               options_.seed);
    files().remove_search_folder(options_.resources);
    files().add_search_folder(tree);
    is_damaged_ = true;
}

void Rig::check_resources() const {
    if (!is_damaged_ && !missing_.empty()) fail("resources are missing:{}", missing_);
}

}  // namespace drive
