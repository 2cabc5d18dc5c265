#include "scenes/company/tryst/TrystData.h"

#include <cstdlib>

namespace vardel {

Value TrystData::fetchDialog(int index) const {
    if (index < 0 || index >= size()) return {};
    const Value& line = lines_[index];
    return line.is_dict() ? line : Value();
}

std::string TrystData::text(const Value& line, std::string_view key) {
    const Value& value = line[key];
    return value.is_string() ? value.as_string() : std::string();
}

int TrystData::next_after(int index, const std::vector<bool>& shown) const {
    // A number stored otherwise than as text reads as empty text, that is 0.
    const int next = std::atoi(text(fetchDialog(index), "next").c_str());
    if (next < 0 || next >= size()) return -1;
    if (next < static_cast<int>(shown.size()) && shown[next]) return -1;
    return next;
}

void TrystDialogState::transform(const std::string& name) {
    if ((name == StatePlaying && tryPlaying()) || (name == StateIdle && tryIdle()) || (name == StateEnd && tryEnd())) {
        state_ = name;
    }
}

}  // namespace vardel
