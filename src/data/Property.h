// A stored value with a plain getter and setter.
#pragma once

#include <utility>

/// Declares getName(), setName() and the private field Name_, which starts as the optional third argument or as zero.
/// For use in the public section of a class.
#define VARDEL_PROPERTY(Type, Name, ...) \
    const Type& get##Name() const {      \
        return Name##_;                  \
    }                                    \
    void set##Name(Type value) {         \
        Name##_ = std::move(value);      \
    }                                    \
                                         \
private:                                 \
    Type Name##_{__VA_ARGS__};           \
                                         \
public:                                  \
    static_assert(true)
