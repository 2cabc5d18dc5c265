#include "scenes/social/FriendsListView.h"

#include <algorithm>

#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "data/SocialComp.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "scenes/social/SocialWidgets.h"

namespace vardel {

namespace {

constexpr Size kTable{304, 715};
constexpr Color kNameColor{109, 98, 96};
constexpr int kClampFrom = 8;

const char* const kRowPictures[][2] = {
    {"pic/haoyoupaihang/first_bg_nor.png", "pic/haoyoupaihang/first_bg_sel.png"},
    {"pic/haoyoupaihang/second_bg_nor.png", "pic/haoyoupaihang/second_bg_sel.png"},
    {"pic/haoyoupaihang/third_bg_nor.png", "pic/haoyoupaihang/third_bg_sel.png"},
    {"pic/haoyoupaihang/other_bg_nor.png", "pic/haoyoupaihang/other_bg_sel.png"},
};

bool same_id_ignoring_case(const std::string& a, const std::string& b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

FriendsListView::FriendsListView() : list_(DataManager::Inst()->getSocial()->sortedFriends()) {
    const DisplayManager& display = *DisplayManager::Inst();
    TableSource source{
        .count = [this] { return static_cast<int>(list_.size()); },
        .cell_size = [](int) { return kRow; },
        .build = [this](Node& cell, int index) { build_row(cell, index); },
    };
    auto table = TableView::create(kTable, Direction::Vertical, std::move(source), TableView::Fill::TopDown);
    table->set_ignores_anchor(false);
    table->set_anchor({1, 0});
    table->set_position({display.W(), 0.23f * display.H()});
    table_ = add(table);
    table_->on_tap = [this](int index) { seleted_cell(index); };
    table_->on_scroll = [this] {
        // A long list holds still at its ends rather than bouncing past them.
        if (table_->count() >= kClampFrom) table_->set_offset(table_->clamped(table_->offset()));
    };
    table_->reload();
}

void FriendsListView::on_enter() {
    selected_ = 0;
    redraw(0);
}

void FriendsListView::redraw(int index) {
    if (index >= 0) table_->refresh_cell(index);
}

void FriendsListView::seleted_cell(int index) {
    if (index >= static_cast<int>(list_.size())) {
        selected_ = -1;
        return;
    }
    const int previous = selected_;
    if (index != selected_) {
        selected_ = index;
        redraw(index);
        post(notify::kOnChangeShower, index);
    }
    redraw(previous);
}

void FriendsListView::unseleted_cells() {
    const int previous = std::exchange(selected_, -1);
    redraw(previous);
}

void FriendsListView::update_selected_cell() {
    redraw(selected_);
}

void FriendsListView::reload_all() {
    if (selected_ < 0) return;
    list_ = DataManager::Inst()->getSocial()->sortedFriends();
    // Selected before the rows are drawn, so that the highlighted row is the one that the buttons act on.
    selected_ = list_.empty() ? -1 : 0;
    table_->reload();
}

void FriendsListView::build_row(Node& cell, int index) {
    if (index < 0 || index >= static_cast<int>(list_.size())) return;
    const ShowComp& entry = *list_[index];
    const bool selected = index == selected_;
    auto picture = Sprite::create(kRowPictures[std::min(index, 3)][selected ? 1 : 0]);
    Sprite* row = cell.add_at(picture, {152, 55});
    add_ranking_num(*row, index + 1, selected);
    add_name(*row, entry.nickname(), selected);
    add_flag(*row, selected);
    add_collected(*row, entry.collected(), selected);
    if (!same_id_ignoring_case(entry.getShowID(), DataManager::Inst()->getLogin()->obtain_sid())) {
        add_send_button(*row, entry.getShowID(), selected);
    }
}

std::string FriendsListView::num_sprite(int digit) {
    if (digit < 0 || digit > 9) return "res/pic/unknown.png";
    return "res/pic/haoyoupaihang/num_" + std::to_string(digit) + ".png";
}

void FriendsListView::add_ranking_num(Node& node, int rank, bool selected) {
    const float w = node.width(), h = node.height();
    const float k = selected ? 0.16f : 0.325f;
    if (rank >= 1 && rank <= 9) {
        node.add_at(Sprite::create(num_sprite(rank)), {w * k, h / 2});
        return;
    }
    // Ranks past 99 show the unknown picture as their tens digit.
    node.add_at(Sprite::create(num_sprite(rank / 10)), {w * k - 8, h / 2});
    node.add_at(Sprite::create(num_sprite(rank % 10)), {w * k + 8, h / 2});
}

void FriendsListView::add_name(Node& node, const std::string& name, bool selected) {
    auto label =
        Label::create(name, social::font(selected ? 27 : 22), kNameColor, {200, 30}, HAlign::Left, VAlign::Centre);
    node.add_at(label, selected ? node.at(0.63f, 0.76f) : node.at(0.75f, 0.68f));
}

void FriendsListView::add_flag(Node& node, bool selected) {
    auto mark = Sprite::create(selected ? "res/pic/haoyoupaihang/text_collected_sel.png"
                                        : "res/pic/haoyoupaihang/text_collected_nor.png");
    node.add_at(mark, selected ? node.at(0.5f, 0.36f) : node.at(0.6f, 0.38f));
}

void FriendsListView::add_collected(Node& node, int collected, bool selected) {
    auto label = Label::create(std::to_string(collected), social::font(selected ? 22 : 20), kNameColor);
    node.add_anchored(label, {0, 0.5f}, selected ? node.at(0.75f, 0.34f) : node.at(0.78f, 0.36f));
}

void FriendsListView::add_send_button(Node& node, const std::string& id, bool selected) {
    const float w = node.width();
    if (DataManager::Inst()->getSocial()->has_send_energy(id)) {
        node.add_at(Sprite::create("res/pic/haoyoupaihang/send_finish.png"),
                    selected ? Vec2{w - 55, 8} : Vec2{w - 50, 24});
        return;
    }
    if (!selected) return;
    auto button = social::picture_button(
        "res/pic/haoyoupaihang/btn_send_tili.png",
        [this, id] {
            if (on_send_energy) on_send_energy(id);
        },
        DisplayManager::btn_scale());
    social::add_button(node, button, {w - 55, 8});
}

}  // namespace vardel
