// The expressions that a line puts on a figure's head: a bubble with a pictogram, marks beside the face, a blush, or
// a gloom that fills down from above. One table says what each code shows; the rows of ExpressionTables.h say where.
#include <fmt/core.h>

#include <algorithm>

#include "core/StringUtil.h"
#include "scenes/story/ExpressionTables.h"
#include "scenes/story/StoryPlayer.h"

namespace vardel {
namespace {

using expressions::Mark;
using expressions::Row;
using expressions::Spot;

enum class Look { Bubble, BubbleAndMark, Blush, Cheeks, Gloom, Spark, Sweat };
// Later22 and Later75 leave the icon at rest until its bubble has appeared; _22CallFunc and
// _75CallFunc then start it.
enum class Motion { None, Pop, Wobble, SteepWobble, Dots, Later22, Later75 };
// Bit flags, combined with | in the table and tested with & in gloom.
enum Parts { Sprite70 = 1, Fill70 = 2 };

// The icon stays null for looks that load their own pictures; icon_in reads it without a check, so
// a bubble row must name one.
struct Code {
    int code;
    Look look;
    const char* icon = nullptr;
    // Where the icon sits across its bubble, for figure 1 and figure 2.
    float across1 = 0, across2 = 0;
    Motion motion = Motion::None;
    int parts = 0;
};

// Looked up by code; a code without a row draws nothing. Code 70 is the full gloom, while 76 and
// 77 show its cloud and its fill alone.
constexpr Code kCodes[] = {
    {20, Look::Bubble, "20.png", .55f, .44f, Motion::Pop},
    {21, Look::Bubble, "21.png", .55f, .44f, Motion::Wobble},
    {22, Look::BubbleAndMark, "21.png", .55f, .44f, Motion::Later22},
    {30, Look::Blush},
    {50, Look::Cheeks},
    {60, Look::Bubble, "60.png", .555f, .44f, Motion::Wobble},
    {70, Look::Gloom, nullptr, 0, 0, Motion::None, Sprite70 | Fill70},
    {71, Look::Spark},
    {72, Look::Sweat},
    {73, Look::Bubble, "73_3.png", .555f, .44f, Motion::Dots},
    {74, Look::Bubble, "74.png", .555f, .44f, Motion::SteepWobble},
    {75, Look::BubbleAndMark, "75.png", .555f, .44f, Motion::Later75},
    {76, Look::Gloom, nullptr, 0, 0, Motion::None, Sprite70},
    {77, Look::Gloom, nullptr, 0, 0, Motion::None, Fill70},
};

constexpr auto kFolder = "res/pic/qingjingScene/biaoqing/";
constexpr int kCheekOpacity = 177;

Ref<Sprite> mark(const std::string& name) {
    return Sprite::create(kFolder + name);
}

/// Each frame is the piece of its own picture from the top left corner, of the given size.
Animation frames(const char* pattern, int count, Size size, float delay) {
    Animation animation{.delay = delay};
    for (int frame = 1; frame <= count; ++frame) {
        // The pattern's first gap takes the folder and the second the frame number, counted from
        // 1: three frames of 73 read 73_1 to 73_3. fmt::runtime is needed because the pattern is a
        // parameter, not a compile-time constant.
        animation.frames.push_back(
            corner_piece(pictures().picture(fmt::format(fmt::runtime(pattern), kFolder, frame)), size));
    }
    return animation;
}

// Swings to one side by the given angles, rests, swings to the other by 10 and 5, and rests again.
// The angles are absolute, so the rounds of 1.2 s do not drift.
Action wobble(float first, float second) {
    return act::forever(act::sequence({act::rotate_to(0.2f, first), act::rotate_to(0.1f, second),
                                       act::rotate_to(0.1f, first), act::delay(0.2f), act::rotate_to(0.2f, 10),
                                       act::rotate_to(0.1f, 5), act::rotate_to(0.1f, 10), act::delay(0.2f)}));
}

Action pop() {
    return act::forever(act::sequence({act::scale_to(0.2f, 1.2f), act::scale_to(0.1f, 1), act::scale_to(0.2f, 1.2f),
                                       act::scale_to(0.1f, 1), act::delay(0.3f)}));
}

// Three quick dips to 0.96 and a pause: 3 × 0.2 s + 0.6 s makes a round of 1.2 s.
Action pulse() {
    std::vector<Action> steps;
    for (int i = 0; i < 3; ++i) {
        steps.push_back(act::scale_to(0.1f, 0.96f));
        steps.push_back(act::scale_to(0.1f, 1));
    }
    steps.push_back(act::delay(0.6f));
    return act::forever(act::sequence(std::move(steps)));
}

}  // namespace

/// Builds one expression on one head. A character without a row still gets the expression, at the head's origin.
struct ExpressionBuilder {
    // The builder lives just for the build call, so actions that fire later capture the player's
    // pointer and not the builder.
    StoryPlayer& player;
    const Code& code;
    int figure;
    Sprite& head;
    const Row* row;
    // Set during fast-forward: the pictures are placed without actions, because the line is passed
    // too quickly for them to play.
    bool still;

    // Figures are numbered from 1, the pairs in a row from 0.
    int slot() const { return figure - 1; }
    // Rows with this id keep their positions but take no mirroring or turning.
    bool hidden() const { return row && row->id == expressions::kHiddenMarks; }
    void place(Node& node, Spot spot) const { node.set_position(head.at(spot.x, spot.y)); }
    void place(Node& node, const Mark& spot) const {
        place(node, spot.at);
        node.set_rotation(spot.angle);
    }

    Ref<Sprite> bubble() const {
        auto bubble = Sprite::create(std::string(kFolder) + "qj_qipao.png");
        if (!row) return bubble;
        place(*bubble, row->bubble[slot()]);
        // The second figure uses the same bubble picture mirrored.
        if (figure == 2 && !hidden()) bubble->set_flipped_x(true);
        return bubble;
    }

    Ref<Sprite> icon_in(Sprite& bubble) const {
        auto icon = mark(code.icon);
        // Measured across the bubble's own size, with separate values per figure because the
        // bubble may be mirrored.
        icon->set_position(bubble.at(figure == 1 ? code.across1 : code.across2, 0.5f));
        bubble.add(icon);
        return icon;
    }

    void build() {
        // There is no default, so a new Look needs its own case or nothing is drawn for it.
        switch (code.look) {
            case Look::Bubble:
                return simple_bubble();
            case Look::BubbleAndMark:
                return bubble_and_mark();
            case Look::Blush:
                return blush();
            case Look::Cheeks:
                return cheeks();
            case Look::Gloom:
                return gloom();
            case Look::Spark:
                return spark();
            case Look::Sweat:
                return sweat();
        }
    }

    void simple_bubble() {
        auto* frame = head.add(bubble());
        Ref<Sprite> icon = icon_in(*frame);
        if (still) return;
        switch (code.motion) {
            case Motion::Pop:
                // Starts small so that the first step of the loop makes the icon spring up to 1.2;
                // later rounds start from 1.
                icon->set_scale(0.2f);
                icon->run(pop());
                break;
            case Motion::Wobble:
                icon->run(wobble(-20, -15));
                break;
            case Motion::SteepWobble:
                icon->run(wobble(-35, -30));
                break;
            case Motion::Dots:
                icon->run(act::forever(act::animate(frames("{}73_{}.png", 3, {62, 14}, 0.3f))));
                break;
            default:
                break;
        }
    }

    // The mark flickers first, coming on at 0, 0.2 and 0.4 s and then staying. The bubble follows
    // at 0.8 s, and its icon starts to wobble at that moment.
    void bubble_and_mark() {
        const bool cross = code.motion == Motion::Later22;
        Ref<Sprite> frame = bubble();
        Ref<Sprite> beside = mark(cross ? "22.png" : "75_1.png");
        if (row) {
            place(*beside, (cross ? row->mark22 : row->mark75)[slot()]);
            if (figure == 2 && !hidden()) beside->set_flipped_x(true);
        }
        head.add(frame);
        Ref<Sprite> icon = icon_in(*frame);
        if (still) {
            head.add(beside);
            return;
        }
        (cross ? player.icon22 : player.icon75) = icon.get();
        // Both start hidden and are revealed by their actions, so nothing flashes up before its
        // turn.
        frame->set_visible(false);
        beside->set_visible(false);
        head.add(beside);
        beside->run(act::sequence({act::show(), act::delay(0.1f), act::hide(), act::delay(0.1f), act::show(),
                                   act::delay(0.1f), act::hide(), act::delay(0.1f), act::show()}));
        StoryPlayer* host = &player;
        frame->run(act::sequence({act::delay(0.8f), act::show(),
                                  act::call([host, cross] { cross ? host->_22CallFunc() : host->_75CallFunc(); })}));
    }

    // The layers are stacked in picture order but appear as first (0.4 s), third (0.6 s) and
    // second (1.1 s). The second then goes on pulsing through _30CallFunc, which finds it in
    // layer30.
    void blush() {
        Ref<Sprite> layers[] = {mark("30_1.png"), mark("30_2.png"), mark("30_3.png")};
        for (auto& layer : layers) {
            if (row) place(*layer, row->layers30);
            if (!still) layer->set_visible(false);
            head.add(layer);
        }
        if (still) return;
        player.layer30 = layers[1].get();
        StoryPlayer* host = &player;
        layers[0]->run(act::sequence({act::delay(0.4f), act::show()}));
        layers[2]->run(act::sequence({act::delay(0.6f), act::show()}));
        layers[1]->run(act::sequence({act::delay(1.1f), act::show(), act::call([host] { host->_30CallFunc(); })}));
    }

    void cheeks() {
        Ref<Sprite> first = mark("50.png"), second = mark("50.png");
        if (row) {
            place(*first, row->first50);
            place(*second, row->second50);
            // The second cheek is the same picture, narrowed by the row's factor.
            second->set_scale_x(row->squeeze50);
        }
        for (auto& cheek : {first, second}) {
            cheek->set_opacity(still ? kCheekOpacity : 0);
            head.add(cheek);
            // Starts from zero opacity, waits 0.5 s and reaches its final strength at 2 s.
            if (!still) cheek->run(act::sequence({act::delay(0.5f), act::fade_to(1.5f, kCheekOpacity)}));
        }
    }

    void gloom() {
        // Tells _70CallFunc which head holds the bar it has to fill.
        if (code.parts & Fill70) player.headIndexFor70 = figure;
        Ref<Sprite> cloud;
        Ref<ProgressBar> fill;
        if (code.parts & Sprite70) {
            cloud = mark("70_2.png");
            if (row) place(*cloud, row->sprite70);
        }
        if (code.parts & Fill70) {
            fill = ProgressBar::create(std::string(kFolder) + "70_3.png", ProgressBar::From::Top);
            if (row) place(*fill, row->fill70);
            if (code.code == 77) fill->set_tag(77);
        }
        if (cloud) head.add(cloud);
        if (fill) head.add(fill);
        // Fast-forward leaves the shadow empty, and nothing fills it.
        if (still) return;
        // Two frames of 0.5 s, played once; the cloud does not loop.
        if (cloud) cloud->run(act::animate(frames("{}70_{}.png", 2, {182, 84}, 0.5f)));
        if (fill) {
            fill->set_percent(0);
            // The timer step finds the bar by this tag, which replaces the 77 set above.
            fill->set_tag(StoryPlayer::kFillTag);
            player.every(0.01f, &StoryPlayer::_70CallFunc);
        }
    }

    void spark() {
        auto spark = mark("71_1.png");
        if (row) {
            place(*spark, row->mark71[slot()]);
            // Figure 1 turns the spark by 40 and figure 2 by -10; without a row it stays unturned
            // at the head's origin.
            if (!hidden()) spark->set_rotation(figure == 1 ? 40 : -10);
        }
        head.add(spark);
        auto flash = mark("71_2.png");
        flash->set_anchor({0, 0});
        flash->set_position({0, 0});
        if (still) {
            spark->add(flash);
            return;
        }
        flash->set_visible(false);
        // A child of the spark, so it follows the spark's place and angle. It blinks on for 0.4 s
        // and off for 0.2 s while the spark itself stays.
        spark->add(flash);
        flash->run(act::forever(act::sequence({act::show(), act::delay(0.4f), act::hide(), act::delay(0.2f)})));
    }

    void sweat() {
        auto drops = mark("72_5.png");
        if (row) {
            place(*drops, row->mark72[slot()]);
            if (!hidden()) {
                drops->set_rotation(figure == 1 ? -3 : 5);
                drops->set_flipped_x(figure == 2);
            }
        }
        head.add(drops);
        // Six frames of 0.3 s make a loop of 1.8 s. When still, the fifth picture loaded above is
        // what remains.
        if (!still) drops->run(act::forever(act::animate(frames("{}72_{}.png", 6, {54, 75}, 0.3f))));
    }
};

// Tells whether a code is set, not whether it is known; init_biaoqing does that check against the
// table.
bool StoryPlayer::judge_biaoqing(DialogItem* line, int figure) const {
    if (figure == 1) return line->getBiaoqing_1() != 0;
    if (figure == 2) return line->getBiaoqing_2() != 0;
    return false;
}

void StoryPlayer::init_biaoqing(DialogItem* line, int figure, Sprite* head) {
    if ((figure != 1 && figure != 2) || !head) return;
    const int code = figure == 1 ? line->getBiaoqing_1() : line->getBiaoqing_2();
    const auto* entry = std::ranges::find_if(kCodes, [code](const Code& known) { return known.code == code; });
    if (entry == std::end(kCodes)) return;
    const auto fields = StringUtil::sharedStrUtil()->split(figure == 1 ? line->getHead_1() : line->getHead_2(), "_");
    // The character is the number before the first underscore: "1015_2" gives 1015. An empty name
    // gives 0.
    const int character = fields.empty() ? 0 : std::atoi(fields.front().c_str());
    ExpressionBuilder{*this, *entry, figure, *head, expressions::row_of(character), fastForwardOn}.build();
}

void StoryPlayer::_22CallFunc() {
    // The icon is held weakly, since it can go away with its head before this runs.
    if (Sprite* icon = icon22) icon->run(wobble(-20, -15));
}

void StoryPlayer::_75CallFunc() {
    if (Sprite* icon = icon75) icon->run(wobble(-20, -15));
}

void StoryPlayer::_30CallFunc() {
    if (Sprite* layer = layer30) layer->run(pulse());
}

void StoryPlayer::_70CallFunc(float) {
    auto* head = child(headIndexFor70 == 1 ? kHead1Tag : kHead2Tag);
    auto* fill = head ? head->child<ProgressBar>(kFillTag) : nullptr;
    if (!fill) return;
    // Steps of 3 from 0 pass 100 at the 34th call (102), hence the >= in the test that stops the
    // timer.
    fill->set_percent(fill->percent() + 3);
    if (fill->percent() >= 100) cancel(&StoryPlayer::_70CallFunc);
}

}  // namespace vardel
