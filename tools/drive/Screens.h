// The screens that a play script opens directly, those that nothing in the game opens among them, listed for the
// `open` command by each feature's file in screens/.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/Node.h"

namespace drive {

/// A scene replaces the running one; anything else is laid over it.
using ScreenMaker = vardel::Ref<vardel::Node> (*)();
using Request = void (*)();

/// A static one of these lists a screen under its class name.
struct Listed {
    Listed(const std::string& name, ScreenMaker make);
};

/// Signs in with the saved account when nothing has yet, sends `request` for a screen's data as the screen's opener
/// would (none when `cid` is 0), and opens what `screen` makes once the reply to `cid` has come.
vardel::Ref<vardel::Node> fetch(int cid, Request request, ScreenMaker screen);

}  // namespace drive
