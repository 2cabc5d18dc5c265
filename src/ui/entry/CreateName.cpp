/*
 * Builds the nickname form each time the scene is entered, and sends the name once it passes the
 * local checks. The confirm button reads the box, check_nickname() shows the first complaint as a
 * toast, and only a name without one brings up the wait overlay and the request. The checks
 * themselves are free functions that need no scene.
 */
#include "ui/entry/CreateName.h"

#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "core/FileManager.h"
#include "core/SettingKeys.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "engine/Host.h"
#include "engine/Label.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"
#include "ui/entry/EntryKit.h"

namespace vardel {
namespace {

constexpr float kConfirmScale = 1.1f;
constexpr int kMaxCharacters = 12;

}  // namespace

// Only counts bytes and does not decode: "ab中" gives 2 ascii and 3 high bytes, a weight of 4.
NicknameWeight weigh_nickname(std::string_view text) {
    NicknameWeight weight;
    for (const char byte : text) {
        if (static_cast<unsigned char>(byte) < 0x80) {
            ++weight.ascii;
        } else {
            ++weight.high_bytes;
        }
    }
    return weight;
}

// The order decides which message the player sees, as only the first failure is reported. Six
// Chinese characters are 18 bytes and weigh 12, which passes; a seventh makes 14 and is too long.
std::string nickname_complaint(std::string_view text) {
    if (text.empty()) return "昵稱不能為空";
    const NicknameWeight weight = weigh_nickname(text);
    // The text is not empty here, so zero units means just one or two high bytes.
    if (weight.units() == 0) return "昵稱錯誤,請重新輸入";
    // Tested before the weight, whose division by three would silently drop leftover bytes. A lone
    // "é" takes two bytes and is refused here.
    if (!weight.well_formed()) return "昵稱中含有非法字符,請重新輸入";
    if (weight.weight() > kNicknameWeightLimit) return "昵稱過長, 中文不能超過六個漢字~!";
    if (FileManager::Inst()->is_illegal(text)) return "昵稱中含有非法字符,請重新輸入";
    return {};
}

CreateName::CreateName() {
    DataManager::Inst()->onEvent("启动事件", "昵称界面", "进入昵称界面");
    set_touch_enabled(true);
}

void CreateName::show() {
    stage().replace_scene(this);
}

void CreateName::on_enter() {
    create_baes_view();
}

// Gives up the input focus, so that it does not stay with this form's box after the scene has
// left.
void CreateName::on_exit() {
    stage().set_focus(nullptr);
}

void CreateName::create_baes_view() {
    // Clears the form of an earlier entry, so that entering again does not stack a second one.
    // nickname_box points into the old form until it is set again below.
    remove_children();
    const auto* display = DisplayManager::Inst();
    const std::string font = DisplayManager::fangzhengFont();
    auto* form =
        add_at(Sprite::create("pic/loginScene/nickname_box.png"), Vec2(display->W() / 2, 0.62f * display->H()));
    auto title = Label::create("魅力與智慧並存的總裁大人,我該如何稱呼您?", Font{font, 26}, Color{128, 128, 155},
                               Size(340, 80), HAlign::Centre, VAlign::Centre);
    form->add_at(title, form->at(0.5f, 0.68f));

    auto box = EditBox::create({380, 44}, "pic/loginScene/99.png", Font{font, 36});
    // This cap does not replace the weight check: twelve Chinese characters would weigh 24, twice
    // the limit.
    box->set_max_length(kMaxCharacters);
    box->set_text_color(kWhite);
    box->set_placeholder("請輸入昵稱");
    // Offers a ready guest name. Its two Chinese characters weigh 4, which leaves 8 for the sid.
    box->set_text("遊客" + DataManager::Inst()->getLogin()->obtain_sid());
    nickname_box = form->add_at(box, form->at(0.55f, 0.45f));

    auto hint = Label::create("遊戲中有一次免費改名的機會!", Font{font, 24}, DisplayManager::defalutColor());
    form->add_at(hint, form->at(0.5f, 0.32f));

    auto confirm = entry::scaled_button(
        "pic/common/btn_confirm.png", kConfirmScale, kConfirmScale * DisplayManager::btn_scale(),
        [this] { on_btn_confirem(); }, TapSound::Confirm);
    form->add(entry::menu_with(confirm, form->at(0.5f, 0.16f)));

    // The hub's daily draw counters start from this day.
    settings().set(setting::kTmMDay, std::to_string(host().clock->today().day));
    // As this is part of building the form, every entry to the scene sets both counters back to
    // zero.
    settings().set(setting::kTmOne, "0");
    settings().set(setting::kTmTen, "0");
    settings().flush();
}

int CreateName::check_nickname(const std::string& text) {
    const std::string complaint = nickname_complaint(text);
    if (!complaint.empty()) PromptLayer::show(complaint);
    return complaint.empty() ? 1 : 0;
}

// Needs the form to have been built, since nickname_box is null until the scene is entered. The
// talking flag is set at each press, even when the name is then refused.
void CreateName::on_btn_confirem() {
    DataManager::Inst()->setInit_TalkingBool(1);
    nickname_box->close_keyboard();
    const std::string text = nickname_box->text();
    if (check_nickname(text) != 1) return;
    // The overlay goes up only after the check, so a refused name leaves the form free for another
    // try.
    Loading2::Inst()->show_loading();
    NetManager::Inst()->save_nickname_904(text);
}

}  // namespace vardel
