// Shared objects and their strong and weak handles.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "engine/Owner.h"

namespace engine {

/// An object whose last strong handle goes is destroyed at the end of the frame, so code that is running in it
/// carries on safely. Its weak handles read null at once, and its timers and observers fall silent.
class Object : public Owner {
public:
    bool is_alive() const final { return !dropped_; }

private:
    template <class>
    friend class Ref;
    friend void destroy_dropped_objects();
    void hold();
    void drop();

    int holders_ = 0;
    bool dropped_ = false;
    bool queued_ = false;
};

/// The stage calls this at the end of each frame.
void destroy_dropped_objects();

/// A strong handle. It converts to and from a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), base_(object) { hold(); }
    Ref(const Ref& other) : object_(other.object_), base_(other.base_) { hold(); }
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, {})), base_(std::exchange(other.base_, {})) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        std::swap(base_, other.base_);
        return *this;
    }
    ~Ref() {
        if (base_) base_->drop();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    void hold() {
        if (base_) base_->hold();
    }
    T* object_ = nullptr;
    Object* base_ = nullptr;  // Kept apart so that a member handle needs only a declaration of T.
};

/// A weak handle: test it before use. It converts to and from a plain pointer.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object), life_(object ? object->lifetime() : nullptr) {}
    template <std::derived_from<T> U>
    Weak(const Ref<U>& other) : Weak(other.get()) {}

    T* get() const { return life_ && *life_ && (*life_)->is_alive() ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<Owner*> life_;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

}  // namespace engine
