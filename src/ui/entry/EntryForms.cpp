/*
 * Builds one account edit box in a fixed style, so that forms vary only the placeholder, masking,
 * tag and place.
 */
#include "ui/entry/EntryForms.h"

#include "core/DisplayManager.h"

namespace vardel::entry {
namespace {

constexpr Size kBoxSize{360, 60};
constexpr int kMaxCharacters = 16;
constexpr Color kPlaceholderColor{178, 176, 176};

}  // namespace

EditBox* add_account_box(Node& form, const BoxSpec& spec) {
    auto box = EditBox::create(kBoxSize, "pic/loginScene/99.png", Font{DisplayManager::fangzhengFont(), 26});
    box->set_max_length(kMaxCharacters);
    box->set_password(spec.masked);
    box->set_text_color(kBlack);
    box->set_placeholder(spec.placeholder, kPlaceholderColor);
    // The spec's fractions become picture coordinates here: 0.5, 0.25 on a 400 x 200 form gives
    // 200, 50.
    return form.add_at(box, form.at(spec.at.x, spec.at.y), {}, spec.tag);
}

}  // namespace vardel::entry
