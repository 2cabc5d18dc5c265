// How each line is staged: its background, its figures and their eyes, and the dialogue box.
#include <fmt/core.h>

#include <algorithm>

#include "core/DisplayManager.h"
#include "core/StringUtil.h"
#include "engine/Stage.h"
#include "scenes/story/StoryPlayer.h"

namespace vardel {
namespace {

// dialogueControl matches these values against getStates() of a line, so renumbering them would
// restage the chapters. A number outside 0 to 4 ends in abandon.
enum Staging { Narration = 0, OneFigure = 1, TwoFigures = 2, NewText = 3, PictureOnly = 4 };

// Stands in the background field of a line that plays on in the current scene. creatBg tests for
// it too, so that the word is not taken for a picture's file name.
constexpr auto kKeep = "keep";
// The first three are seconds counted from the start of a line that changes the scene. The box
// comes at 1.6 and addKuang waits another 1.5 before typing, so the text starts at 3.1, the same
// moment as kEyesAfterChange. kFade is a length, and eyes that follow a fade wait exactly that
// long.
constexpr float kChangeOfScene = 1.2f, kBoxAfterFigures = 1.6f, kEyesAfterChange = 3.1f, kFade = 0.3f;
/// Figures that wear no expression in the ordinary chapters.
constexpr int kPlainFigures[] = {1016, 1017, 1018, 1019, 1030};

std::string first_field(const std::string& name) {
    const auto fields = StringUtil::sharedStrUtil()->split(name, "_");
    return fields.empty() ? std::string() : fields.front();
}

// The id is the first field of the name: "1016_2" gives 1016, which is listed. A name that does
// not begin with a number gives 0 from atoi, matches nothing and may wear an expression.
bool wears_no_expression(const std::string& head) {
    const int id = std::atoi(first_field(head).c_str());
    return std::ranges::find(kPlainFigures, id) != std::end(kPlainFigures);
}

/// The action tag of a head's eye animation.
constexpr int kEyesAction = 1;

std::string head_path(const std::string& name) {
    return fmt::format("res/pic/qingjingScene/head/{}.png", name);
}

std::string pose_path(const std::string& name) {
    return fmt::format("res/pic/qingjingScene/zishi/{}.png", name);
}

// Figures are built hidden, so the node is first made visible at opacity 0 and the action then
// brings it up. A null node is skipped, which lets callers pass the result of child() unchecked.
void fade_in(Node* node) {
    if (!node) return;
    node->set_visible(true);
    node->set_opacity(0);
    node->run(act::fade_in(kFade));
}

void show_now(Node* node) {
    if (!node) return;
    node->set_opacity(255);
    node->set_visible(true);
}

}  // namespace

// Arming a step again drops its pending call and counts the new delay from now. Two calls that
// must both happen therefore need two different member functions.
void StoryPlayer::after_once(float delay, void (StoryPlayer::*step)(float)) {
    cancel(step);
    after(delay, step);
}

// The last caller decides when typing starts: a wait of 0.1 seconds is replaced, not joined, when
// addKuang arms its 1.5 seconds.
void StoryPlayer::arm_typewriter(float delay) {
    cancel(&StoryPlayer::logic);
    after(delay, &StoryPlayer::logic);
}

void StoryPlayer::stop_typewriter() {
    cancel(&StoryPlayer::logic);
}

// Locks touch, clears what the line does not keep, and leaves the rest to timers that bring in
// figures, box, text and eyes. The line passed in must also be dialogItem, as getIndex arranges,
// because creatBg, creatMan and the eye steps read that member and not the argument.
void StoryPlayer::dialogueControl(DialogItem* line) {
    pictures().purge_unused();
    busy = true;
    set_touch_enabled(false);
    touchCount = 0;

    const bool keep = line->getBg() == kKeep;
    // With the remembered poses cleared, the next figure fades in even if its pose is the same.
    // With the flags cleared, restart_eyes and closeEyesAnimation find nothing to do.
    const auto forget_figures = [this] {
        lastZishi1.clear();
        lastZishi2.clear();
        manEyes = passersby1Eyes = passersby2Eyes = manShown = passersbyShown = false;
    };
    // A line that keeps the scene types at once. Mend: if the box is down, it comes up first, or the line would be
    // typed into the hidden box and never read.
    const auto type_now = [this] {
        if (kuangShown) {
            arm_typewriter(0.1f);
        } else {
            addKuang();
        }
    };

    switch (line->getStates()) {
        case Narration:
            recordLabel(line);
            removeMan();
            forget_figures();
            // With the scene kept and the box up, the text needs only 0.1 seconds. Otherwise the
            // box rises at 1.2 and its own wait of 1.5 puts the first text at 2.7 seconds.
            if (keep && kuangShown) {
                arm_typewriter(0.1f);
                return;
            }
            stop_typewriter();
            if (!keep) {
                outKuang();
                emptyLabel();
                creatBg();
            }
            after_once(kChangeOfScene, &StoryPlayer::addKuang);
            return;
        case OneFigure:
        case TwoFigures: {
            const bool two = line->getStates() == TwoFigures;
            if (two) removeMan();
            recordLabel(line);
            cancel(&StoryPlayer::creatManEyesAnimation);
            stop_typewriter();
            // closeEyesAnimation takes the first flag that is set, so a manEyes left over from a
            // single figure would hide the flag of a pair.
            if (two) {
                manEyes = false;
            } else {
                passersby1Eyes = passersby2Eyes = false;
            }
            manShown = !two;
            passersbyShown = two;
            // In a kept scene the figures are rebuilt at once. The poses remembered from earlier
            // lines let an unchanged figure appear without a new fade.
            if (keep) {
                if (!two) removeMan();
                emptyLabel();
                two ? creatPassersbyMan() : creatMan();
                type_now();
                return;
            }
            removeMan();
            outKuang();
            emptyLabel();
            creatBg();
            stage_figures_later(two);
            return;
        }
        case NewText:
            recordLabel(line);
            if (keep) {
                type_now();
                after_once(0.1f, &StoryPlayer::restart_eyes);
                return;
            }
            emptyLabel();
            creatBg();
            // The figures stay in this staging and only the eyes start anew. With the box up,
            // typing begins after 0.1 seconds while the new background is still fading in. With it
            // down, the box comes at 1.2, the eyes at 1.5 and the text at 1.2 + 1.5 = 2.7 seconds.
            if (kuangShown) {
                arm_typewriter(0.1f);
                after_once(0.1f, &StoryPlayer::restart_eyes);
            } else {
                stop_typewriter();
                after_once(kChangeOfScene, &StoryPlayer::addKuang);
                after_once(1.5f, &StoryPlayer::restart_eyes);
            }
            return;
        case PictureOnly:
            forget_figures();
            removeMan();
            outKuang();
            // Mend: a typewriter of the line before would type over the picture, and in fast-forward skip it.
            stop_typewriter();
            textLabel_->set_text("");
            nameLabel_->set_text("");
            namePlate_->set_visible(false);
            creatBg();
            return;
        default:
            abandon("unknown staging");
    }
}

// For a new pose, creatMan arms creatManEyesAnimation again, which replaces the timer set here:
// the eyes then start at 1.2 + 0.3 = 1.5 seconds instead of 3.1. For an unchanged pose the timer
// set here stands.
void StoryPlayer::stage_figures_later(bool two) {
    after_once(kChangeOfScene, two ? &StoryPlayer::creatPassersbyMan : &StoryPlayer::creatMan);
    after_once(kChangeOfScene, &StoryPlayer::closeEyesAnimation);
    after_once(kBoxAfterFigures, &StoryPlayer::addKuang);
    after_once(kEyesAfterChange, two ? &StoryPlayer::toPassersbyEyesAnimation : &StoryPlayer::creatManEyesAnimation);
}

// Lets the eyes follow a change of speaker while the figures stay. After narration or a picture
// both flags are false and nothing starts.
void StoryPlayer::restart_eyes(float) {
    if (manShown) {
        creatManEyesAnimation();
    } else if (passersbyShown) {
        toPassersbyEyesAnimation();
    }
}

// The old background is removed before the name is looked at, so an empty name leaves the scene
// without one. Touch is locked here; a picture-only line opens it again after 1 second, well past
// its fade of 0.3.
void StoryPlayer::creatBg() {
    busy = true;
    set_touch_enabled(false);
    remove_child(kBackgroundTag);
    const std::string bg = dialogItem->getBg();
    const bool picture_only = dialogItem->getStates() == PictureOnly;
    if (!bg.empty() && bg != kKeep) {
        auto* background = add_at(Sprite::create("res/pic/qingjingScene/bgimage/" + bg),
                                  DisplayManager::Inst()->center(), 3, kBackgroundTag);
        background->set_opacity(0);
        background->run(act::fade_in(picture_only ? 0.3f : 1.5f));
    }
    // A picture-only line waits for a touch, even when it names no picture.
    if (picture_only) after_once(1, &StoryPlayer::openTouch);
}

// Earlier actions are stopped first, because the move to {0, 0} from outKuang may still be running
// and would pull the box down. The box overshoots to 535, settles at 500 after 0.4 seconds and
// rests for 1.1 more before typing starts.
void StoryPlayer::addKuang(float) {
    kuangShown = true;
    holder_->stop_actions();
    holder_->set_visible(true);
    holder_->run(act::sequence({act::move_to(0.3f, {0, 535}), act::move_to(0.1f, {0, 500}), act::delay(0.3f)}));
    arm_typewriter(1.5f);
}

// The box vanishes at once and slides down unseen, so that the next addKuang raises it from the
// bottom. If it is already down, nothing is touched.
void StoryPlayer::outKuang() {
    if (!kuangShown) return;
    kuangShown = false;
    holder_->set_visible(false);
    holder_->stop_actions();
    holder_->run(act::move_to(0.3f, {0, 0}));
}

// getIndex sets shownLength to 0 before it stages a line; otherwise the length reached in the line
// before would be asked of the new one.
void StoryPlayer::emptyLabel() {
    nameLabel_->set_text("");
    textLabel_->set_text(getContentByLength(shownLength));
}

// Builds pose and head hidden, the head one depth above the pose, and then chooses how they
// appear. If either name is empty, the old figure is gone, no new one stands, and the remembered
// pose is unchanged.
void StoryPlayer::creatMan(float) {
    remove_child(kPose1Tag);
    remove_child(kHead1Tag);
    const std::string pose_name = dialogItem->getZishi_1(), head_name = dialogItem->getHead_1();
    if (pose_name.empty() || head_name.empty()) return;
    const Vec2 centre = DisplayManager::Inst()->center();
    auto* pose = add_at(Sprite::create(pose_path(pose_name)), centre, 5, kPose1Tag);
    auto* head = add_at(Sprite::create(head_path(head_name)), centre, 6, kHead1Tag);
    builtHead1 = head_name;
    pose->set_visible(false);
    head->set_visible(false);
    if (judge_biaoqing(dialogItem, 1) && (is_paid() || !wears_no_expression(head_name))) {
        init_biaoqing(dialogItem, 1, head);
    }

    // A remembered second figure means that a pair stood here last, so the single figure fades in
    // even if its pose equals lastZishi1. Only a single figure in an unchanged pose appears at
    // once, with its eyes started without a wait.
    if (!lastZishi2.empty()) {
        lastZishi2.clear();
    } else if (lastZishi1 == pose_name) {
        show_now(pose);
        show_now(head);
        creatManEyesAnimation();
        return;
    }
    lastZishi1 = pose_name;
    fade_in(pose);
    fade_in(head);
    after_once(kFade, &StoryPlayer::creatManEyesAnimation);
}

// Mode 1 stages both figures as a unit, mode 0 each on its own. Any other mode leaves the stage
// empty, as removeMan has already run.
void StoryPlayer::creatPassersbyMan(float) {
    removeMan();
    const float w = DisplayManager::Inst()->W(), h = DisplayManager::Inst()->H();
    const int mode = dialogItem->getPassersby();
    if (mode != 0 && mode != 1) return;
    struct Figure {
        std::string pose, head;
        std::string* remembered;
        Vec2 at;
        int pose_tag, head_tag;
        void (StoryPlayer::*eyes_later)(float);
    };
    // build and appear take a number n of 1 or 2 and read row n - 1. On a screen 640 wide the
    // figures stand at 320 - 150 = 170 and 320 + 200 = 520.
    Figure figures[] = {
        {dialogItem->getZishi_1(),
         dialogItem->getHead_1(),
         &lastZishi1,
         {w / 2 - 150, h / 2},
         kPose1Tag,
         kHead1Tag,
         &StoryPlayer::toPassersbyEyesAnimation1},
        {dialogItem->getZishi_2(),
         dialogItem->getHead_2(),
         &lastZishi2,
         {w / 2 + 200, h / 2},
         kPose2Tag,
         kHead2Tag,
         &StoryPlayer::toPassersbyEyesAnimation2},
    };
    // Both sprites stay hidden until appear or a fade shows them. A marked head lies at depth 8,
    // above an unmarked one at 7, and both lie above the poses at 5 or 6.
    const auto build = [&](int n, int pose_depth) {
        const Figure& figure = figures[n - 1];
        auto* pose = add_at(Sprite::create(pose_path(figure.pose)), figure.at, pose_depth, figure.pose_tag);
        const bool marked = judge_biaoqing(dialogItem, n);
        auto* head = add_at(Sprite::create(head_path(figure.head)), figure.at, marked ? 8 : 7, figure.head_tag);
        (n == 1 ? builtHead1 : builtHead2) = figure.head;
        pose->set_visible(false);
        head->set_visible(false);
        if (marked && (is_paid() || !wears_no_expression(figure.head))) init_biaoqing(dialogItem, n, head);
    };
    // A figure in the pose it had on the line before stays; a new pose fades in.
    const auto appear = [&](int n) {
        const Figure& figure = figures[n - 1];
        if (*figure.remembered == figure.pose) {
            show_now(child(figure.pose_tag));
            show_now(child(figure.head_tag));
            creatPassersbyEyesAnimation(n);
            return;
        }
        *figure.remembered = figure.pose;
        fade_in(child(figure.pose_tag));
        fade_in(child(figure.head_tag));
        after_once(kFade, figure.eyes_later);
    };

    if (mode == 1) {
        // All four names are checked before anything is built, so that half a pair is never
        // staged.
        for (const Figure& figure : figures) {
            if (figure.pose.empty() || figure.head.empty()) return;
        }
        build(1, 6);
        build(2, 6);
        if (!lastZishi2.empty()) {
            appear(1);
            appear(2);
            return;
        }
        // No second figure is remembered, so the pair is new: both fade in together, figure 1 even
        // in an unchanged pose, and one timer serves the eyes of both.
        lastZishi1 = figures[0].pose;
        lastZishi2 = figures[1].pose;
        for (int tag : {kPose1Tag, kHead1Tag, kPose2Tag, kHead2Tag}) fade_in(child(tag));
        after_once(kFade, &StoryPlayer::toPassersbyEyesAnimation);
        return;
    }
    for (int n = 1; n <= 2; ++n) {
        const Figure& figure = figures[n - 1];
        // A head name shorter than two characters, such as "0", means no figure on this side. Its
        // pose is forgotten, so the figure fades in when it returns.
        if (figure.head.size() < 2) {
            figure.remembered->clear();
        } else if (!figure.pose.empty() && !figure.head.empty()) {
            build(n, 5);
            appear(n);
        }
    }
}

// Only the nodes go. The remembered poses stay, which is how a figure rebuilt in the same pose can
// skip its fade.
void StoryPlayer::removeMan() {
    cancel(&StoryPlayer::_70CallFunc);
    for (int tag : {kHead1Tag, kHead2Tag}) {
        if (auto* head = child(tag)) head->remove_children();
    }
    for (int tag : {kPose1Tag, kHead1Tag, kPose2Tag, kHead2Tag}) remove_child(tag);
}

namespace {

/// Each frame is the corner of its picture, of the screen-high size the eyes are drawn for.
Animation eye_frames(int speaker) {
    Animation eyes{.delay = 0.2f};
    for (int frame = 1; frame <= 2; ++frame) {
        eyes.frames.push_back(corner_piece(
            pictures().picture(fmt::format("res/pic/qingjingScene/eyes/{}_{}.png", speaker, frame)), {900, 1136}));
    }
    return eyes;
}

}  // namespace

// Speaker 0 starts nothing and leaves manEyes as it was. Otherwise the figure has to be the
// speaker's: in ordinary chapters pose "1020_3" fits name id "1020" by its first field, in paid
// ones the id may stand anywhere in the pose name. The head name must also contain "_1".
void StoryPlayer::creatManEyesAnimation(float) {
    const int speaker = speaker_id();
    if (speaker == 0) return;
    const std::string pose = dialogItem->getZishi_1();
    const bool matches = is_paid() ? pose.find(dialogItem->getNameId()) != std::string::npos
                                   : first_field(pose) == dialogItem->getNameId();
    if (!matches || dialogItem->getHead_1().find("_1") == std::string::npos) {
        manEyes = false;
        return;
    }
    manEyes = true;
    pictures().store_animation("manStr", eye_frames(speaker));
    creatManBlinkEyes();
}

// Reads the animation back under the name that creatManEyesAnimation stored it by, so that call
// has to come first.
void StoryPlayer::creatManBlinkEyes() {
    if (auto* head = figure_node(kHead1Tag)) {
        head->run(act::forever(act::animate(pictures().animation("manStr"))));
    }
}

void StoryPlayer::creatPassersbyEyesAnimation(int figure) {
    const int speaker = speaker_id();
    if (speaker == 0) return;
    const std::string pose = figure == 1 ? dialogItem->getZishi_1() : dialogItem->getZishi_2();
    const std::string head = figure == 1 ? dialogItem->getHead_1() : dialogItem->getHead_2();
    const bool matches = is_paid() ? pose.find(dialogItem->getNameId()) != std::string::npos
                                   : first_field(pose) == dialogItem->getNameId();
    if (matches) (figure == 1 ? passersby1Eyes : passersby2Eyes) = head.find("_1") != std::string::npos;
    if (passersby1Eyes) {
        passersby2Eyes = false;
        pictures().store_animation("passersbyStr1", eye_frames(speaker));
    } else if (passersby2Eyes) {
        pictures().store_animation("passersbyStr2", eye_frames(speaker));
    } else {
        return;
    }
    creatPassersbyBlinkEyes();
}

// The flag may date from an earlier speaker, so pose and head are matched against the current line
// again before anything plays.
void StoryPlayer::creatPassersbyBlinkEyes() {
    const int n = passersby1Eyes ? 1 : 2;
    const std::string pose = n == 1 ? dialogItem->getZishi_1() : dialogItem->getZishi_2();
    const std::string head_name = n == 1 ? dialogItem->getHead_1() : dialogItem->getHead_2();
    const bool matches = is_paid() ? pose.find(dialogItem->getNameId()) != std::string::npos
                                   : first_field(pose) == dialogItem->getNameId();
    if (!matches || head_name.find("_1") == std::string::npos) return;
    if (auto* head = figure_node(n == 1 ? kHead1Tag : kHead2Tag)) {
        // Only an eye animation started before is replaced: a fade-in of the head goes on with its pose's.
        head->stop_action(kEyesAction);
        head->run(act::forever(act::animate(pictures().animation(n == 1 ? "passersbyStr1" : "passersbyStr2"))),
                  kEyesAction);
    }
}

void StoryPlayer::toPassersbyEyesAnimation(float) {
    creatPassersbyEyesAnimation(1);
    creatPassersbyEyesAnimation(2);
}

// Each figure has a step of its own because after_once keeps one timer per member function: with a
// shared one, arming figure 2 would cancel figure 1.
void StoryPlayer::toPassersbyEyesAnimation1(float) {
    creatPassersbyEyesAnimation(1);
}

void StoryPlayer::toPassersbyEyesAnimation2(float) {
    creatPassersbyEyesAnimation(2);
}

// Stops one head, chosen by the first set flag in the order single figure, figure 1, figure 2. The
// flag is cleared even when the head is already gone.
void StoryPlayer::closeEyesAnimation(float) {
    bool* flag = manEyes ? &manEyes : passersby1Eyes ? &passersby1Eyes : passersby2Eyes ? &passersby2Eyes : nullptr;
    if (!flag) return;
    *flag = false;
    const bool second = flag == &passersby2Eyes;
    auto* head = figure_node(second ? kHead2Tag : kHead1Tag);
    if (!head) return;
    head->stop_actions();
    // Mend: the head's own picture comes back, not the shown line's, whose figure may be empty and name no picture.
    head->set_picture(head_path(second ? builtHead2 : builtHead1));
    // Mend: fully opaque, as a head whose fade-in was just stopped would otherwise stay see-through.
    show_now(head);
}

// Moves on from a finished line. An array means a choice: its buttons are built once and the
// chapter waits. Otherwise -1 ends the chapter, and -2 ends an ordinary one with the line's
// achievement, while a paid chapter hands -2 to line_at like any other index.
void StoryPlayer::getIndex(float) {
    if (auto* ring = box_->child(kRingTag)) ring->set_visible(false);
    quanShown = false;
    if (dialogItem->getArray().is_array()) {
        if (!buttonsBuilt) {
            buttonsBuilt = true;
            initButton();
        }
        return;
    }
    nextIndex = dialogItem->getNext();
    if (nextIndex == -1) return finish_chapter(1, "-1");
    if (nextIndex == -2 && !is_paid()) return finish_chapter(2, dialogItem->getAchievement());
    DialogItem* next = line_at(nextIndex);
    if (!next) return abandon("the next line is outside the chapter");
    // dialogItem changes only once the next line is known to exist, so abandon still runs with the
    // old one in place.
    dialogItem = next;
    init(dialogItem);
    shownLength = 0;
    dialogueControl(dialogItem);
}

}  // namespace vardel
