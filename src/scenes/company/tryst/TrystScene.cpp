/*
 * Plays a date's chat one line at a time and then offers the way to the wardrobe. The scene polls
 * its state twice a second; in IDLE it hands the next line to the view and moves to PLAYING. The
 * view shows a typing hint or types into the input bar, adds the row to the list and posts
 * kAppeared. That notification returns the scene to IDLE, or to END after the last line, when the
 * start button is added. Both ways out share one flag, so only one of them is taken.
 */
#include "scenes/company/tryst/TrystScene.h"

#include <cmath>
#include <cstdlib>

#include <fmt/core.h>

#include "core/ConfigManager.h"
#include "core/Notifications.h"
#include "engine/Clip.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "scenes/company/CompanyUi.h"
#include "scenes/hub/town/MainScene.h"
#include "scenes/wardrobe/ClothesScene.h"

namespace vardel {
namespace {

using company::H;
using company::ui_font;
using company::W;

// A line with any other nameID, an empty one included, counts as the partner's.
constexpr auto kPlayer = "101";
// Posted by the view and observed by the scene; it is what lets the chat go on to its next line.
constexpr auto kAppeared = "TRYST_DIALOG_APPEARED";
constexpr int kCharactersALine = 16;
constexpr float kRowWidth = 580;

}  // namespace

// The input bar.

Ref<TrystInputBar> TrystInputBar::create(std::function<void()> done) {
    auto bar = make<TrystInputBar>(std::move(done));
    if (!bar->init()) return {};
    return bar;
}

bool TrystInputBar::init() {
    auto* field = add(Sprite::create("pic/tryst/tryst_input.png"));
    const Size mask = pictures().picture("pic/tryst/tryst_input_mask.png").size;
    windowWidth = mask.width;
    // The label sits in a clipping window of the mask's size, so text beyond the field's edges is
    // cut off.
    auto window = ClipRect::create({{0, 0}, mask});
    label = window->add_anchored(Label::create("", ui_font(28), {0, 0, 0}), {0, 0.5f}, {0, mask.height / 2});
    field->add_at(window, {74.5f, 10});
    return true;
}

const std::string& TrystInputBar::shown() const {
    return label->text();
}

// Nothing is shown until the first tick, and an empty text completes on that tick.
void TrystInputBar::startInput(const std::string& text) {
    bytesShown = 0;
    text_ = text;
    label->set_text("");
    every(kTick, "typing", [this] { gogogo(); });
}

// Shows three more bytes a tick and completes on the tick that runs past the end. A text of six
// bytes shows 3, then 6, and on the third tick the bar is cleared and done_ is called.
void TrystInputBar::gogogo() {
    bytesShown += 3;
    if (bytesShown > text_.size()) {
        label->set_text("");
        // A long line leaves the label pinned to the right, so it goes back to the left for the
        // next line.
        label->set_anchor({0, 0.5f});
        label->set_x(0);
        // The timer stops before done_ is called, so that a callback which starts another line
        // would keep its new timer.
        cancel_timers();
        if (done_) done_();
        return;
    }
    // A cut inside a character shows only the whole characters before it.
    std::size_t end = bytesShown;
    while (end > 0 && end < text_.size() && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
    // For "ab你c" the first cut at byte 3 falls inside the wide character and moves back to 2, so
    // "ab" shows; the next tick shows all six bytes.
    label->set_text(text_.substr(0, end));
    // Once the text fills the window its right end is pinned to the window's edge, and the
    // beginning slides out on the left while typing goes on.
    if (label->width() >= windowWidth) {
        label->set_anchor({1, 0.5f});
        label->set_x(windowWidth);
    }
}

// The chat view.

Ref<TrystView> TrystView::create(const std::string&) {
    auto view = make<TrystView>();
    if (!view->init()) return {};
    return view;
}

bool TrystView::init() {
    add_at(Sprite::create("pic/tryst/tryst_bottom.png"), {W() / 2, H() / 2});
    add_at(Sprite::create("pic/tryst/tryst_bg.png"), {W() / 2, H() / 2});
    auto list = TableView::create({kRowWidth, 920}, Direction::Vertical,
                                  {.count = [this] { return row_count(); },
                                   .cell_size = [](int) { return kRowSize; },
                                   .build =
                                       [this](Node& cell, int i) {
                                           // A row is built once and kept in rows. After a reload
                                           // it may still hang in an earlier cell, so it is
                                           // detached first; the reference in rows keeps it alive
                                           // meanwhile.
                                           Ref<Node> row = rows[i];
                                           if (row->parent()) row->detach();
                                           cell.add(row);
                                       }});
    // The player cannot scroll; the list moves only when appearDialog() sets its offset.
    list->set_touch_enabled(false);
    table = add_at(list, {W() / 2 - kRowWidth / 2, H() / 2 - 460});
    auto typing = Label::create("對方正在輸入", ui_font(30));
    typing->set_visible(false);
    hint = add_anchored(typing, {0, 0.5f}, {W() / 2 - 100, 0.95f * H()});
    input = add_at(TrystInputBar::create([this] { whenRightInputCompleted(); }), {W() / 2, 37.5f});
    return true;
}

namespace {

// Every character counts as one, wide or narrow.
int characters_of(const std::string& said) {
    // Bytes with the high bit set are counted in threes, the length of a Chinese character in
    // UTF-8: "你好ab" has 6 of them and 2 plain ones, which makes 4 characters.
    int high = 0, plain = 0;
    for (unsigned char byte : said) ++(byte & 0x80 ? high : plain);
    return high / 3 + plain;
}

// The factor is one sixteenth, rounded up: 16 characters make one line and 17 make two.
int lines_of(const std::string& said) {
    return static_cast<int>(std::ceil(characters_of(said) * 0.0625));
}

}  // namespace

// A single line is 20 points wide per character, so 16 of them reach the 320 points used for
// longer texts. Forty characters make three lines and an area of 320 by 78.
Size TrystView::text_area(const std::string& said) {
    const int characters = characters_of(said);
    const int lines = lines_of(said);
    if (lines == 1) return {characters * 20.0f, 44};
    if (lines == 2) return {320, 60};
    return {320, lines * 26.0f};
}

Ref<Node> TrystView::createDialogDisplay(bool partner, const std::string& said) {
    const Size area = text_area(said);
    auto row = ColorLayer::create({0, 0, 0}, kRowSize);
    row->set_opacity(0);
    const char* side = partner ? "left" : "right";
    auto avatar = Sprite::create(fmt::format("pic/tryst/tryst_avatar_{}.png", side));
    const float aw = avatar->width();
    row->add_at(avatar, {partner ? aw / 2 : kRowWidth - aw / 2, 65});
    // The bubble's picture follows the same line count as the text area, so the two must keep
    // using lines_of().
    const bool one_line = lines_of(said) == 1;
    auto bubble = NineSlice::create(fmt::format("pic/tryst/tryst_bubble_{}_{}.png", side, one_line ? 1 : 2),
                                    {area.width + 20, area.height});
    auto* shown = partner ? row->add_anchored(bubble, {0, 0.5f}, {aw, 65})
                          : row->add_anchored(bubble, {1, 0.5f}, {kRowWidth - aw - 3, 65});
    shown->add_anchored(Label::create(said, ui_font(20), {0, 0, 0}, area, HAlign::Left, VAlign::Centre), {0, 0.5f},
                        {partner ? 14.0f : 6.0f, shown->height() / 2 - 1.5f});
    return row;
}

// The row joins the list's data here but comes into view only at the reload in appearDialog(). It
// has to be added first, because prepareLeftDialog() reads the number of rows.
void TrystView::insertDialog(bool partner, const std::string& said) {
    rows.push_back(createDialogDisplay(partner, said));
    if (partner) {
        prepareLeftDialog();
    } else {
        prepareRightDialog(said);
    }
}

void TrystView::prepareLeftDialog() {
    // A chat that opens with the partner shows that line at once, without the typing hint.
    if (rows.size() == 1) {
        appearDialog();
        return;
    }
    hint->set_visible(true);
    after(kHint, "hint", [this] {
        hint->set_visible(false);
        appearDialog();
    });
}

void TrystView::prepareRightDialog(const std::string& said) {
    input->startInput(said);
}

void TrystView::whenRightInputCompleted() {
    appearDialog();
}

void TrystView::appearDialog() {
    // Seven rows of 130 points take 910 of the list's 920; the eighth makes 1040 and puts the
    // offset at -120.
    table->reload();
    // Once the rows are taller than the list, its offset goes below zero: bringing it back to zero keeps the
    // newest rows in view at the bottom.
    if (const Vec2 offset = table->offset(); offset.y < 0) table->set_offset({offset.x, 0});
    after(kAppear, "appeared", [this] { whenDialogAppeared(); });
}

void TrystView::whenDialogAppeared() {
    post(kAppeared);
}

// The scene.

Ref<TrystScene> TrystScene::create(const std::string& id) {
    auto scene = make<TrystScene>();
    if (!scene->init(id)) return {};
    return scene;
}

bool TrystScene::init(const std::string& id) {
    index = 0;
    lines = TrystData::create(ConfigManager::Inst()->trystDialog(id));
    view = add(TrystView::create(id));
    auto back =
        Button::create("pic/tryst/tryst_btn_goback.png", "pic/tryst/tryst_btn_goback.png", [this] { onBtnGoback(); });
    back->set_position({W() / 2 - 285, 0.95f * H()});
    add(Menu::at_origin({back}), 10);
    if (lines->size() == 0) {
        log_warning("the date {} has no chat", id);
        // Leaving waits for a timer, because create() has not yet returned this scene to its
        // caller.
        after(0, "abandon", [this] { abandon("約會資料有誤,請稍後再試."); });
    }
    return true;
}

void TrystScene::abandon(const std::string& why) {
    company::toast(why);
    onBtnGoback();
}

void TrystScene::on_enter() {
    Scene::on_enter();
    observe(kAppeared, [this] { onDialogAppeared(); });
    // With no lines there is nothing to play, and the timer set in init() leads back to the hub.
    if (lines->size() == 0) return;
    dialogState.transform(TrystDialogState::StateIdle);
    every(0.5f, "playing", [this] { playing(); });
}

void TrystScene::on_exit() {
    cancel_timers();
    Scene::on_exit();
}

// While a line is coming up the state is PLAYING and the tick does nothing, so lines cannot
// overlap however long one takes.
void TrystScene::playing() {
    const std::string state = dialogState.curState();
    if (state == TrystDialogState::StateEnd) {
        cancel("playing");
        setCouldStart();
        return;
    }
    if (state != TrystDialogState::StateIdle) return;
    dialogState.transform(TrystDialogState::StatePlaying);
    const Value line = lines->fetchDialog(index);
    view->insertDialog(company::table_text(line, "nameID") != kPlayer, company::table_text(line, "said"));
    const int next = lines->next_after(index);
    if (next == -1 && company::table_text(line, "next") != "-1")
        log_warning("a date's line {} names no line after it", index);
    // The index moves on before the line has appeared, so onDialogAppeared() already sees what
    // follows: -1 there means the line just shown was the last.
    index = next;
}

void TrystScene::onDialogAppeared() {
    dialogState.transform(index == -1 ? TrystDialogState::StateEnd : TrystDialogState::StateIdle);
}

void TrystScene::setCouldStart() {
    auto start = company::scaled_button(
        "pic/tryst/tryst_btn_start.png", [this] { onBtnStartTryst(); }, 1.012f);
    start->set_position({W() / 2 + 260, 37.5f});
    add(Menu::at_origin({start}), 10);
}

// The flag is shared with onBtnStartTryst(), so a second tap during the fade does not replace the
// scene again.
void TrystScene::onBtnGoback() {
    if (leaving) return;
    leaving = true;
    if (auto hub = MainScene::create()) stage().replace_scene(Scene::with(hub), company::kFade);
}

void TrystScene::onBtnStartTryst() {
    if (leaving) return;
    leaving = true;
    // The hint for the wardrobe is read from the chat's first line, whichever line ended it.
    const std::string tip = company::table_text(lines->fetchDialog(0), "tishi");
    if (auto wardrobe = ClothesScene::create_with_tryst(tip)) {
        stage().replace_scene(Scene::with(wardrobe), company::kFade);
    }
}

}  // namespace vardel
