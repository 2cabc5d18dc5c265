#include "scenes/company/tryst/TrystData.h"

namespace vardel {

Value TrystData::fetchDialog(int index) const {
    if (index < 0 || index >= size()) return {};
    const Value& line = lines_[index];
    return line.is_dict() ? line : Value();
}

void TrystDialogState::transform(const std::string& name) {
    if ((name == StatePlaying && tryPlaying()) || (name == StateIdle && tryIdle()) || (name == StateEnd && tryEnd())) {
        state_ = name;
    }
}

}  // namespace vardel
