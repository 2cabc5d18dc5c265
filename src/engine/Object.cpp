#include "engine/Object.h"

#include <vector>

#include "engine/Lasting.h"

namespace engine {
namespace {
struct Dropped : std::vector<Object*> {};
}  // namespace

void Object::hold() {
    ++holders_;
    dropped_ = false;
}

void Object::drop() {
    if (--holders_ > 0) return;
    dropped_ = true;
    if (!std::exchange(queued_, true)) lasting<Dropped>().push_back(this);
}

void destroy_dropped_objects() {
    auto& dropped = lasting<Dropped>();
    // The list grows on the way: a parent's destruction drops its children.
    for (std::size_t i = 0; i < dropped.size(); ++i) {
        Object* object = dropped[i];
        if (object->holders_ == 0) {
            delete object;
        } else {
            object->queued_ = false;
        }
    }
    dropped.clear();
}

}  // namespace engine
