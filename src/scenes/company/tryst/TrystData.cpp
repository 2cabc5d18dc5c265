#include "scenes/company/tryst/TrystData.h"

#include <cstdlib>

namespace vardel {

Value TrystData::fetchDialog(int index) const {
    if (index < 0 || index >= size()) return {};
    const Value& line = lines_[index];
    return line.is_dict() ? line : Value();
}

int TrystData::next_after(int index, const std::vector<bool>& shown) const {
    // Every value of a line is text: a number stored otherwise reads as empty text, that is 0.
    const Value line = fetchDialog(index);
    const Value& written = line["next"];
    const int next = written.is_string() ? std::atoi(written.as_string().c_str()) : 0;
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
