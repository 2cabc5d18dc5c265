#include "scenes/company/tryst/TrystData.h"

#include "scenes/company/CompanyUi.h"

namespace vardel {

Value TrystData::fetchDialog(int index) const {
    if (index < 0 || index >= size()) return {};
    const Value& line = lines_[index];
    return line.is_dict() ? line : Value();
}

int TrystData::next_after(int index) const {
    // A number stored otherwise than as text reads as empty text, that is 0: the chat starts over, and the back
    // button still leads out.
    const int next = company::table_number(fetchDialog(index), "next");
    if (next < 0 || next >= size()) return -1;
    return next;
}

void TrystDialogState::transform(const std::string& name) {
    if ((name == StatePlaying && tryPlaying()) || (name == StateIdle && tryIdle()) || (name == StateEnd && tryEnd())) {
        state_ = name;
    }
}

}  // namespace vardel
