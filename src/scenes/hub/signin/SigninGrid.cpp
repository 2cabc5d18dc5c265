/*
 * Draws a seven-cell calendar from a style and from the days and states that a derived class
 * supplies. The constructor lays out the empty cells, and config_siginInfo() must follow once the
 * derived object exists. A tap on a claimable cell stores its number in claimed_ and calls
 * claim(); the reply reaches on_claimed(), from which the derived class calls mark_claimed(). The
 * cells are found by their tags, 1 to 7, throughout.
 */
#include "scenes/hub/signin/SigninGrid.h"

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "data/Records.h"
#include "engine/Files.h"

namespace vardel {

// One round takes 2.7 seconds and ends faded out at scale 1.0, from where the next round fades in
// again.
Action SigninGrid::glow_cycle() {
    return act::forever(act::sequence({
        act::together({act::fade_in(0.5f), act::scale_to(0.5f, 1.02f)}),
        act::delay(0.2f),
        act::scale_to(0.5f, 1.0f),
        act::together({act::fade_in(0.5f), act::scale_to(0.5f, 1.02f)}),
        act::together({act::fade_out(0.8f), act::scale_to(0.8f, 1.0f)}),
        act::delay(0.2f),
    }));
}

SigninGrid::SigninGrid(const Style& style) : style_(style), back_(style.name) {
    const Vec2 centre = DisplayManager::Inst()->center();
    if (style.mask) add_at(Sprite::create("res/pic/mask.png"), centre);
    auto* content = add(Layer::create());
    frame_ = content->add_at(Sprite::create(style.frame), centre);
    Sprite& frame = *frame_;
    frame.add_at(Sprite::create(style.title), frame.at(0.5f, 0.88f));
    // The tag is the day's number, one more than its index in the style.
    for (int n = 1; n <= 7; ++n) {
        const Vec2 at = style.cells[n - 1];
        frame.add_at(Sprite::create(style.cell), frame.at(at.x, at.y), std::nullopt, n);
    }
    frame.add_at(Sprite::create(style.model), frame.at(style.model_at.x, style.model_at.y));
    if (style.model_glow) {
        auto glow = Sprite::create(style.model_glow);
        glow->run(glow_cycle());
        frame.add_at(glow, frame.at(style.model_at.x, style.model_at.y));
    }
}

// Each call adds icons and marks without removing earlier ones, so it is meant for a grid whose
// cells are still empty.
void SigninGrid::config_siginInfo() {
    const Value all = days();
    if (!all.is_array()) return;
    // Seven cells: a longer template has nowhere to show its further days.
    for (int index = 0; index < all.size() && index < 7; ++index) {
        const Value& day = all[index];
        Node* cell = frame_->child(index + 1);
        if (!cell) continue;
        auto icon = Sprite::create(DataManager::Inst()->clothes_icon_path_with_uri(records::reply_text(day["uri"])));
        icon->set_scale(0.6f);
        cell->add_at(icon, cell->at(0.5f, 0.45f));
        mark(*cell, index + 1, state_of(records::reply_text(day["id"])));
    }
}

// Draws at most one mark for a state. An undated calendar leaves later and expired days with their
// icon alone.
void SigninGrid::mark(Node& cell, int cell_number, int state) {
    const float w = cell.width();
    const float h = cell.height();
    if (state == kClaimable) {
        auto marker = Sprite::create("pic/panel/signin7/state_clickget.png");
        auto glow = Sprite::create("pic/panel/signin7/state_clickget.png");
        glow->run(glow_cycle());
        marker->add_at(glow, marker->middle());
        // Only this marker carries a tag, so that mark_claimed() can find it and take it off.
        cell.add_at(marker, {0.5f * w, 0.5f * marker->height()}, std::nullopt, kMarkerTag);
    } else if (state == kTaken) {
        auto got = Sprite::create("pic/panel/signin7/state_got.png");
        // Set half its own width in from the right edge: in a cell 100 wide, a mark 40 wide goes
        // to x 80.
        cell.add_at(got, {w - 0.5f * got->width(), 0.5f * got->height()});
    } else if (style_.dated && state == kLater) {
        // A holiday that dates fewer days leaves the other cells with their icon alone.
        const std::string path = fmt::format("pic/panel/temp_signin/date_10_{}.png", cell_number);
        if (!files().exists(path)) return;
        auto date = Sprite::create(path);
        cell.add_at(date, {w - 0.5f * date->width(), 0.15f * h});
    } else if (style_.dated && state == kExpired) {
        auto expired = Sprite::create("pic/panel/temp_signin/tempsignin_expired.png");
        cell.add_at(expired, {w - 0.5f * expired->width(), 0.5f * expired->height()});
    }
}

// The missing marker is what makes a repeated reply harmless to the cell: a second call returns
// false and adds no second taken mark. The new mark is drawn without asking state_of() again.
bool SigninGrid::mark_claimed() {
    Node* cell = frame_->child(claimed_);
    if (!cell || !cell->child(kMarkerTag)) return false;
    cell->remove_child(kMarkerTag);
    mark(*cell, claimed_, kTaken);
    return true;
}

void SigninGrid::remove() {
    AudioManager::Inst()->goback_effect();
    back_.reset();
    Node::remove();
}

void SigninGrid::on_enter() {
    // The style names the reply to wait for, and the virtual on_claimed() lets each calendar
    // answer it in its own way.
    observe(reply_name(style_.claim_cid), [this] { on_claimed(); });
    set_touch_enabled(true);
    back_.arm(*this);
}

void SigninGrid::on_exit() {
    stop_observing();
    cancel_timers();
}

bool SigninGrid::on_touch_began(const Touch& touch) {
    // Calls the base remove directly, so closing by a touch outside plays no go-back sound, unlike
    // the back key.
    if (!frame_->contains(touch.location)) Node::remove();
    return true;
}

// The touch must start and end in the same cell, so a finger that slides from one cell to another
// claims nothing. Both points are turned into the frame's coordinates, in which the cells' bounds
// are given.
void SigninGrid::on_touch_ended(const Touch& touch) {
    const Vec2 start = frame_->to_local(touch.start);
    const Vec2 end = frame_->to_local(touch.location);
    for (int n = 1; n <= 7; ++n) {
        Node* cell = frame_->child(n);
        if (!cell || !cell->bounds().contains(start) || !cell->bounds().contains(end)) continue;
        const std::string key = key_of_cell(n);
        // The state is read afresh at the tap. An empty key means a cell without a day.
        if (key.empty() || state_of(key) != kClaimable) return;
        prizes::show_wait();
        // Stored before the request goes out, because the reply handler uses it to find the cell.
        claimed_ = n;
        claim(key);
        return;
    }
}

void SigninGrid::on_back() {
    if (back_.press()) remove();
}

}  // namespace vardel
