/*
 * Runs the daily task hub: the building of a company phase, the dressed figure, a panel with the
 * task list, bubbles that lead to earlier phases, and a phone that rings when a chapter is due.
 * init() builds this at once, or after a phase-up shows the new building first and leaves the rest
 * to phase_up_finished(). The phase on view is kept in shownPhase and in the store, and the list's
 * source is set from it before the panel is made. A notification starts the way into a dialogue:
 * panel and bubbles go out, and some tutorial steps then wait for the reply to request 905.
 */
#include "scenes/company/TaskScene.h"

#include <fmt/core.h>

#include "core/Analytics.h"
#include "core/AppUtil.h"
#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/ClothesComp.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "data/PlayerComp.h"
#include "data/StoryComp.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/company/BuildingLayer.h"
#include "scenes/company/CompanyUi.h"
#include "scenes/company/PhoneLayer2.h"
#include "scenes/company/TaskStoryScene.h"
#include "scenes/company/TaskTableView.h"
#include "scenes/company/house/HomeLayer.h"
#include "scenes/hub/town/MainScene.h"
#include "ui/common/Loading2.h"
#include "ui/entry/GuideLayer.h"
#include "ui/outfit/OutfitRenderer.h"

namespace vardel {
namespace {

using company::H;
using company::ui_font;
using company::W;

constexpr auto kFolder = "res/pic/taskScene/";
constexpr auto kChapters = "res/story/taskConditions";
// A requirement equal to this value puts up the bar at the bottom of the screen, which counts down
// from it: 120 stars leave 9879.
constexpr int kNoRequirement = 9999;
constexpr int kLastPhase = 5;
// Caps the row of bubbles; bubble k uses the picture task_paopao<k>, so a higher cap needs more
// pictures.
constexpr int kMaxBubbles = 5;
// Named apart from the scene base's kMenuDepth (10), which the member functions would take instead.
constexpr int kContainerDepth = 10, kFrontDepth = 20, kBarDepth = 15, kHintDepth = 1000;
constexpr float kFigureScale = 1.5f;
// The tutorial's flags that the walking phone of step 9 holds while it walks in.
constexpr int kPhoneFlagsFirst = 63, kPhoneFlagsLast = 72;

std::string picture(const std::string& name) {
    return kFolder + name;
}

DataManager& store() {
    return *DataManager::Inst();
}

// The body and the outfit are drawn by separate calls and both take their place from here, so that
// the clothes stay on the figure.
Vec2 figure_anchor() {
    return {0.5f * W() + 95, 0.3f * H()};
}

void set_phone_flags(bool value) {
    for (int flag = kPhoneFlagsFirst; flag <= kPhoneFlagsLast; ++flag) store().guideBool[flag] = value;
}

}  // namespace

Ref<TaskScene> TaskScene::create(bool levelup) {
    auto scene = make<TaskScene>();
    if (!scene->init(levelup)) return {};
    return scene;
}

// After a phase-up only the building is added here, and container_, the buttons, the panel and the
// figure do not exist until phase_up_finished() runs. Code that can run in between has to allow
// for their absence.
bool TaskScene::init(bool levelup) {
    back_key.reset();
    levelup_ = levelup;
    if (levelup) {
        waiting_phase_up = true;
        add(BuildingLayer::create(store().getTaskPhase(), true), 0, kBuildingTag);
    } else {
        init_contents();
    }
    const PlayerComp& player = *store().getPlayer();
    if (store().getTaskTalkingdataID() != player.mission) {
        store().setTaskTalkingdataID(player.mission - 1);
        TDAccount::setAccount(store().getLogin()->obtain_sid())->setLevel(store().getTaskTalkingdataID());
    }
    // About half of the visits show the hint, two seconds in.
    if (random_unit() < 0.5f) after(2, "star_hint", [this] { show_star_hint(); });
    return true;
}

// The container comes first because the figure and the phone are added to it. The back and return
// buttons share one callback, which decides by historyMode what a press does; the views show one
// of the two at a time. Steps 2, 5 and 8 get their pointer here, while step 9 gets its own from
// decide_phone().
void TaskScene::init_contents() {
    container_ = add(Node::create(), kContainerDepth);
    auto back = company::scaled_button("res/pic/common/btn_goback2.png", [this] { backCallBack(); });
    back->set_position({0.08f * W(), 0.04f * H()});
    auto ret = company::scaled_button(picture("task_hui.png"), [this] { backCallBack(); });
    ret->set_position({0.1f * W(), 0.04f * H()});
    ret->set_visible(false);
    back_button_ = back.get();
    return_button_ = ret.get();
    back_menu_ = add(Menu::at_origin({back, ret}), kFrontDepth);
    current_phase_view();
    creat_Man();
    initClothes();
    decide_phone();
    const int step = store().current_guide_step();
    if (step == 2 || step == 5 || step == 8) {
        add(GuideLayer::create_with_guide(step), GuideLayer::kDepth, GUIDE_LAYER_TAG);
    }
}

void TaskScene::creat_Man() {
    const Vec2 at = figure_anchor();
    OutfitRenderer::draw_body({container_.get(), at.x, at.y, kFigureScale});
}

// Called after creat_Man(), so the outfit is added over the body. The make-up sprite is kept for
// the blink that on_enter() starts.
void TaskScene::initClothes() {
    const Vec2 at = figure_anchor();
    const OutfitDrawing drawing =
        OutfitRenderer::draw_outfit(store().getClothes()->MyClothesTemp(), {container_.get(), at.x, at.y, kFigureScale},
                                    {.blink_mode = MakeupBlinkMode::id_only});
    makeup_ = drawing.makeup.get();
}

// Puts the missions of the phase on view into the store. Both views call it before add_panel(),
// because the list there is created without arguments; shownPhase must already be set.
void TaskScene::store_task_source() {
    store().setTaskSource(AppUtil::records_where(ConfigManager::Inst()->mission(), "phase", shownPhase));
}

// Rebuilds the view from the store's task phase, so a caller that wants another phase sets it
// there first. The old building, panel and bubbles are removed by tag, which makes repeated calls
// possible.
void TaskScene::current_phase_view() {
    for (int tag : {kBuildingTag, kPanelTag, kBubbleRowTag}) remove_child(tag);
    shownPhase = store().getTaskPhase();
    add(BuildingLayer::create(shownPhase, false), 0, kBuildingTag);
    store_task_source();

    const int company_phase = store().getPlayer()->phase;
    // Bubbles appear when no later phase than the one shown has been reached, one for each earlier
    // phase: phase 4 gives three, phase 1 none. They start hidden and are faded in by
    // enter_panel().
    if (shownPhase >= company_phase) {
        const int count = std::min(shownPhase - 1, kMaxBubbles);
        if (count > 0) {
            std::vector<Ref<Node>> items;
            for (int k = 1; k <= count; ++k) {
                auto bubble = company::scaled_button(picture(fmt::format("task_paopao{}.png", k)),
                                                     [this, k] { bubbleCallBack(k); });
                bubble->set_tag(k);
                bubble->set_visible(false);
                items.push_back(bubble);
            }
            auto row = Menu::create(items);
            row->align_in_row(10);
            const float w = Sprite::create(picture("task_paopao1.png"))->width();
            // The row is placed by its centre, so half its approximate width is taken off the
            // right edge. Three bubbles 60 wide put the centre 97.5 from that edge, and the row
            // ends near it for other counts too.
            row->set_position({W() - count * (w + 5) / 2, 0.06f * H()});
            add(row, kFrontDepth, kBubbleRowTag);
        }
    }

    const int stars = store().getPlayer()->ratings(shownPhase);
    const int required = ConfigManager::Inst()->phase_up_required(shownPhase);
    // The last phase has nothing to rise to, so its label gives the stars without a requirement.
    add_panel(shownPhase == kLastPhase ? fmt::format("升級:    {}", stars)
                                       : fmt::format("升級: {}/{}", stars, required));
    // A rebuild reuses the bar; the history view leaves it as it is.
    if (requirement_bar_) requirement_bar_->set_visible(required == kNoRequirement);
    if (required == kNoRequirement && !requirement_bar_) {
        auto bar = Sprite::create("res/pic/mainScene/txt_bar.png");
        bar->add_at(Label::create(fmt::format("升級公司還差 {} 星級", kNoRequirement - stars), ui_font(25),
                                  company::kDarkText, {0.8f * bar->width(), 25}, HAlign::Centre, VAlign::Centre),
                    bar->middle());
        requirement_bar_ = add_anchored(bar, {0.5f, 0}, {0.5f * W(), 1}, kBarDepth);
    }
    after(0.1f, "entry", [this] { enter_panel(); });
}

// The panel is built small and beyond the right edge; the "entry" timer of either view then moves
// it in. Its list carries kListTag so that report_refused() can replace it alone.
void TaskScene::add_panel(const std::string& text) {
    auto panel = Sprite::create(picture("task_dikuang1.png"));
    panel->set_anchor({1, 0.5f});
    panel->set_position({W() + 300, 0.31f * H()});
    panel->set_scale(0.3f);
    auto* top = panel->add_anchored(Sprite::create(picture("task_shangkuang.png")), {0.5f, 0},
                                    {panel->width() / 2, panel->height() - 2});
    auto* label =
        top->add_anchored(Label::create(text, ui_font(25), {232, 136, 174}), {0, 0.5f}, {5, top->height() / 2});
    label->add_anchored(Sprite::create(picture("task_xing3.png")), {0, 0.5f},
                        {label->width() + 5, 0.53f * label->height()});
    panel->add_at(TaskTableView::create(), {7, 12}, 5, kListTag);
    add(panel, kFrontDepth, kPanelTag);
}

void TaskScene::enter_panel() {
    if (auto* panel = child<Node>(kPanelTag)) {
        panel->run(act::together({act::move_to(0.5f, {W() + 7, 0.49f * H()}), act::scale_to(0.5f, 1)}));
    }
    // The store can still hold an earlier phase on arrival. That counts as history, so the first
    // press of back leads to the current phase and not out of the hub.
    if (shownPhase < store().getPlayer()->phase) {
        historyMode = true;
        return;
    }
    if (auto* row = child<Node>(kBubbleRowTag)) {
        const int n = static_cast<int>(row->children().size());
        for (const Ref<Node>& bubble : row->children()) {
            const int k = bubble->tag();
            bubble->set_opacity(0);
            // The highest phase comes first: of three bubbles, number 3 starts after 0.5 seconds,
            // 2 after 0.7 and 1 after 0.9.
            bubble->run(act::sequence({act::delay(0.5f + 0.2f * (n - k)), act::show(), act::fade_in(0.3f)}));
        }
    }
}

// Slides the panel out in 0.7 seconds, 0.2 of waiting and 0.5 of movement, then waits then_wait
// and calls `then`. Without a panel `then` runs at once, so a caller's next step is not lost.
void TaskScene::hide_panel(float then_wait, std::function<void()> then) {
    auto* panel = child<Node>(kPanelTag);
    if (!panel) {
        if (then) then();
        return;
    }
    std::vector<Action> steps = {
        act::delay(0.2f), act::together({act::move_to(0.5f, {W() + 300, 0.54f * H()}), act::scale_by(0.5f, 0.5f)})};
    if (then_wait > 0) steps.push_back(act::delay(then_wait));
    if (then) steps.push_back(act::call(guarded(std::move(then))));
    panel->run(act::sequence(std::move(steps)));
}

void TaskScene::fade_bubbles_out(std::function<void()> then) {
    auto* row = child<Node>(kBubbleRowTag);
    if (!row || row->children().empty()) {
        if (then) then();
        return;
    }
    const int n = static_cast<int>(row->children().size());
    for (const Ref<Node>& bubble : row->children()) {
        const int k = bubble->tag();
        std::vector<Action> steps = {act::delay(0.5f + 0.2f * (k - 1)), act::show(), act::fade_out(0.3f)};
        // The bubbles fade in the order of their tags, 1 to n, so the one tagged n finishes last
        // and alone carries the callback. With three it runs after 0.9 + 0.3 = 1.2 seconds. Tags
        // that did not end at n would leave `then` uncalled.
        if (k == n && then) steps.push_back(act::call(guarded(then)));
        bubble->run(act::sequence(std::move(steps)));
    }
}

void TaskScene::bubbleCallBack(int phase) {
    AudioManager::Inst()->common_effect();
    store().onEvent("点击事件", "日常界面", "点击回顾");
    historyMode = true;
    chosenPhase = phase;
    // Even a single bubble needs 0.8 seconds to fade, against 0.7 for the panel, so history_view()
    // removes the panel after it has slid out.
    fade_bubbles_out([this] { history_view(); });
    hide_panel(0, {});
}

void TaskScene::history_view() {
    for (int tag : {kBuildingTag, kPanelTag, kBubbleRowTag}) remove_child(tag);
    if (back_button_) back_button_->set_visible(false);
    if (return_button_) return_button_->set_visible(true);
    shownPhase = chosenPhase;
    // The store follows the view, since exit_view() reads the phase from there and not from
    // shownPhase.
    store().setTaskPhase(shownPhase);
    store_task_source();
    add(BuildingLayer::create(shownPhase, false), 0, kBuildingTag);
    add_panel(fmt::format("總星:{}/{}", store().getPlayer()->ratings(shownPhase),
                          ConfigManager::Inst()->phase_up_required(shownPhase)));
    after(0.1f, "entry", [this] {
        if (auto* panel = child<Node>(kPanelTag)) {
            panel->run(act::together({act::move_to(0.5f, {W() + 7, 0.49f * H()}), act::scale_to(0.5f, 1)}));
        }
    });
}

// The order of the tests sets the destination: a visit that came from the home returns there even
// from the history, the history returns to the current phase, and anything else goes to MainScene.
void TaskScene::backCallBack() {
    AudioManager::Inst()->goback_effect();
    if (store().getOpenGuideBool9()) store().setOpenGuideBool9(false);
    if (store().getHomeBool()) {
        store().setHomeBool(false);
        back_key.reset();
        stage().replace_scene(HomeLayer::scene(), company::kFade);
        return;
    }
    if (historyMode) {
        if (back_button_) back_button_->set_visible(true);
        if (return_button_) return_button_->set_visible(false);
        historyMode = false;
        // Must come before the rebuild, which reads the phase from the store; otherwise the
        // earlier phase would be shown again.
        store().setTaskPhase(store().getPlayer()->phase);
        hide_panel(0, [this] { current_phase_view(); });
        return;
    }
    back_key.reset();
    stage().replace_scene(MainScene::scene(), company::kFade);
}

void TaskScene::on_back_key() {
    // During the tutorial the key does nothing, so that the player cannot step out of its
    // sequence.
    if (store().current_guide_step() != 0) return;
    // The overlay of a phase-up keeps the key from the hub below, also before it takes the key itself.
    if (auto* building = child<BuildingLayer>(kBuildingTag); building && building->shows_phase_up()) return;
    backCallBack();
}

void TaskScene::exit_view() {
    store().onEvent("点击事件", "日常界面", "点击开始");
    hideBaseScene();
    if (ConfigManager::Inst()->phase_up_required(store().getTaskPhase()) == kNoRequirement && requirement_bar_) {
        requirement_bar_->set_visible(false);
    }
    if (historyMode) {
        hide_panel(0, [this] { open_dialogue(); });
    } else if (store().getTaskPhase() == 1) {
        // Phase 1 has no bubbles to wait for, so the panel carries the callback. The extra 0.1
        // brings the wait to 0.8 seconds, the same as a single bubble takes in phase 2.
        hide_panel(0.1f, [this] { open_dialogue(); });
    } else {
        hide_panel(0, {});
        // The bubbles outlast the panel, so the dialogue opens from them and the panel goes
        // without a callback.
        fade_bubbles_out([this] { open_dialogue(); });
    }
}

void TaskScene::open_dialogue() {
    store().onBegin(std::to_string(store().getTaskTempID()));
    const int step = store().current_guide_step();
    // Outside the tutorial, and at its step 9, there is no progress to report and the dialogue
    // opens at once. At other steps the progress goes out with request 905, and _905CallBack()
    // opens the dialogue when the reply comes.
    if (step == 0 || step == 9) {
        stage().replace_scene(TaskStoryScene::scene());
        return;
    }
    PlayerComp& player = *store().getPlayer();
    if (player.getGuide() == 2) player.setGuide(3);
    store().onEvent("引导事件", "引导界面", "完成引导第2步");
    company::show_wait();
    NetManager::Inst()->update_guide_905(player.getGuide());
    awaiting905 = true;
}

void TaskScene::report_refused() {
    awaiting905 = false;
    // The screen stays as it is but for the list, which comes back new: the tutorial's pointer waits on its first
    // row, and without a list that takes touches no tap and no key could go on.
    if (auto* panel = child<Node>(kPanelTag)) {
        panel->remove_child(kListTag);
        panel->add_at(TaskTableView::create(), {7, 12}, 5, kListTag);
        // exit_view() has already moved the panel out and shrunk it, so it has to be brought back
        // in along with the new list.
        panel->run(act::together({act::move_to(0.5f, {W() + 7, 0.49f * H()}), act::scale_to(0.5f, 1)}));
    }
}

void TaskScene::_905CallBack() {
    awaiting905 = false;
    // Set by a notification of the tutorial; the reply to 905 then belongs to that step and must
    // not open a dialogue.
    if (step8) return;
    if (store().getPlayer()->getGuide() == 3) store().onEvent("引导事件", "引导界面", "进入引导第3步");
    stage().replace_scene(TaskStoryScene::scene());
}

// Looks for the first chapter whose phase has enough stars and which has no achievement yet. An
// entry asking for 30 stars in phase 2 is due at ratings(2) = 30 and not at 29. The result goes
// into dueChapter, where -1 means that the phone stays away and the ordinary greeting is played.
void TaskScene::decide_phone() {
    const Value chapters = AppUtil::read_json_file(kChapters).to_value();
    const PlayerComp& player = *store().getPlayer();
    const StoryComp& story = *store().getStory();
    // The tutorial's last step ends on the chapter list after the first chapter. A player who left before that
    // screen is called to the first chapter again, or the tutorial could never end.
    const bool tutorial_call = store().current_guide_step() == 9;
    dueChapter = -1;
    for (int i = 0; i < chapters.size(); ++i) {
        const Value& entry = chapters[fmt::format("101_80100_{}", i)];
        // Elements 2 and 5 are read below, hence at least six. The search stops at a short entry,
        // so later chapters are not considered either.
        if (entry.size() < 6) {
            // The phone stays silent rather than announce a chapter that the table cannot describe.
            log_warning("chapter table lacks a full entry for chapter {}", i);
            company::toast("章節資料有誤,請稍後再試.");
            break;
        }
        const int stars = AppUtil::table_int(entry[2]);
        const int phase = AppUtil::table_int(entry[5]);
        if (player.ratings(phase) >= stars && (story.story_achievments(i).is_null() || (tutorial_call && i == 0))) {
            dueChapter = i;
            break;
        }
    }
    if (dueChapter < 0) {
        after(0.5f, "voice", [] { AudioManager::Inst()->enterTheTask_effect(); });
        return;
    }
    after(0.5f, "voice", [] { AudioManager::Inst()->enterThePhone_effect(); });
    const int step = store().current_guide_step();
    if (step == 9) {
        // The flags are up before the pointer is added and come down when the phone has arrived,
        // in the timer of ring_phone(). OpenGuideBool9 carries the pointer on to the phone screen.
        set_phone_flags(true);
        store().setOpenGuideBool9(true);
        add(GuideLayer::create_with_guide(9), GuideLayer::kDepth, GUIDE_LAYER_TAG);
        ring_phone(true);
    } else if (step == 0) {
        ring_phone(false);
    }
}

void TaskScene::ring_phone(bool walking) {
    auto stand = Sprite::create(picture("animation/task_phoneDi.png"));
    stand->set_visible(!walking);
    container_->add_at(stand, {0.542f * W(), 0.26f * H() - 0.04f * H()}, 900, kPhoneStandTag);
    auto phone_picture = picture("animation/task_phone.png");
    auto phone = Button::with_looks(Sprite::create(phone_picture), Sprite::create(phone_picture), {},
                                    [this] { phoneCallBack(); });
    // The chapter number is kept as the tag; phoneCallBack() does not pass it on, and PhoneLayer2
    // works out its chapter from the achievements.
    phone->set_tag(dueChapter);
    auto* menu = container_->add(Menu::at_origin({phone}), 1000, walking ? kPhoneMenuTag : kNoTag);
    (void)menu;
    if (!walking) {
        phone->set_position({0.542f * W(), 0.26f * H()});
        phone_rings(*phone);
        return;
    }
    phone->set_position({0, 0.26f * H()});
    // Eleven hops from the left edge to the stand. The last value has to match the stand's 0.542,
    // where phone_rings() then takes over.
    constexpr float kHopX[] = {0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.45f, 0.5f, 0.542f};
    constexpr float kHopY[] = {-5, 20, 0, 25, 0, 30, 0, 20, 0, 15, 0};
    std::vector<Action> hops;
    for (int i = 0; i < 11; ++i) hops.push_back(act::jump_to(0.15f, {kHopX[i] * W(), 0.26f * H()}, kHopY[i], 2));
    phone->run(act::sequence({act::rotate_to(0.8f, 55), act::delay(0.5f),
                              act::together({act::rotate_to(0.8f, 0), act::sequence(std::move(hops))})}));
    Weak<Button> weak_phone = phone.get();
    // The walk takes 0.8 + 0.5 + 11 * 0.15 = 2.95 seconds, so three seconds lets it end before the
    // ringing moves the phone. Longer hops need a longer timer. The phone is held weakly because
    // it may be gone by then.
    after(3, "phone_arrived", [this, weak_phone] {
        if (auto* stand_node = container_ ? container_->child<Node>(kPhoneStandTag) : nullptr)
            stand_node->set_visible(true);
        if (weak_phone) phone_rings(*weak_phone);
        set_phone_flags(false);
        remove_child(GUIDE_LAYER_TAG);
        add(GuideLayer::create_with_guide(store().current_guide_step()), GuideLayer::kDepth, GUIDE_LAYER_TAG);
    });
}

// Bounces the phone by 5 every 0.4 seconds around the fixed place by the stand, so it has to be
// standing there already or the first move would pull it across.
void TaskScene::phone_rings(Node& phone) {
    const Vec2 at{0.542f * W(), 0.26f * H()};
    phone.run(
        act::forever(act::sequence({act::move_to(0.2f, {at.x, at.y + 5}), act::move_to(0.1f, at), act::delay(0.1f)})));
    Animation ringing{.delay = 0.3f};
    for (int frame = 1; frame <= 3; ++frame) {
        ringing.frames.push_back(
            company::frame_piece(picture(fmt::format("animation/task_phone{}.png", frame)), {154, 51}));
    }
    pictures().store_animation("phoneStr", ringing);
    auto ring = Sprite::create(picture("animation/task_phone1.png"));
    phone.add_at(ring, phone.middle(), 100, kRingingTag)
        ->run(act::forever(act::animate(pictures().animation("phoneStr"))));
}

void TaskScene::phoneCallBack() {
    AudioManager::Inst()->shop_effect();
    log_info("phoneCallBack");
    store().onEvent("点击事件", "日常界面", "点击phone");
    if (auto phone = PhoneLayer2::create()) stage().replace_scene(Scene::with(phone), company::kFade);
}

void TaskScene::show_star_hint() {
    const std::string text = "達到星星總數.\n就可以升級啦.";
    // This label is never shown; it gives the width of the text, to which the bubble and the
    // visible label are cut.
    auto measure = Label::create(text, ui_font(25));
    const float text_width = measure->width();
    auto bubble = NineSlice::create("res/pic/panel/chat/text_bg2.png", {text_width + 20, 70});
    bubble->set_centre({5, 5, 21, 25});
    // A node's opacity does not reach its children: the text fades with its bubble, and both go once faded.
    bubble
        ->add_anchored(Label::create(text, ui_font(25), {108, 83, 96}, {text_width, 62}, HAlign::Left, VAlign::Centre),
                       {0, 0.5f}, {2, 35})
        ->run(act::sequence({act::delay(1.5f), act::fade_out(3)}));
    add_at(bubble, {0.57f * W(), 0.87f * H()}, kHintDepth)
        ->run(act::sequence({act::delay(1.5f), act::fade_out(3), act::remove_self()}));
}

// The flag lets one notification through, since a second would build the contents twice. The new
// phase is stored first because init_contents() reads it.
void TaskScene::phase_up_finished() {
    if (!waiting_phase_up) return;
    waiting_phase_up = false;
    store().setTaskPhase(store().getPlayer()->phase);
    remove_child(kBuildingTag);
    init_contents();
}

void TaskScene::on_enter() {
    BaseScene::on_enter();
    openChat(true);
    AudioManager::Inst()->play_company_bgm();
    observe(notify::kTaskExitView, [this] { exit_view(); });
    observe(reply_name(905), [this] { _905CallBack(); });
    observe(notify::kGuide905status, [this] { step8 = true; });
    observe(notify::kRequestGaveUp, [this](const Value& cid) {
        // A failure without a request number counts as ours while 905 is awaited; one with another
        // number, such as 500, is ignored.
        if (awaiting905 && (cid.is_null() || cid.as_int() == 905)) report_refused();
    });
    observe(notify::kGuidePhoneCallBack, [this] { phoneCallBack(); });
    if (levelup_) observe(notify::kPhaseUpFinished, [this] { phase_up_finished(); });
    // Empty when no figure has been drawn yet, as on arrival with a phase-up.
    if (makeup_) {
        DisplayManager::Inst()->setZRSpr(makeup_.get());
        DisplayManager::Inst()->blink();
    }
}

void TaskScene::on_exit_transition_start() {
    // The blink works on this screen's make-up sprite, so it ends as the transition starts, while
    // the sprite still exists.
    DisplayManager::Inst()->stopBlink();
    BaseScene::on_exit_transition_start();
}

void TaskScene::on_exit() {
    cancel_timers();
    stop_observing();
    BaseScene::on_exit();
}

}  // namespace vardel
