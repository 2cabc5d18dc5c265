/*
 * Gives the entry pop-ups their closing rules; the back key and the outside tap both end in the
 * subclass's own remove().
 */
#include "ui/entry/EntryPanel.h"

#include "ui/entry/EntryKit.h"

namespace vardel::entry {

EntryPanel::EntryPanel() {
    set_touch_enabled(true);
}

void EntryPanel::on_enter() {
    arm_back_later(*this);
}

void EntryPanel::on_back() {
    // Only the first press acts.
    if (++back_count <= 1) return remove();
    back_count = 0;
}

bool EntryPanel::on_touch_began(const Touch& touch) {
    // With closes_outside off the touch is not claimed either.
    if (!closes_outside) return false;
    if (touch_area && !touch_area->contains(touch.location)) remove();
    return true;
}

}  // namespace vardel::entry
