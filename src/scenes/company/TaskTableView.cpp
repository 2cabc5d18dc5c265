/*
 * Lists the tasks that the data manager holds as its task source in a scrolling table and turns
 * taps into a selection or an opened task. The constructor copies the tasks, fills the table and
 * scrolls it near the newest unlocked row; the table then calls back to build, press, tap and
 * clamp. Rows exist only while the table keeps a cell for them, so the chosen row is remembered as
 * an index and its nodes are looked up again by tag. A tap passes through touch_row(), which
 * restyles the old and new rows or, on a repeated tap, announces the opening and closes the list
 * to further input.
 */
#include "scenes/company/TaskTableView.h"

#include <fmt/core.h>

#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "data/MissionComp.h"
#include "data/PlayerComp.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "scenes/company/CompanyUi.h"

namespace vardel {
namespace {

constexpr auto kFolder = "res/pic/taskScene/";
constexpr auto kSheet = "res/pic/taskScene/task_newButton.plist";
constexpr int kBadgeRating = 5;
constexpr float kStarX[] = {0.28f, 0.41f, 0.54f, 0.67f, 0.8f};

std::string picture(const std::string& name) {
    return kFolder + name;
}

DataManager& store() {
    return *DataManager::Inst();
}

// The second number is the state: icon 3 gives "task_button_3_1.png" at rest and
// "task_button_3_2.png" when selected. The names are frames of kSheet, so the sheet must be loaded
// before a row is built.
std::string button_frame(int icon, bool selected) {
    return fmt::format("task_button_{}_{}.png", icon, selected ? 2 : 1);
}

}  // namespace

TaskTableView::TaskTableView() {
    tasks_ = store().getTaskSource();
    pictures().load_sheet(kSheet);
    rowCount = tasks_.size();
    // These callbacks capture this and read the members when called, so tasks_ and rowCount must
    // be set before reload() asks for rows.
    TableSource source{.count = [this] { return rowCount; },
                       .cell_size =
                           [](int) {
                               return Size{kRowWidth, kRowHeight};
                           },
                       .build = [this](Node& cell, int index) { build_row(cell, index); }};
    auto table = TableView::create({kRowWidth, kViewHeight}, Direction::Vertical, std::move(source));
    table->on_tap = [this](int index) { touch_row(index); };
    table->on_highlight = [this](int index) { press(index, true); };
    table->on_unhighlight = [this](int index) { press(index, false); };
    table->on_scroll = [this] { clamp_scroll(); };
    // table_ is assigned before reload() because button_of() and clamp_scroll() go through it and
    // do nothing while it is null.
    table_ = add_anchored(table, {0, 0}, {0, 0}, 1, 0);
    table->reload();

    const int mission = store().getPlayer()->mission;
    // Stops at the first locked task, which relies on the ids rising with the row. If even the
    // first task is locked, lastUnlocked stays 0.
    for (int i = 0; i < rowCount; ++i) {
        if (task_id(i) > mission) break;
        lastUnlocked = i;
    }
    // Aims to show four rows past the last unlocked one. With 12 rows and lastUnlocked 3, k is 7
    // and the offset is -110 * (12 - 1 - 7) = -440, leaving four rows further down. When fewer
    // than four rows follow, the table goes to its maximum offset instead.
    const int k = lastUnlocked + 4;
    if (k < rowCount) {
        table->set_offset({0, -kRowHeight * static_cast<float>(rowCount - 1 - k)});
    } else {
        table->set_offset(table->max_offset());
    }
}

int TaskTableView::task_id(int index) const {
    return company::table_number(tasks_[index], "id");
}

int TaskTableView::icon(int index) const {
    return company::table_number(tasks_[index], "icon");
}

// The player's mission is the highest open id: a task whose id equals it can be played, the next
// one cannot. It is read on each call, so taps follow the current progress even on rows built
// earlier.
bool TaskTableView::locked(int index) const {
    return task_id(index) > store().getPlayer()->mission;
}

void TaskTableView::clamp_scroll() {
    // Six rows take 660 of the view's 803 units, so such short lists have nothing to clamp. The
    // null check covers scroll events that arrive before the constructor has stored the table.
    if (rowCount < 7 || !table_) return;
    const Vec2 offset = table_->offset();
    const float low = table_->min_offset().y, high = table_->max_offset().y;
    if (offset.y < low) table_->set_offset({offset.x, low});
    if (offset.y > high) table_->set_offset({offset.x, high});
}

void TaskTableView::add_rating(Node& button, int index) const {
    const float w = button.width(), h = button.height();
    const int rating = store().getMission()->mission_rating(task_id(index));
    // A full rating is drawn as one badge in place of five stars. It carries kStarTag, the tag of
    // star 0, so the loops in select() and deselect() that hide or remove stars also reach the
    // badge.
    if (rating >= kBadgeRating) {
        auto badge = Sprite::create(picture("task_xing5.png"));
        badge->set_scale(0.8f);
        button.add_at(badge, {0.5f * w, 0.4f * h}, {}, kStarTag);
        return;
    }
    for (int i = 0; i < 5; ++i) {
        auto star = Sprite::create(picture("task_xing1.png"));
        star->set_scale(0.8f);
        // A rating of 3 fills stars 0, 1 and 2. The filled picture is a child of the empty star,
        // so hiding or removing the star takes both.
        if (i < rating) {
            auto filled = Sprite::create(picture("task_xing2.png"));
            filled->set_scale(0.8f);
            star->add_at(filled, star->middle());
        }
        button.add_at(star, {kStarX[i] * w, 0.34f * h}, {}, kStarTag + i);
    }
}

// Builds a row from the current state, including whether it is the selected one, since the table
// may ask for it again at any scroll. The button's tag is the row index, and its parts use the
// index plus a large base, which is how button_of(), press(), select() and deselect() find them.
void TaskTableView::build_row(Node& cell, int index) {
    cell.set_tag(index);
    const Value& task = tasks_[index];
    const bool is_locked = locked(index);
    const bool is_selected = index == selected;
    auto button = Sprite::from_sheet(button_frame(icon(index), is_selected && !is_locked));
    const float w = button->width(), h = button->height();
    if (is_locked) {
        button->set_anchor({0, 0});
        button->set_position({0, 0});
    } else {
        button->set_position({w / 2, h / 2});
    }
    auto portrait = Sprite::create(picture(fmt::format("task_ren{}.png", icon(index))));
    auto name = Label::create(company::table_text(task, "name"), company::ui_font(25), kWhite, {0.9f * w, 0.8f * h},
                              HAlign::Centre, VAlign::Centre);
    if (is_locked) {
        button->add_at(portrait, {0.22f * w, 0.7f * h}, 5, index + kPortraitTag);
        button->add_at(name, {0.63f * w, 0.71f * h}, 12, index + kNameTag);
        button->add_anchored(Sprite::create(picture("task_weijiesuo.png")), {0, 0}, {29.5f, 0.3f * h}, 10);
    } else {
        portrait->set_scale(is_selected ? 1.1f : 1);
        button->add_at(portrait, {(is_selected ? 0.19f : 0.22f) * w, 0.62f * h}, 5, index + kPortraitTag);
        name->set_scale(is_selected ? 1.1f : 1);
        button->add_at(name, {0.63f * w, 0.63f * h}, 10, index + kNameTag);
        add_rating(*button, index);
        auto energy = Sprite::create(picture("task_tili_bar.png"));
        energy->add_at(Label::create(fmt::format("{}", store().getPlayer()->mission_c), company::ui_font(15)),
                       energy->at(0.685f, 0.45f));
        auto icon_sprite = Sprite::create("res/pic/qingjingScene/qj_tili.png");
        icon_sprite->set_scale(0.9f);
        energy->add_at(icon_sprite, energy->at(0.86f, 0.49f));
        // The energy bar and the start mark are made hidden here, so that select() and deselect()
        // need only switch their visibility.
        energy->set_visible(false);
        button->add_at(energy, {0.33f * w, 0.32f * h}, {}, index + kEnergyTag);
        auto start = Sprite::create(picture("task_start2.png"));
        start->set_visible(false);
        button->add_at(start, {0.77f * w, 0.39f * h}, {}, index + kStartTag);
    }
    cell.add(button, {}, index);
    // Looks up the mission record with this task's id and stops at the first match. The picture is
    // added only if the clothes text has at least two characters; an empty or one-character text
    // counts as none.
    for (const Value& record : ConfigManager::Inst()->mission().items()) {
        if (company::table_number(record, "id") != task_id(index)) continue;
        if (company::table_text(record, "clothes").size() >= 2) {
            cell.add_at(Sprite::create("res/pic/clothesScene/gj_yichuan1.png"), {160, 90}, 2);
        }
        break;
    }
}

// Returns null for a row without a cell, for instance one scrolled out of view, so callers must
// check the result.
Node* TaskTableView::button_of(int index) const {
    // The selected row is found again by its index: the table builds a row anew whenever it scrolls back into view.
    Node* cell = table_ ? table_->cell(index) : nullptr;
    return cell ? cell->child<Node>(index) : nullptr;
}

void TaskTableView::press(int index, bool down) {
    if (index < 0 || index >= rowCount || locked(index) || opened) return;
    // Collects the button, portrait and name, or nothing when the row has no cell, which makes the
    // animations below harmless for rows out of view.
    auto pieces = [this](int row) {
        std::vector<Node*> nodes;
        if (Node* button = button_of(row)) {
            nodes.push_back(button);
            for (int tag : {row + kPortraitTag, row + kNameTag}) {
                if (Node* piece = button->child<Node>(tag)) nodes.push_back(piece);
            }
        }
        return nodes;
    };
    // Takes a function that makes the action rather than an action, so that each node runs its
    // own.
    auto scale_all = [&](int row, Action (*make_action)()) {
        for (Node* node : pieces(row)) node->run(make_action());
    };
    // Pressing the selected row swells it to 1.07, while pressing another shrinks that one to 0.93
    // and brings the selected row back to 1. Letting go ends at scale 1 in both cases, after a
    // small bounce.
    if (down) {
        if (selected == index) {
            scale_all(index, [] { return act::scale_to(0.2f, 1.07f); });
        } else {
            if (selected >= 0) scale_all(selected, [] { return act::scale_to(0.1f, 1); });
            scale_all(index, [] { return act::scale_to(0.2f, 0.93f); });
        }
    } else if (selected == index) {
        scale_all(index, [] { return act::sequence({act::scale_to(0.1f, 0.95f), act::scale_to(0.1f, 1)}); });
    } else {
        scale_all(index, [] { return act::sequence({act::scale_to(0.1f, 1.05f), act::scale_to(0.1f, 1)}); });
    }
}

// The click sounds even for a locked or ignored tap. A first tap selects the row; a tap on the row
// already selected opens its task.
void TaskTableView::touch_row(int index) {
    AudioManager::Inst()->common_effect();
    if (opened || index < 0 || index >= rowCount || locked(index)) return;
    if (selected == index) {
        // Once set, the flag makes press() and touch_row() ignore further input, so the exit
        // notice is posted once. Nothing in this class clears it.
        opened = true;
        post(notify::kTaskExitView);
        store().setTaskTempID(task_id(index));
        if (table_) table_->set_touch_enabled(false);
        return;
    }
    if (selected >= 0) deselect(selected);
    selected = index;
    select(index);
}

void TaskTableView::select(int index) {
    Node* found = button_of(index);
    auto* button = dynamic_cast<Sprite*>(found);
    if (button) {
        const float w = button->width(), h = button->height();
        button->set_frame(pictures().frame(button_frame(icon(index), true)));
        for (int tag : {index + kEnergyTag, index + kStartTag}) {
            if (Node* piece = button->child<Node>(tag)) piece->set_visible(true);
        }
        // The portrait and name are replaced rather than rescaled, which also drops any scale
        // action that press() left running on the old nodes.
        button->remove_child(index + kPortraitTag);
        button->remove_child(index + kNameTag);
        auto portrait = Sprite::create(picture(fmt::format("task_ren{}.png", icon(index))));
        portrait->set_scale(1.1f);
        button->add_at(portrait, {0.19f * w, 0.62f * h}, 5, index + kPortraitTag);
        auto name = Label::create(company::table_text(tasks_[index], "name"), company::ui_font(25), kWhite,
                                  {0.9f * w, 0.8f * h}, HAlign::Centre, VAlign::Centre);
        name->set_scale(1.1f);
        button->add_at(name, {0.64f * w, 0.63f * h}, 10, index + kNameTag);
        for (int i = 0; i < 5; ++i) {
            if (Node* star = button->child<Node>(kStarTag + i)) star->set_visible(false);
        }
    }
    // Stores the row index, whereas touch_row() stores the task's id on opening. This happens even
    // if the row has no cell at the moment.
    store().setTaskNumber(index);
}

// Without a cell there is nothing to restyle: the row will be built from the new value of selected
// when it is next needed.
void TaskTableView::deselect(int index) {
    auto* button = dynamic_cast<Sprite*>(button_of(index));
    if (!button) return;
    const float w = button->width(), h = button->height();
    button->set_frame(pictures().frame(button_frame(icon(index), false)));
    for (int tag : {index + kEnergyTag, index + kStartTag}) {
        if (Node* piece = button->child<Node>(tag)) piece->set_visible(false);
    }
    button->remove_child(index + kPortraitTag);
    button->remove_child(index + kNameTag);
    button->add_at(Sprite::create(picture(fmt::format("task_ren{}.png", icon(index)))), {0.22f * w, 0.62f * h}, 5,
                   index + kPortraitTag);
    button->add_at(Label::create(company::table_text(tasks_[index], "name"), company::ui_font(25), kWhite,
                                 {0.9f * w, 0.8f * h}, HAlign::Centre, VAlign::Centre),
                   {0.63f * w, 0.63f * h}, 10, index + kNameTag);
    // select() only hid the stars, so they are removed before add_rating() draws them again;
    // otherwise two sets would share the same tags.
    for (int i = 0; i < 5; ++i) button->remove_child(kStarTag + i);
    add_rating(*button, index);
}

void TaskTableView::on_enter() {
    Layer::on_enter();
    // Lets another part of the program tap the first row, through the same checks as a real tap.
    observe(notify::kTaskTableCallBack, [this] { touch_row(0); });
}

void TaskTableView::on_exit() {
    stop_observing();
    cancel_timers();
    Layer::on_exit();
}

}  // namespace vardel
