// Anything that has timers or observes notifications. Both end with their owner and never keep it alive.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Value.h"

namespace engine {

/// Calls the observers of `name` at once, in order of registration.
void post(std::string_view name, const Value& payload = {});

/// A callback is a lambda or a pointer to a member function of the owner. A timer's may take the seconds since
/// it last fired (float), an observer's the payload (const Value&); either may take nothing.
///
/// A timer is known by its member function, or by a name when it is a lambda. Setting a pending one again
/// neither doubles nor restarts it. It fires at most once a frame and never catches up. A repeating one keeps what a
/// firing came late by, so that its intervals average out to its length.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    /// An interval of 0 means every frame.
    template <class M, class C>
    void every(float interval, M C::*method) {
        add_timer(key_of(method), interval, true, adapt<float>(method));
    }
    template <class F>
    void every(float interval, std::string_view name, F callback) {
        add_timer(std::string(name), interval, true, adapt<float>(std::move(callback)));
    }
    template <class M, class C>
    void after(float delay, M C::*method) {
        add_timer(key_of(method), delay, false, adapt<float>(method));
    }
    template <class F>
    void after(float delay, std::string_view name, F callback) {
        add_timer(std::string(name), delay, false, adapt<float>(std::move(callback)));
    }
    /// A one-shot without a name: each call sets another.
    void later(float delay, std::function<void()> callback) { add_timer({}, delay, false, adapt<float>(callback)); }

    template <class M, class C>
    void cancel(M C::*method) {
        cancel(key_of(method));
    }
    void cancel(std::string_view name);
    void cancel_timers();
    template <class M, class C>
    bool is_pending(M C::*method) const {
        return is_pending(key_of(method));
    }
    bool is_pending(std::string_view name) const;

    /// An owner observes a name once; observing it again replaces the callback.
    /// What a node starts to observe on the stage (its enter hook included) ends when it leaves.
    template <class F>
    void observe(std::string_view name, F callback) {
        add_observer(name, adapt<const Value&>(std::move(callback)));
    }
    void stop_observing(std::string_view name);
    void stop_observing();

    /// Wraps a callback that is handed to someone else, so that it does nothing once the owner is gone.
    template <class F>
    auto guarded(F callback) {
        return [life = lifetime(), callback = std::move(callback)](auto&&... args) {
            if (*life && (*life)->is_alive()) callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// False from the moment the last strong handle goes.
    virtual bool is_alive() const { return true; }
    /// Timers wait while this is false.
    virtual bool is_ticking() const { return true; }
    virtual bool is_on_stage() const { return false; }
    /// A cell that points to the owner and is cleared at its destruction.
    std::shared_ptr<Owner*> lifetime() const;

protected:
    void stop_stage_observers();

private:
    template <class M, class C>
    static std::string key_of(M C::*method) {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }
    template <class Arg, class M, class C>
    std::function<void(Arg)> adapt(M C::*method) {
        if constexpr (std::is_invocable_v<M C::*, C*, Arg>) {
            return [self = static_cast<C*>(this), method](Arg arg) { (self->*method)(arg); };
        } else {
            return [self = static_cast<C*>(this), method](Arg) { (self->*method)(); };
        }
    }
    template <class Arg, class F>
    static std::function<void(Arg)> adapt(F callback) {
        if constexpr (std::is_invocable_v<F, Arg>) {
            return callback;
        } else {
            return [callback = std::move(callback)](Arg) mutable { callback(); };
        }
    }
    void add_timer(std::string key, float interval, bool repeats, std::function<void(float)> callback);
    void add_observer(std::string_view name, std::function<void(const Value&)> callback);

    mutable std::shared_ptr<Owner*> lifetime_;
    bool has_timers_ = false;
    bool has_observers_ = false;
};

/// Begins a frame: a timer set from now until `run_timers` starts counting at the next frame. The stage calls this.
void open_timer_frame();
/// Advances every timer by one frame. The stage calls this.
void run_timers(float dt);

}  // namespace engine
