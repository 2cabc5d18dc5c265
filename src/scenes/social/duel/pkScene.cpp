/*
 * Builds the duel lobby and drives it through four requests and their replies. The constructor
 * draws everything from the theme and the player's own entry, with the opponent unknown and the
 * start and blessing buttons hidden. A search or a prepare request brings an opponent, and
 * show_opponent then swaps the buttons and fills in the other side. Starting stores both blessings
 * before the request goes out, because the reply handler uses them to open the replay. Requests
 * put up a loading cover that the matching reply handler takes down, so the two must be changed
 * together.
 */
#include "scenes/social/duel/pkScene.h"

#include <fmt/format.h>

#include "core/AppUtil.h"
#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/ClothesComp.h"
#include "data/CompetitionComp.h"
#include "data/DataManager.h"
#include "data/Records.h"
#include "data/ShowComp.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/hub/town/MainScene.h"
#include "scenes/social/SocialWidgets.h"
#include "scenes/social/duel/PkLayer.h"
#include "scenes/social/ranking/RankListScene.h"
#include "scenes/wardrobe/ClothesScene.h"
#include "ui/common/Loading2.h"

namespace vardel {

namespace {

constexpr int kDuelOutfitMode = 5;
constexpr Color kRuleTitle{173, 109, 93};
constexpr Color kRuleColor{201, 128, 110};
constexpr Color kRankColor{241, 104, 149};
constexpr Color kPlateColor{166, 103, 87};
constexpr Color kThemeRed{255, 37, 37};
constexpr Color kSearchColor{219, 50, 8};
constexpr Color kStartColor{180, 37, 8};
constexpr Color kBlessingColor{151, 58, 26};
constexpr float kFrameScale = 1.15f;
constexpr float kFigureScale = 0.82f;
// Moves a figure to the right of its frame's centre, by the same amount on both sides, because
// neither figure is mirrored.
constexpr float kFigureShift = 87;
constexpr float kTwinkleSeconds = 0.1f;
constexpr int kButtonDepth = 10;

DataManager& store() {
    return *DataManager::Inst();
}

Ref<Button> duel_button(const char* picture, Button::Callback on_tap) {
    return social::picture_button(picture, std::move(on_tap));
}

// The rings, frames, stars and figures share this position, so they stay lined up; with a width of
// 640 it gives 128 and 512. creatKuangButton writes the same 0.8 itself and must follow a change
// here.
float frame_x(bool own) {
    return (own ? 0.2f : 0.8f) * DisplayManager::Inst()->W();
}

}  // namespace

// The theme and the own entry are read first because the building steps below show them. Either
// may be null, and those steps then fall back to zeros or to the player's general data. The ring
// animation must also be stored before creat_view plays it.
pkScene::pkScene() {
    theme_ = store().getCompetition()->getTheme();
    self_ = store().getCompetition()->getSelf();
    creatAnimation();
    creat_view();
    creat_Man1();
}

pkScene::~pkScene() = default;

void pkScene::creatAnimation() {
    duel::store_animation(kRing, "res/pic/pk/pk_quan{}.png", 1, 3, {356, 356}, 0.4f);
}

// Places the pieces of the lobby by depth. Two sets of buttons share the lower part: change and
// ready show at first, while start and blessing wait hidden until show_opponent exchanges them.
void pkScene::creat_view() {
    const DisplayManager& display = *DisplayManager::Inst();
    const float W = display.W(), H = display.H();
    Sprite* background = add_at(Sprite::create("res/pic/pk/pk_bg.png"), display.center(), 0);
    social::add_button(*this, social::picture_button("res/pic/common/btn_goback2.png", [this] { backCallBack(); }),
                       {0.08f * W, 0.04f * H}, 20);

    Sprite* title = background->add_at(Sprite::create("res/pic/pk/pk_dapei.png"), background->at(0.5f, 0.9f), 4);
    creatGuang(*title);

    Sprite* rules = add_anchored(Sprite::create("res/pic/pk/pk_kuang3.png"), {1, 0.5f}, {W - 5, 0.78f * H}, 5);
    creatScore(*rules);
    Sprite* crown = add_at(Sprite::create("res/pic/pk/pk_huangguan1.png"), {0.5f * W, 0.78f * H}, 5);
    creatHuangguan(*crown);
    add_at(Sprite::create("res/pic/pk/pk_tishi1.png"), {0.5f * W, 0.67f * H}, 10);

    creatRenwuKuang();
    creatDuijue();
    creatZhuti();
    creatKuangButton();

    change_ = social::add_button(*this, duel_button("res/pic/pk/pk_button4.png", [this] { huanzhuangCallback(); }),
                                 {0.25f * W, 0.14f * H}, kButtonDepth);
    ready_ = social::add_button(*this, duel_button("res/pic/pk/pk_button2.png", [this] { huanhaoCallback(); }),
                                {0.75f * W, 0.14f * H}, kButtonDepth);
    start_ =
        social::add_button(*this,
                           social::picture_button(
                               "res/pic/pk/pk_button3.png", [this] { startCallback(); }, social::kPressedScale, true),
                           {0.5f * W, 0.14f * H}, kButtonDepth);
    creatStart(*start_);
    // Hidden until an opponent is known.
    start_->set_visible(false);

    bless_ = social::add_button(*this, duel_button("res/pic/pk/pk_zhufu.png", [this] { zhufuCallback(); }),
                                {W - 100, 0.1f * H}, kButtonDepth);
    // A copy of the button's own picture is laid over it and keeps growing and fading, which gives
    // a pulse without moving the button itself.
    auto pulse = AppUtil::get_self_sprite("res/pic/pk/pk_zhufu.png");
    pulse->set_anchor({0.5f, 0.5f});
    pulse->set_position(bless_->middle());
    pulse->run(act::forever(AppUtil::action_expand_fade_out(1.6f, 0.3f, 1.33f)));
    bless_->add(pulse, 1);
    creatZhufu(*bless_);
    bless_->set_visible(false);
}

// The light hangs by its top edge and swings about it. The turns of -5, 5, 5 and -5 degrees add up
// to zero, so repeating them does not drift; the fades take the same 2 seconds and stay in step
// with the swing.
void pkScene::creatGuang(Node& title) {
    auto light = Sprite::create("res/pic/pk/pk_guang.png");
    light->set_anchor({0.5f, 1});
    light->run(act::forever(act::together({
        act::sequence(
            {act::rotate_by(0.5f, -5), act::rotate_by(0.5f, 5), act::rotate_by(0.5f, 5), act::rotate_by(0.5f, -5)}),
        act::sequence({act::fade_out(0.5f), act::fade_in(0.5f), act::fade_out(0.5f), act::fade_in(0.5f)}),
    })));
    title.add_at(light, title.at(0.5f, 0.2f));
}

void pkScene::creatScore(Sprite& panel) {
    const float w = panel.width(), h = panel.height();
    panel.add_at(Label::create("得分規則", duel::font(24), kRuleTitle, {0.9f * w, 24}), {0.5f * w, 0.83f * h});
    const struct {
        const char* caption;
        duel::Outcome outcome;
        float y;
    } rows[] = {{"勝利:", duel::Outcome::Win, 0.56f},
                {"平局:", duel::Outcome::Draw, 0.34f},
                {"失敗:", duel::Outcome::Loss, 0.12f}};
    // Without a theme an empty value goes to reward_label, so the three rows are still laid out.
    const Value rules = theme_ ? theme_->getRule() : Value();
    for (const auto& row : rows) {
        panel.add_anchored(Label::create(row.caption, duel::font(22), kRuleColor), {0, 0.5f}, {7, row.y * h});
        panel.add_at(duel::reward_label(rules, row.outcome), {0.65f * w, row.y * h});
    }
}

void pkScene::creatHuangguan(Sprite& crown) {
    const float w = crown.width(), h = crown.height();
    auto halo = Sprite::create("res/pic/pk/pk_huangguan2.png");
    halo->run(act::forever(act::rotate_by(10, 360)));
    crown.add_at(halo, {0.5f * w, 0.33f * h});
    crown.add_at(Sprite::create("res/pic/pk/pk_huangguan3.png"), {0.503f * w, 0.1f * h}, 5);
    // The stored rank counts from 0, and a negative one stands for no rank. A stored 0 shows as 1,
    // while -1 becomes 0 and shows \"未上榜\", in a smaller font since the text is longer.
    const int rank = store().getCompetition()->getSelfRank() + 1;
    const bool ranked = rank > 0;
    crown.add_at(Label::create(ranked ? std::to_string(rank) : "未上榜", duel::font(ranked ? 60 : 40), kRankColor,
                               {0.9f * w, 0}),
                 {0.5f * w, 0.32f * h}, 3);
}

// Builds both frames in one pass, with rings turning in opposite directions. The plate pointers
// must be set before creatName1 and creatName2, which use them without a check.
void pkScene::creatRenwuKuang() {
    const float y = 0.53f * DisplayManager::Inst()->H();
    for (const bool own : {true, false}) {
        const Vec2 at{frame_x(own), y};
        auto ring = Sprite::create("res/pic/pk/pk_kuang5.png");
        ring->set_scale(kFrameScale);
        ring->run(act::forever(act::rotate_by(25, own ? 360 : -360)));
        add_at(ring, at, 10);
        auto frame = Sprite::create("res/pic/pk/pk_kuang4.png");
        frame->set_scale(kFrameScale);
        Sprite* placed = add_at(frame, at, 11);
        auto plate = Sprite::create("res/pic/pk/pk_kuang1.png");
        const float plate_height = plate->height();
        // Puts the plate just below the frame. A plate 100 high has its centre at -53, so its
        // upper edge is 3 units under the frame's lower edge.
        Sprite* on_frame = placed->add_at(plate, {0.5f * placed->width(), -0.53f * plate_height}, 11);
        (own ? own_plate_ : opponent_plate_) = on_frame;
        for (int star = 0; star < 3; ++star) {
            // The own stars take places 0 to 2 and the opponent's 3 to 5, so the star arrays need
            // room for six.
            const int index = (own ? 0 : 3) + star;
            auto sprite = Sprite::create(fmt::format("res/pic/pk/pk_xing{}.png", star + 1));
            sprite->set_scale(kFrameScale);
            // Random starting values keep the stars from blinking together.
            twinkles_[index] = duel::Twinkle::random();
            sprite->set_opacity(twinkles_[index].opacity);
            stars_[index] = add_at(sprite, at, 12);
        }
    }
    creatName1();
    // With no opponent yet, the lines of the other plate read kUnknown.
    creatName2(nullptr);
    every(kTwinkleSeconds, &pkScene::updateOpacity);
}

// One step per timer tick, whatever time has passed, so kTwinkleSeconds sets the pace of the
// blinking.
void pkScene::updateOpacity(float) {
    for (int index = 0; index < kStars; ++index) {
        twinkles_[index].step();
        if (stars_[index]) stars_[index]->set_opacity(twinkles_[index].opacity);
    }
}

// The text sits in a box nine tenths of the plate wide, centred on the given point, and the
// alignment works inside that box. On a plate 200 wide, a left-aligned line at 0.55 has a box from
// 20 to 200.
void pkScene::add_plate_line(Sprite& plate, const std::string& text, Vec2 at, Color color, HAlign align) {
    plate.add_at(Label::create(text, duel::font(20), color, {0.9f * plate.width(), 20}, align, VAlign::Centre), at);
}

// Falls back to the player's general nickname and a score of 0 when there is no own entry. It adds
// lines without clearing the plate, so a second call would write over the first.
void pkScene::creatName1() {
    Sprite& plate = *own_plate_;
    const float w = plate.width(), h = plate.height();
    add_plate_line(plate, self_ ? self_->getNickname() : store().getShow()->nickname(), {0.5f * w, 0.73f * h}, kWhite,
                   HAlign::Centre);
    add_plate_line(plate, fmt::format("服裝收集:  {}", store().getShow()->collected()), {0.55f * w, 0.4f * h},
                   kPlateColor, HAlign::Left);
    add_plate_line(plate, fmt::format("累計得分:  {}", self_ ? self_->getScore() : 0), {0.55f * w, 0.15f * h},
                   kPlateColor, HAlign::Left);
}

// Runs once with null while the lobby is built and again when an opponent arrives. The caller must
// empty the plate first, as show_opponent does, or the new lines would cover the old ones.
void pkScene::creatName2(const CompetitionItem* opponent) {
    Sprite& plate = *opponent_plate_;
    const float w = plate.width(), h = plate.height();
    add_plate_line(plate, opponent ? opponent->getNickname() : kUnknown, {0.5f * w, 0.73f * h}, kWhite, HAlign::Centre);
    const std::string collected = opponent ? std::to_string(opponent->getCollected()) : kUnknown;
    const std::string score = opponent ? std::to_string(opponent->getScore()) : kUnknown;
    add_plate_line(plate, "服裝收集:  " + collected, {0.55f * w, 0.4f * h}, kPlateColor, HAlign::Left);
    add_plate_line(plate, "累计得分:  " + score, {0.55f * w, 0.15f * h}, kPlateColor, HAlign::Left);
}

// Draws the opponent's cover frame with the search button on it. show_opponent removes the frame
// by its tag and calls this again, since the count or price on the button may have changed.
void pkScene::creatKuangButton() {
    const DisplayManager& display = *DisplayManager::Inst();
    auto frame = Sprite::create("res/pic/pk/pk_moban2.png");
    frame->set_scale(kFrameScale);
    Sprite* placed = add_at(frame, {0.8f * display.W(), 0.53f * display.H()}, 30, kSearchFrameTag);

    auto normal = Sprite::create("res/pic/pk/pk_button1.png");
    normal->set_scale(1.1f);
    auto pressed = Sprite::create("res/pic/pk/pk_button1.png");
    pressed->set_scale(1.12f);
    auto search = Button::with_looks(normal, pressed, {}, [this] { buttonCallBack(); });
    // Taken from the picture itself, so the label positions do not depend on the scale given to
    // the two looks.
    const float w = pictures().picture("res/pic/pk/pk_button1.png").size.width;
    const float h = pictures().picture("res/pic/pk/pk_button1.png").size.height;
    const int searched = self_ ? self_->getSearchTimes() : 0;
    const int free_searches = theme_ ? theme_->getSearchFreeCount() : 0;
    // While free searches remain the button shows the count used, such as 2/3; at 3 of 3 it shows
    // the price and the gold picture instead. Without an entry and a theme, 0 is not below 0, so
    // it shows a price of 0.
    if (searched < free_searches) {
        search->add_at(Label::create(fmt::format("{}/{}", searched, free_searches), duel::font(16), kSearchColor),
                       {0.5f * w, 0.3f * h});
    } else {
        search->add_at(Label::create(std::to_string(self_ ? self_->getSearchCost() : 0), duel::font(16), kSearchColor),
                       {0.42f * w, 0.3f * h});
        auto diamond = Sprite::create("res/pic/pk/pk_gold.png");
        diamond->set_scale(0.7f);
        search->add_at(diamond, {0.58f * w, 0.31f * h});
    }
    social::add_button(*placed, search, {0.5f * placed->width(), 5});
}

// The depths 15 to 19 stack five pictures on one spot between the two frames. The ring needs the
// animation that creatAnimation stored under kRing.
void pkScene::creatDuijue() {
    const DisplayManager& display = *DisplayManager::Inst();
    const Vec2 at{0.5f * display.W(), 0.53f * display.H()};
    add_at(Sprite::create("res/pic/pk/pk_duijue1.png"), at, 15);
    add_at(Sprite::create("res/pic/pk/pk_guang2.png"), at, 16)->run(act::forever(act::rotate_by(6, 360)));
    auto ring = Sprite::create("res/pic/pk/pk_quan1.png");
    ring->run(act::forever(act::animate(pictures().animation(kRing))));
    add_at(ring, at, 17);
    add_at(Sprite::create("res/pic/pk/pk_duijue2.png"), at, 18);
    // The last step brings size and opacity back together, so the loop starts again from a normal
    // picture. One round takes 0.5 + 0.3 + 0.2 + 0.1, or 1.1 seconds.
    add_at(Sprite::create("res/pic/pk/pk_guang3.png"), at, 19)
        ->run(act::forever(act::sequence({act::scale_to(0.5f, 1.1f), act::delay(0.3f), act::fade_out(0.2f),
                                          act::together({act::scale_to(0.1f, 1), act::fade_in(0.1f)})})));
}

void pkScene::creatZhuti() {
    const DisplayManager& display = *DisplayManager::Inst();
    Sprite* panel = add_at(Sprite::create("res/pic/pk/pk_zhuti.png"), {0.5f * display.W(), 0.26f * display.H()}, 10);
    const Value tags = theme_ ? theme_->getTags() : Value();
    if (tags.is_array() && !tags.empty()) {
        const float xs[] = {0.58f, 0.82f};
        // There are two places in xs, so further tags are not shown. The place follows the index:
        // with tags 0 and 7 the first place stays empty and picture 7 goes to 0.82.
        for (int index = 0; index < std::min(tags.size(), 2); ++index) {
            const int tag = records::reply_int(tags[index]);
            // Mend: a tag that is no id (a damaged reply's text reads as 0) names no picture, and is left out.
            if (tag <= 0) continue;
            panel->add_at(Sprite::create(fmt::format("res/pic/taskScene/biaoqian/task_biaoqian{}.png", tag)),
                          panel->at(xs[index], 0.4f));
        }
    } else {
        panel->add_at(Label::create("沒有主題", duel::font(30), kThemeRed), panel->at(0.68f, 0.4f));
    }
    auto strip = Sprite::create("res/pic/pk/pk_di1.png");
    // The theme's day counts from 0 and is shown from 1, so day 0 reads as 1, as it also does
    // without a theme.
    const int days = (theme_ ? theme_->getDay() : 0) + 1;
    strip->add_at(Label::create(std::to_string(days), duel::font(24), kThemeRed), strip->at(0.83f, 0.5f));
    // Hangs the strip below the panel, its upper edge touching the panel's lower one.
    panel->add_at(strip, {0.5f * panel->width(), -0.5f * strip->height()});
}

// Shows the free starts used, or the price once they are used up, by the same rule as the search
// button.
void pkScene::creatStart(Button& start) {
    const float w = start.width(), h = start.height();
    const int started = self_ ? self_->getStartTimes() : 0;
    const int free_starts = theme_ ? theme_->getStartFreeCount() : 0;
    if (started < free_starts) {
        start.add_at(Label::create(fmt::format("{}/{}", started, free_starts), duel::font(23), kStartColor),
                     {0.5f * w, 0.24f * h});
    } else {
        start.add_at(Label::create(std::to_string(self_ ? self_->getStartCost() : 0), duel::font(23), kStartColor),
                     {0.43f * w, 0.24f * h});
        start.add_at(Sprite::create("res/pic/pk/pk_gold.png"), {0.57f * w, 0.25f * h});
    }
    // The limit is checked apart from the free count. With 3 free starts and a limit of 10, starts
    // 4 to 10 show a price, and from 10 made starts on the button is greyed and disabled. Without
    // a theme no limit applies.
    if (theme_ && started >= theme_->getStartLimit()) {
        start.set_enabled(false);
        start.set_color(social::kGreyed);
    }
}

// Keeps a pointer to the label so that _823Callback can replace the text when a blessing arrives.
// The box hangs directly under the button.
void pkScene::creatZhufu(Button& blessing) {
    auto box = Sprite::create("res/pic/pk/pk_kuang2.png");
    blessing_label_ =
        box->add_at(Label::create("無", duel::font(24), kBlessingColor, {box->width(), 24}), box->middle());
    blessing.add_at(box, {0.5f * blessing.width(), -0.5f * box->height()});
}

// Without an own entry the figure wears the outfit from the player's general data.
void pkScene::creat_Man1() {
    add(figure(true, self_ ? self_->getOndress() : store().getShow()->ondress()), 20);
}

// Needs opponent_ to be set already. The tag lets the next search take this figure away before a
// new one is drawn.
void pkScene::creat_Man2() {
    if (!opponent_) return;
    add(figure(false, opponent_->getOndress()), 20, kOpponentTag);
}

// The clip uses the frame's centre and scale so that the figure is cut to the frame. The result is
// not yet on stage; the callers add it at depth 20, above the frames and below the search frame at
// 30.
Ref<ClipStencil> pkScene::figure(bool own, const OutfitDictionary& outfit) {
    const float x = frame_x(own), y = 0.53f * DisplayManager::Inst()->H();
    auto clip = duel::figure_clip("res/pic/pk/pk_moban.png", kFrameScale, {x, y});
    initClothes(*clip, x + kFigureShift, 0.34f * DisplayManager::Inst()->H(), kFigureScale, false, outfit);
    return clip;
}

void pkScene::initClothes(Node& clip, float x, float y, float scale, bool flip, const OutfitDictionary& outfit) {
    duel::draw_figure(clip, x, y, scale, flip, outfit);
}

// Starts listening for the four replies; on_exit ends it, so replies are handled only while the
// lobby is on stage.
void pkScene::on_enter() {
    BaseScene::on_enter();
    openChat(false);
    observe(reply_name(823), &pkScene::_823Callback);
    observe(reply_name(821), &pkScene::_821Callback);
    observe(reply_name(825), &pkScene::_825Callback);
    observe(reply_name(827), &pkScene::_827Callback);
}

void pkScene::on_exit() {
    stop_observing();
    BaseScene::on_exit();
}

// The scene is left only when back_key accepts the press. backCallBack resets that key, whether it
// was reached by the key or by the button.
void pkScene::on_back() {
    if (back_key.press("pkScene")) on_back_key();
}

void pkScene::on_back_key() {
    // During the tutorial the key does nothing.
    if (store().current_guide_step() == 0) backCallBack();
}

void pkScene::backCallBack() {
    AudioManager::Inst()->goback_effect();
    back_key.reset();
    // This flag decides where back leads: to the ranking list when set, otherwise to the town.
    if (store().getPkBool()) {
        social::fade_to_layer(RankListScene::create());
        return;
    }
    // On the way to the town the worn outfit is given to the wardrobe data first; the way to the
    // ranking skips this.
    store().getClothes()->copy_clothesTemp(store().getShow()->ondress());
    social::fade_to(MainScene::scene());
}

// The loading cover stays until _821Callback reaches show_opponent, which removes it.
void pkScene::buttonCallBack() {
    AudioManager::Inst()->common_effect();
    Loading2::Inst()->show_loading();
    NetManager::Inst()->competition_search_opponent_821();
}

// Takes the prepare request instead of a search; its reply ends in the same show_opponent.
void pkScene::huanhaoCallback() {
    AudioManager::Inst()->common_effect();
    Loading2::Inst()->show_loading();
    NetManager::Inst()->competition_prepare_827();
}

void pkScene::zhufuCallback() {
    AudioManager::Inst()->common_effect();
    Loading2::Inst()->show_loading();
    NetManager::Inst()->competition_bless_823();
}

// The own blessing comes from getBuffId and the opponent's from getBuffedId, which are different
// fields. A side without an entry uses id 0.
void pkScene::startCallback() {
    Loading2::Inst()->show_loading();
    AudioManager::Inst()->common_effect();
    const duel::Blessing own = duel::Blessing::of(self_ ? self_->getBuffId() : 0);
    const duel::Blessing other = duel::Blessing::of(opponent_ ? opponent_->getBuffedId() : 0);
    // Stored in members because the replay is made later, in _825Callback, which takes no
    // arguments.
    own_type_ = own.type;
    own_percent_ = own.percent;
    opponent_type_ = other.type;
    opponent_percent_ = other.percent;
    NetManager::Inst()->competition_start_825();
}

void pkScene::huanzhuangCallback() {
    AudioManager::Inst()->common_effect();
    // Set before the wardrobe is created, so it is already in place when that scene is built.
    store().setClothesBool(true);
    social::fade_to_layer(ClothesScene::create_with_type(kDuelOutfitMode, 0, 0));
}

// The shared end of a search and a prepare reply. The cover and the old search frame go first,
// whatever the reply holds, and both paths below draw the frame again.
void pkScene::show_opponent() {
    Loading2::Inst()->remove();
    if (Node* frame = child(kSearchFrameTag)) {
        frame->remove_children();
        frame->remove();
    }
    // Read again before creatKuangButton, which takes the number of searches and the price from
    // it.
    self_ = store().getCompetition()->getSelf();
    // A reply without an opponent leaves the rest of the lobby as it was, so that no start is offered with no one to
    // meet; the search frame still shows the new counts.
    const auto opponent = store().getCompetition()->getOpponent();
    // Here opponent_ keeps its earlier value, so an opponent already on show stays with the figure
    // and plate that belong to it.
    if (!opponent) return creatKuangButton();
    remove_child(kOpponentTag);
    // Must come before creatName2 and creat_Man2, which draw from it. The old figure and the old
    // plate lines are cleared as well, so a repeated search does not pile them up.
    opponent_ = opponent;
    opponent_plate_->remove_children();
    change_->set_visible(false);
    ready_->set_visible(false);
    start_->set_visible(true);
    bless_->set_visible(true);
    creatName2(opponent_.get());
    creat_Man2();
    creatKuangButton();
}

void pkScene::_821Callback() {
    show_opponent();
    // A search may have been paid for, so the money display is told to refresh; the prepare reply
    // does not post this.
    post(notify::kUpdataMoney);
}

void pkScene::_827Callback() {
    show_opponent();
}

// Takes the new entry and writes its blessing under the button. The start button reads the same
// entry later, so self_ must be renewed here for the replay to show the right blessing.
void pkScene::_823Callback() {
    Loading2::Inst()->remove();
    self_ = store().getCompetition()->getSelf();
    // A missing entry gives 0, so the next line does not touch self_ when it is null.
    const int blessing = self_ ? self_->getBuffId() : 0;
    blessing_label_->set_text(blessing != 0 ? self_->getBuffDesc() : "無");
    post(notify::kUpdataMoney);
}

// Passes on just the blessings saved by startCallback; the replay's constructor fetches the two
// entries and their scores itself.
void pkScene::_825Callback() {
    Loading2::Inst()->remove();
    stage().replace_scene(
        Scene::with(PkLayer::create_with_Layer(own_type_, own_percent_, opponent_type_, opponent_percent_)));
}

}  // namespace vardel
