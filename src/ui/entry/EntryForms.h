// The edit boxes of the account forms.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/TextInput.h"

namespace vardel::entry {

struct BoxSpec {
    const char* placeholder;
    bool masked;
    int tag;
    Vec2 at;  // In fractions of the form's picture.
};

/// A 360 x 60 box of at most 16 characters on the form's picture.
EditBox* add_account_box(Node& form, const BoxSpec& spec);

}  // namespace vardel::entry
