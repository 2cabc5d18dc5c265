// State that lasts as long as the process.
#pragma once

namespace engine {

/// The one T of the process. It is never destroyed, so the destructors of other statics may still use it.
template <class T>
T& lasting() {
    static T* const instance = new T;
    return *instance;
}

}  // namespace engine
