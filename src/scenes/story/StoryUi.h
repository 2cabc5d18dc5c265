// The shared widgets as the story screens use them: the wait overlay around a request, and the toast.
#pragma once

#include <string>

#include "core/Prelude.h"

namespace vardel::story_ui {

void show_wait();
void end_wait();
void toast(const std::string& text);

}  // namespace vardel::story_ui
