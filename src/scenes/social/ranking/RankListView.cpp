/*
 * Keeps a ranking in source_, shows it in a table, and tracks one selection in selected_, where -1
 * stands for the player's own plate. onTitleToggle drives the rest: it flips duel_, stores the
 * other list, rebuilds the plate, resets the selection, posts it and reloads the rows. Taps on a
 * row or on the plate change selected_ first, then repaint and post. Friend requests run beside
 * this: ids wait in asked_ from the sending of a request until its answer or refusal takes the
 * oldest one out.
 */
#include "scenes/social/ranking/RankListView.h"

#include <fmt/format.h>

#include "core/AppUtil.h"
#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/CompetitionComp.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "data/RankingComp.h"
#include "data/ShowComp.h"
#include "engine/Action.h"
#include "engine/Label.h"
#include "net/NetManager.h"
#include "scenes/social/SocialWidgets.h"
#include "ui/common/PromptLayer.h"

namespace vardel {

namespace {

constexpr Color kNameColor{109, 98, 96};
constexpr Color kDaysColor{255, 46, 46};
constexpr const char* kRowPictures[] = {"pic/ranklist/rl_bar_first.png", "pic/ranklist/rl_bar_second.png",
                                        "pic/ranklist/rl_bar_third.png", "pic/ranklist/rl_bar_other.png"};
// As wide as a row, so each row starts its slide one full row width to the right of its place.
constexpr float kSlide = 252;
constexpr float kPlateDigitX = 42.84f;
constexpr auto kRingAnimation = "rl_switch_ring";
constexpr int kMessageCommand = 803;

DataManager& store() {
    return *DataManager::Inst();
}

}  // namespace

// source_ starts as an empty list, so the table has no rows and there is no own plate until
// onTitleToggle has run.
RankListView::RankListView() {
    const DisplayManager& display = *DisplayManager::Inst();
    // The anchor is the bottom centre, so half the picture's width is taken off to make the panel
    // end at the screen's right edge: a 260 wide picture on a 640 wide screen stands at 510.
    panel_ = add_anchored(Sprite::create(kPanel), {0.5f, 0},
                          {display.W() - pictures().picture(kPanel).size.width / 2, 0.158f * display.H()});
    const float pw = panel_->width(), ph = panel_->height();

    auto title = Toggle::create(
        {Sprite::create("pic/ranklist/rl_title_1.png"), Sprite::create("pic/ranklist/rl_title_2.png")}, {});
    Toggle* toggle = title.get();
    // Set after creation because the callback needs the toggle's own pointer, which does not exist
    // before.
    title->set_callback([this, toggle] { onTitleToggle(toggle); });
    title->set_position({0.52f * pw, 0.95f * ph});
    panel_->add(Menu::at_origin({title}), 1);

    TableSource source{
        .count = [this] { return count(); },
        .cell_size = [](int) { return kCell; },
        .build = [this](Node& cell, int index) { build_cell(cell, index); },
    };
    auto table = TableView::create(kTable, Direction::Vertical, std::move(source), TableView::Fill::TopDown);
    table->set_position({5, 2});
    table_ = panel_->add(table, 1);
    table_->on_tap = [this](int index) { tableCellTouched(index); };
    // Seven rows of 106 make 742, more than the table's 686, while six make 636 and fit; so
    // holding starts at seven.
    table_->on_scroll = [this] {
        // A list longer than the panel holds still at its ends.
        if (table_->count() >= kHeldFrom) table_->set_offset(table_->clamped(table_->offset()));
    };
}

// Only stores the list. The table reads source_ through its callbacks, so a reload() has to follow
// before the rows match it.
void RankListView::setDatasource(RankSource source) {
    source_ = std::move(source);
}

int RankListView::count() const {
    return static_cast<int>(std::visit([](const auto& list) { return list.size(); }, source_));
}

RankEntry RankListView::entry(int index) const {
    // An index outside the list, -1 included, means the player herself; this is how picked()
    // answers while the own plate is selected.
    if (index < 0 || index >= count()) return own_entry();
    return std::visit([index](const auto& list) { return RankEntry::of(*list[index]); }, source_);
}

// Starts from the player's show data and puts the login id in. In the duel ranking her duel entry
// replaces all of that; without one, only the number changes, to the show data's competition().
RankEntry RankListView::own_entry() const {
    RankEntry own = RankEntry::of(*store().getShow());
    own.id = store().getLogin()->obtain_sid();
    if (duel_) {
        if (const auto& self = store().getCompetition()->getSelf()) {
            own = RankEntry::of(*self);
            // The assignment above replaced the whole entry, id included, so the id is set once
            // more.
            own.id = store().getLogin()->obtain_sid();
        } else {
            own.number = store().getShow()->competition();
        }
    }
    return own;
}

RankEntry RankListView::picked() const {
    return entry(selected_);
}

int RankListView::own_index() const {
    // Before the first answer the components still hold their first values, which name no row.
    if (count() == 0) return -1;
    // Counted from zero, as createPlate adds one before drawing it.
    return duel_ ? store().getCompetition()->getSelfRank() : store().getRanking()->getSelfRank();
}

void RankListView::onTitleToggle(Toggle* /*toggle*/) {
    AudioManager::Inst()->comfirm_effect();
    // The flag is flipped before anything else, since own_index, own_entry, post_selection and
    // showUpdateDays all read it.
    duel_ = !duel_;
    if (duel_) {
        setDatasource(store().getCompetition()->getRanklist());
    } else {
        setDatasource(store().getRanking()->ranking());
    }
    // Comes after setDatasource, because own_index asks for the count of the new list, and before
    // the lines below, because it replaces the toggle they set.
    updateSelfPlate(own_index());
    if (count() > 0) {
        selected_ = 0;
        if (Toggle* plate = self_toggle_) {
            // Look 0 is the plain plate and look 1 the chosen one. The plate takes taps only while
            // it is not the selection, so an empty list, which selects it, also disables it.
            plate->set_index(0);
            plate->set_enabled(true);
        }
        hideEmptyTip();
    } else {
        selected_ = -1;
        if (Toggle* plate = self_toggle_) {
            plate->set_index(1);
            plate->set_enabled(false);
        }
        showEmptyTip();
    }
    post_selection();
    // The rows take their selected look from selected_ while they are built, so this must follow
    // the reset above.
    reload();
    showUpdateDays();
}

void RankListView::post_selection() const {
    // The own duel entry may not have come: then nothing is posted with the notification.
    const bool own_missing = selected_ < 0 && duel_ && !store().getCompetition()->getSelf();
    post(duel_ ? notify::kNeedChangeCompetition : notify::kNeedChangeShower, own_missing ? Value() : picked().posted());
}

// Slides the rows in one after another: row 3 waits 0.3 seconds, moves for 0.7 and is home after
// 1.0. Rows without a built cell are skipped.
void RankListView::reload() {
    table_->reload();
    for (int index = 0; index < count(); ++index) {
        Node* cell = table_->cell(index);
        Node* row = cell ? cell->child<Node>(kCellTag) : nullptr;
        if (!row) continue;
        // Read before the row is moved away, since it is where the slide has to end.
        const Vec2 home = row->position();
        row->set_position(home + Vec2{kSlide, 0});
        row->run(act::sequence({act::delay(0.1f * static_cast<float>(index)), act::move_to(0.7f, home)}));
    }
}

void RankListView::build_cell(Node& cell, int index) {
    cell.add(createItemCell(index), 2, kCellTag);
    auto* row = cell.child<RankListCell>(kCellTag);
    // The look comes from selected_ alone, so selected_ has to be changed before a cell is
    // refreshed.
    if (index == selected_) {
        row->selected();
    } else {
        row->unselected();
    }
}

Ref<RankListCell> RankListView::createItemCell(int index) {
    // Rows 0, 1 and 2 have a picture each; from row 3 on, std::min keeps the index at the fourth.
    auto row = RankListCell::create(kRowPictures[std::min(index, 3)]);
    // The kind of row follows the list that source_ holds, not duel_. The index is not checked
    // here, so it must lie within the list.
    if (const auto* duellists = std::get_if<1>(&source_)) {
        row->configCompetition(index, *(*duellists)[index], kRow.width, kRow.height);
    } else {
        row->configShower(index, *std::get<0>(source_)[index], kRow.width, kRow.height);
    }
    return row;
}

void RankListView::tableCellTouched(int index) {
    AudioManager::Inst()->right_effect();
    if (index != selected_ && index >= 0 && index < count()) {
        // The new index is stored before either cell is refreshed, so the old row is built plain
        // and the new one selected. A previous -1 was the own plate, which has no cell.
        const int previous = std::exchange(selected_, index);
        if (previous >= 0) table_->refresh_cell(previous);
        table_->refresh_cell(index);
        post_selection();
    }
    if (Toggle* plate = self_toggle_) {
        // Done for a tap on the row already selected as well; it leaves the plate plain and ready
        // to be tapped.
        plate->set_index(0);
        plate->set_enabled(true);
    }
}

void RankListView::onSelfBarToggle() {
    Toggle* plate = self_toggle_;
    // Only the turn to the chosen look selects the player; any other call leaves the selection
    // alone.
    if (!plate || plate->index() != 1) return;
    const int previous = std::exchange(selected_, -1);
    if (previous >= 0) table_->refresh_cell(previous);
    // A second tap would turn the plate back to plain with nothing else selected, so it rests
    // until a row is tapped or the ranking is switched.
    plate->set_enabled(false);
    post_selection();
}

// Name, number and rank are drawn into the plate, so new values need a new plate; the old menu
// goes first so that two never lie on each other.
void RankListView::updateSelfPlate(int rank) {
    if (Menu* old = self_menu_) old->remove();
    auto chosen = createPlate(rank);
    // Depth -1 puts the bar behind the plate's other children.
    chosen->add_at(Sprite::create(RankListCell::kSelectedBar), {126, 48}, -1);
    auto plate = Toggle::create({createPlate(rank), chosen}, [this] { onSelfBarToggle(); });
    plate->set_position({0.52f * panel_->width(), 0.85f * panel_->height()});
    self_toggle_ = plate.get();
    self_menu_ = panel_->add(Menu::at_origin({plate}), 2);
}

Ref<Sprite> RankListView::createPlate(int rank) {
    auto plate = Sprite::create("pic/ranklist/rl_bar_self.png");
    const RankEntry own = own_entry();
    plate->add_at(Label::create(own.nickname, social::font(22), kNameColor, {200, 30}, HAlign::Left, VAlign::Centre),
                  {189, 65.28f}, 0, RankListCell::kNameTag);
    // The caption ends at this point and the number starts 2 to the right of it, so a longer
    // number grows to the right and never over the caption.
    const Vec2 caption_at{201.6f, 36};
    plate->add_anchored(Sprite::create(duel_ ? RankListCell::kDuelCaption : RankListCell::kPopularityCaption),
                        {1, 0.5f}, caption_at, 0, RankListCell::kCaptionTag);
    plate->add_anchored(Label::create(std::to_string(own.number), social::font(20)), {0, 0.5f},
                        caption_at + Vec2{2, -1.5f}, 0, RankListCell::kNumberTag);
    // Ranks come in from zero: 0 is drawn as 1, while -1 becomes 0 and gets the picture for the
    // unranked.
    const int shown = rank + 1;
    if (shown <= 0) {
        plate->add_at(Sprite::create(kNotRanked), {kPlateDigitX, 48});
    } else {
        RankListCell::add_rank_digits(*plate, shown, kPlateDigitX, 48);
    }
    return plate;
}

void RankListView::showEmptyTip() {
    // Built on the first empty list and afterwards only shown and hidden.
    if (!empty_tip_) {
        const DisplayManager& display = *DisplayManager::Inst();
        auto tip = Node::create();
        tip->add(Label::create(kEmptyText, social::font(24), DisplayManager::dullBlueColor()));
        empty_tip_ = add_at(tip, {display.W() - 126, 0.6f * display.H()}, 100);
    }
    if (Node* tip = empty_tip_) tip->set_visible(true);
}

void RankListView::hideEmptyTip() {
    if (Node* tip = empty_tip_) tip->set_visible(false);
}

void RankListView::showUpdateDays() {
    if (!days_tip_) {
        auto tip = Sprite::create("pic/ranklist/rl_competition_tip.png");
        const auto& theme = store().getCompetition()->getTheme();
        // Days are shown from one: getDay() of 0 reads as 1, and so does a missing theme.
        const int days = theme ? theme->getDay() + 1 : 1;
        tip->add_at(Label::create(std::to_string(days), social::font(20), kDaysColor), tip->at(0.8f, 0.5f));
        days_tip_ = add_at(tip, panel_->position() + Vec2{2, panel_->height() + 16}, 1);
    }
    if (Sprite* tip = days_tip_) tip->set_visible(duel_);
}

void RankListView::showSwitchTip() {
    if (ConfigManager::Inst()->pkSwitchTipCount() < 1) return;
    Animation ring = AppUtil::animationWithPics("res/pic/guide/quan/guide_quan%d.png", 13, 9, 0.2f);
    for (Frame& frame : ring.frames) frame = corner_piece(frame, {129, 129});
    pictures().store_animation(kRingAnimation, ring);
    auto circle = Sprite::create("res/pic/guide/quan/guide_quan1.png");
    circle->run(act::forever(act::animate(pictures().animation(kRingAnimation))));
    Sprite* placed = panel_->add_at(circle, panel_->at(0.6f, 0.95f), 100);
    const Vec2 from = placed->at(0.3f, 0.62f), to = placed->at(0.45f, 0.48f);
    auto arrow = Sprite::create("res/pic/guide/guide_jiantou1.png");
    arrow->set_anchor({0, 1});
    arrow->set_position(from);
    // Each round takes 0.2 + 0.2 + 0.6 = 1 second, so the arrow points for ten seconds and then
    // removes itself, while the ring goes on turning.
    arrow->run(act::sequence(
        {act::repeat(act::sequence({act::move_to(0.2f, to), act::move_to(0.2f, from), act::delay(0.6f)}), 10),
         act::remove_self()}));
    placed->add(arrow, 1);
}

void RankListView::onAddFriend(const Value& index) {
    const int row = index.as_int();
    // Without this check entry() would hand back the player's own entry, and she would ask
    // herself.
    if (row < 0 || row >= count()) return;
    const std::string id = entry(row).id;
    // The id is kept rather than the row, as the rows may belong to the other ranking when the
    // answer comes. It is queued before sending, so that it is there for the answer.
    asked_.push_back(id);
    NetManager::Inst()->send_message_803(id, MessageKind::FriendRequest);
}

void RankListView::tobeFriend_callback_803() {
    // The answer names nobody; answers come in the order of the requests. An answer to another screen's request
    // (the chat window's, say) is not this panel's to confirm.
    if (asked_.empty()) return;
    mark_added(asked_.front());
    asked_.pop_front();
    PromptLayer::show("成功添加好友~!");
}

void RankListView::mark_added(const std::string& id) {
    for (int index = 0; index < count(); ++index) {
        // Goes on after a match, so each row with this id is marked. Nothing happens when the list
        // shown does not hold the player.
        if (entry(index).id != id) continue;
        std::visit([index](const auto& list) { list[index]->setAdded(true); }, source_);
        table_->refresh_cell(index);
    }
}

void RankListView::on_enter() {
    Layer::on_enter();
    observe(notify::kOnAddFriend, &RankListView::onAddFriend);
    observe(reply_name(803), &RankListView::tobeFriend_callback_803);
    // A refused request is over too, so that the next answer does not mark the player who refused.
    observe(notify::kRequestGaveUp, [this](const Value& cid) {
        // Refusals of other commands must leave the queue alone, or later answers would be matched
        // with the wrong player.
        if (cid.as_int() == kMessageCommand && !asked_.empty()) asked_.pop_front();
    });
    showSwitchTip();
}

void RankListView::on_exit() {
    stop_observing();
    Layer::on_exit();
}

}  // namespace vardel
