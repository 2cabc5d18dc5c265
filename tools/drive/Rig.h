// The game on a host without a window, with a clock that moves only when it is told to.
#pragma once

#include <set>

#include "drive/Looking.h"
#include "drive/Wire.h"
#include "platform/Phone.h"

namespace drive {

struct Options {
    std::string resources;
    /// Empty for a fresh folder.
    std::string data;
    std::string shots;
    std::string size = "640x1136";
    bool no_server = false;
    bool trace = false;
    std::uint32_t seed = 1;
};

class Rig {
public:
    /// Goes on from `handover` when that is not null.
    Rig(Options options, const engine::Value& handover);
    ~Rig();
    /// Shuts the game down, and returns what a rig in a fresh process needs to go on.
    engine::Value hand_over();

    bool is_launched() const { return application_ != nullptr; }
    void launch();
    engine::Application& application() { return *application_; }
    void set_size(const std::string& size);
    void override_conf(const std::string& key, engine::Value value);
    /// Registers an account and saves its credentials, so that the game logs in by itself.
    void arrange_player();
    /// The arranged player, or else the one who registered last.
    std::string player();

    std::uint32_t seed() const { return options_.seed; }
    bool traces() const { return options_.trace; }
    void frame();
    void run_for(float seconds);
    void skip(double seconds);
    /// Runs frames until `done`, and fails when that takes too long.
    void await(const std::string& what, const std::function<bool()>& done);
    /// Waits until no scene change or request is under way.
    void settle();
    /// Returns the file's name with the shape in place of "{size}".
    std::string shoot(const std::string& file);

    vardel::server::Server& server();
    Wire& wire() { return *wire_; }
    platform::Phone& phone() { return *phone_; }

    /// Forgets the requests and the log so far.
    void mark();
    bool has_logged(std::string_view text) const;
    /// Plays on a copy of the resource tree in which `percent` of the pictures and tables are missing or damaged.
    /// Missing resources are then no failure.
    void damage_resources(int percent);
    /// Fails if the game has asked for a resource that is not there.
    void check_resources() const;

    /// Where the finger is, or last was.
    engine::Vec2 finger;
    /// The checks that each shot runs, and what they have found so far.
    std::set<Look> looks;
    int findings = 0;

private:
    struct VirtualClock;
    class KeptSecrets;
    void watch_log();

    Options options_;
    /// Holds the overridden resources, and the data when no folder is given.
    std::string scratch_;
    std::string player_;
    std::shared_ptr<VirtualClock> clock_;
    std::shared_ptr<KeptSecrets> secrets_;
    std::shared_ptr<vardel::server::Server> server_;
    std::shared_ptr<Wire> wire_;
    std::shared_ptr<platform::Phone> phone_;
    std::unique_ptr<engine::Application> application_;
    std::vector<std::string> log_;
    std::string missing_;
    bool is_damaged_ = false;
};

}  // namespace drive
