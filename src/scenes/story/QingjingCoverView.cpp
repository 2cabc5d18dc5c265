#include "scenes/story/QingjingCoverView.h"

#include <cmath>
#include <limits>

#include "core/AppUtil.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "engine/Log.h"

namespace vardel {
namespace {

constexpr float kGlide = 0.2f;
constexpr float kSlack = 5;

}  // namespace

CoverFlow::CoverFlow(Habits habits, const Rect& box, Size content, float distance, float scale)
    : habits_(habits), box_(box), content_(content), distance_(distance), scale_(scale) {
    offset_position_ = {box.width / 2, box.height / 2};
    set_size(box.size());
    // The window shows the middle card alone; its neighbours lie outside it and take no touches.
    auto* window = add(ClipRect::create({{0, 0}, box.size()}), 1);
    auto row = Node::create();
    row->set_size(content);
    row_ = window->add(row);
    set_touch_enabled(true);
    set_swallows_touches(false);
}

void CoverFlow::addCard(Ref<Node> card, int z, int tag) {
    card->set_position({offset_position_.x + getCardNum() * distance_, offset_position_.y});
    cards_.push_back(card);
    row_->add(card, z, tag);
}

void CoverFlow::setOffsetPosition(Vec2 point) {
    offset_position_ = point;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        cards_[i]->set_position({point.x + static_cast<float>(i) * distance_, point.y});
    }
    restack(row_->x());
}

float CoverFlow::distance_from_middle(const Node& card, float row_x) const {
    return box_.width / 2 - (card.x() + row_x);
}

void CoverFlow::restack(float row_x, float shift) {
    for (const auto& card : cards_) {
        const double distance = std::fabs(distance_from_middle(*card, row_x) - shift);
        card->set_z(static_cast<int>(1000 - distance * 0.1));
    }
}

void CoverFlow::shift_row(float dx) {
    // A glide under way goes on from the new place, as its steps are relative: an arrow pressed during it still ends
    // with a card in the middle.
    row_->set_x(row_->x() + dx);
}

void CoverFlow::leftMethods() {
    shift_row(kStep);
}

void CoverFlow::rightMethods() {
    shift_row(-kStep);
}

void CoverFlow::scrollStatus(int cards) {
    shift_row(-kStep * static_cast<float>(cards));
}

bool CoverFlow::on_touch_began(const Touch& touch) {
    return !(belongs_to_menu && belongs_to_menu(touch.location));
}

void CoverFlow::on_touch_moved(const Touch& touch) {
    if (!box_.contains(parent() ? parent()->to_local(touch.location) : touch.location)) return;
    moved_ = true;
    // Mend: a drag ends the glide before it, whose report would otherwise come in the middle of the drag and take
    // the drag's report to the arrows with it, leaving them as they were for the card that the drag brings.
    row_->stop_actions();
    shift_row(touch.location.x - touch.previous.x);
    restack(row_->x());
}

void CoverFlow::on_touch_ended(const Touch&) {
    snap();
}

// The nearest card always glides to the middle, however far the row was dragged past its ends.
void CoverFlow::snap() {
    float best = std::numeric_limits<float>::max();
    for (const auto& card : cards_) {
        const float distance = distance_from_middle(*card, row_->x());
        if (std::fabs(distance) < std::fabs(best)) best = distance;
    }
    if (cards_.empty()) best = 0;
    restack(row_->x(), best);
    // Mend: a glide still under way would add its rest to this one and leave the row off the middle.
    row_->stop_actions();
    row_->run(act::sequence({act::move_by(kGlide, {best, 0}), act::call([this] { cardViewEnd_callBack(); })}));
}

void CoverFlow::cardViewEnd_callBack() {
    getCurCardIndex();
}

int CoverFlow::getCurCardIndex() {
    const int index = static_cast<int>((box_.width / 2 - offset_position_.x - row_->x() + kSlack) / distance_);
    if (habits_.logs_snap) log_info("card index:{}  distance1:{:f}", index, -row_->x());
    DataManager& store = *DataManager::Inst();
    const bool arrow_chose = store.getChapterNumberBool();
    store.setChapterNumberBool(false);
    // Mend: after an arrow, a drag that brings another card makes that card the chapter; otherwise the select would
    // show the arrow's chapter under it.
    if (!arrow_chose || moved_) {
        const int count = AppUtil::read_json_file(habits_.chapter_table).size();
        // A snap after a drag reports the card in the middle, whatever an arrow chose before.
        store.setChapterNumber(std::clamp(index, 0, std::max(count - 1, 0)));
    }
    if (moved_) {
        moved_ = false;
        post(habits_.after_drag);
    }
    post(habits_.after_snap);
    return index;
}

void CoverFlow::on_exit() {
    row_->stop_actions();
}

QingjingCoverView::QingjingCoverView(const Rect& box, Size content, float distance, float scale)
    : CoverFlow({"res/story/storyNumber", notify::kQingjingUpdataButton, notify::kQingjingUpdataMan, true}, box,
                content, distance, scale) {}

Ref<QingjingCoverView> QingjingCoverView::create(const Rect& box, Size content, float distance, float scale) {
    return make<QingjingCoverView>(box, content, distance, scale);
}

VipQingjingCoverView::VipQingjingCoverView(const Rect& box, Size content, float distance, float scale)
    : CoverFlow(
          {"res/vipStory/vip_taskConditions", notify::kVipQingjingUpdataButton, notify::kVipQingjingUpdataMan, false},
          box, content, distance, scale) {}

Ref<VipQingjingCoverView> VipQingjingCoverView::create(const Rect& box, Size content, float distance, float scale) {
    return make<VipQingjingCoverView>(box, content, distance, scale);
}

}  // namespace vardel
