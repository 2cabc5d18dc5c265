// What each step of the tutorial says, where it points, and what each tap does.
#include <fmt/core.h>

#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "ui/entry/GuideLayer.h"

namespace vardel {
namespace {

using S = GuideSubStep;

/// The portrait of a new speech box; kSameBox types into the box that is up.
constexpr int kSameBox = -1, kBoxAlone = 0;

// One row ties a sub-step to the portrait and words it opens with. The entry text is left out
// except on the first row of a step, and null there means that creatLabel() reports nothing.
struct Speech {
    S sub_step;
    int portrait;
    const char* text;
    /// Reported when the step's first text starts.
    const char* entry = nullptr;
};

// speech_of() takes the first row that matches, so a sub-step must have one row at most. A
// sub-step that has only a pointer, such as s1d or s2e, has no row here. Only the s1a text is run
// through fmt, so its braces stand for the nickname, while braces in another row would be shown as
// they are.
constexpr Speech kSpeeches[] = {
    {S::s1a, 1, "歡迎({})來到CEO的世界.\n我是您的新手教學助理柳夏音.", "进入引导第1步"},
    {S::s1b, kSameBox, "往上看~~~~~~~~~~~~\n看灰機~!\n哢哢哢~!劇裏的各種自帶彈幕就是本大人的傑作."},
    {S::s1c, 4, "言歸正傳,讓我帶大家開始遊戲的第一步吧."},
    {S::s2a, 6, "(=@__@=)哪~!\n這裏就是我們CEO的日常事務啦\n幫助CEO完成日常\n會根據您的“能力”給予豐厚的獎勵",
     "进入引导第2步"},
    {S::s2b, kSameBox, "完美的完成日常事務\n我就會在小本本上發妳一朵小紅花."},
    {S::s2c, kSameBox, "星級達標,公司就可以升級啦.\n我們CEO就有更廣闊的發展空間嘍~!"},
    {S::s2d, kSameBox, "來吧~!騷年們,讓我們開始.\n首先,去註冊一家公司吧.\n提示：雙擊進入日常."},
    {S::s4a, 3, "額~!註冊公司穿什麽衣服好呢?\n讓我看看哈.\n哦職場類的衣服啊.", "进入引导第4步"},
    {S::s4b, 4, "這裏可以篩選出任務相關的衣服哦!"},
    {S::s4c, kSameBox, "選擇符合的衣服,不至於讓我們挑花眼呦~!"},
    {S::s4f, 6, "嗯嗯,不錯.這兩件衣服都是適合職場的衣服.\n日常任務一定會得高分的呢~!"},
    {S::s4h, kBoxAlone,
     "不錯不錯~!公司的第一步完成的不錯.\n每次日常任務,會按照穿著的評級獲得金幣.\n固定返還體力點呦~!"},
    {S::s5a, 3, "公司正式成立了.讓我們進入公司內部去參觀一下吧.", "进入引导第5步"},
    {S::s5b, 3, "公司的正常運轉,會定期有收入啊.需要您進來領取.會獲得金幣呦~!"},
    {S::s6a, 1, "哈哈!辣麽多衣服,妳說妳都想穿出來看~!\n那我們就去服裝店,看看吧~!", "进入引导第6步"},
    {S::s6b, kSameBox, "這裏也可以進入服裝店哦~!"},
    {S::s6c, 1, "朵朵覺得,這件粉紅記憶不錯.我們買下來吧."},
    {S::s6e, kSameBox, "鑽石類的衣服,讓CEO處理日常事務,更有自信呦."},
    {S::s6f, kSameBox, "柳夏音偷偷的送給妳一些金幣.愉快的去購買幾件衣服吧."},
    {S::s8a, 1, "還有辣麽多好玩的地方.如果想去,就讓我們繼續日常,獲得更多的星星吧.", "进入引导第8步"},
    {S::s8b, kSameBox, "在下方,有個提示框框.\n會隨時提醒您,要做什麽事情請多留意."},
    {S::s8c, 1, "初步的指導就到這裏.先幫助CEO繼續公司日常吧."},
    {S::s9a, 6, "咦~!手機響了.快去接電話吧.", "进入引导第9步"},
    {S::s9d, 6, "當企業達到一定星級就可以開啟劇情啦."},
    {S::s9g, 6, "不同的選項可以獲得成就,或者是通關.\n再來一次爭取通關吧."},
};

// Null is a normal result, meaning that the sub-step has nothing to say; creatLabel() then returns
// without touching the box that is up.
const Speech* speech_of(S sub_step) {
    for (const Speech& speech : kSpeeches) {
        if (speech.sub_step == sub_step) return &speech;
    }
    return nullptr;
}

/// The ring's pictures stand on their side where the control lies below the pointer.
bool is_turned(S sub_step) {
    return sub_step == S::s4g || sub_step == S::s5a || sub_step == S::s5b;
}

/// The sub-steps whose only tap is the text tap.
bool is_text_tap(S sub_step) {
    // handle_tap() sends these to text_tap() before it reaches its switch, so a sub-step listed
    // here would never get to a case of its own there.
    switch (sub_step) {
        case S::s1a:
        case S::s1b:
        case S::s1c:
        case S::s2a:
        case S::s2b:
        case S::s2c:
        case S::s2d:
        case S::s4a:
        case S::s4f:
        case S::s4h:
        case S::s6e:
        case S::s8a:
        case S::s9a:
        case S::s9d:
            return true;
        default:
            return false;
    }
}

bool flag(int index) {
    return GuideFlags::get(index);
}

void set_flag(int index, bool value = true) {
    GuideFlags::set(index, value);
}

float W() {
    return DisplayManager::Inst()->ScreenWidth();
}

float H() {
    return DisplayManager::Inst()->ScreenHeight();
}

}  // namespace

// Starting.

void GuideLayer::start_step() {
    // The text and the gate share one delay, so a tap made before the words begin is not taken.
    const auto text_and_gate = [this](float seconds) {
        after(seconds, &GuideLayer::creatLabel);
        open_gate_after(seconds);
    };
    const auto pointer_and_gate = [this](float gate_seconds) {
        creatShou();
        open_gate_after(gate_seconds);
    };
    // The flags say where to resume when the overlay is built anew on another screen. In step 4,
    // for example, flag 20 unset starts the opening text; flag 26, set by the tap on s4g, with 27
    // still unset starts the text that follows that tap. A combination that matches no branch
    // schedules nothing.
    switch (guideStep) {
        case 1:
            if (!flag(0)) {
                text_and_gate(1.0f);
            } else if (flag(1) && !flag(2)) {
                // Set before the pointer goes up, because creatShou() takes its place from the
                // sub-step that the flags make current. The speech is skipped here and the pointer
                // comes at once.
                set_flag(2);
                pointer_and_gate(0.5f);
            }
            break;
        case GuideFlags::kHubStep5:
            pointer_and_gate(0.5f);
            break;
        case 2:
            if (!flag(4)) text_and_gate(1.0f);
            break;
        case 4:
            if (!flag(20)) {
                text_and_gate(1.0f);
            } else if (flag(26) && !flag(27)) {
                text_and_gate(2.0f);
            }
            break;
        case 5:
            if (!flag(28) || !flag(29)) text_and_gate(1.0f);
            break;
        case 6:
            if (!flag(33) || (flag(34) && !flag(35))) text_and_gate(1.0f);
            break;
        case 8:
            if (!flag(53) || (flag(54) && !flag(55))) text_and_gate(1.0f);
            break;
        case 9: {
            // Here the pointer waits as long as the gate does, whereas pointer_and_gate shows it
            // at once and delays only the gate.
            const auto later_pointer_and_gate = [this](float seconds) {
                after(seconds, "pointer", [this] { creatShou(); });
                open_gate_after(seconds);
            };
            if (!flag(63)) {
                text_and_gate(1.0f);
            } else if (flag(64) && !flag(65)) {
                // Flag 64 was set by the tap on s9b, just as 65, 67 and 68 below come from the
                // taps on s9c, s9e and s9f. Each of those taps ends one overlay's part, and the
                // pair "this flag set, the next unset" finds the place to go on.
                later_pointer_and_gate(1.0f);
            } else if (flag(65) && !flag(66)) {
                text_and_gate(1.0f);
            } else if (flag(67) && !flag(68)) {
                later_pointer_and_gate(0.5f);
            } else if (flag(68) && !flag(69)) {
                text_and_gate(1.0f);
            }
            break;
        }
        default:
            // Steps 3 and 7 and unknown ones only keep the touches from the screen.
            break;
    }
}

// Starts typing the words of the sub-step that is current now, so a caller that moves the tutorial
// on has to set the flag first. With the flag still unset the same speech would start again.
void GuideLayer::creatLabel(float) {
    const S current = sub_step();
    const Speech* speech = speech_of(current);
    if (!speech) return;
    shownLength = 0;
    if (speech->entry) report(speech->entry);
    if (speech->portrait != kSameBox) {
        creatDiKuang(speech->portrait);
    } else if (!speechBox) {
        // A text meant for the box that is up can also be the first one of a new overlay, with no
        // box to type into; it then gets one with portrait 1.
        creatDiKuang(1);
    }
    if (current == S::s8b) post(notify::kGuideIsTxtBar);
    std::string text = speech->text;
    // The format string comes from a table at run time, so fmt needs it wrapped in runtime() to
    // skip its compile-time check. The nickname is an argument, so braces inside it are printed
    // and not interpreted.
    if (current == S::s1a) text = fmt::format(fmt::runtime(text), DataManager::Inst()->getShow()->nickname());
    // Remembered apart from sub_step(), since end_of_text() must know whose words have ended.
    // handle_tap() also compares the two to tell whether the text being typed belongs to the
    // current sub-step.
    text_of = current;
    creat_ContentLength(text);
    creatView();
}

// Points for the sub-step the flags make current. end_of_text() mostly calls show_pointer() itself
// instead, with the sub-step whose words have just ended.
void GuideLayer::creatShou() {
    const S current = sub_step();
    show_pointer(pointer_position(current), is_turned(current));
}

Vec2 GuideLayer::pointer_position(GuideSubStep sub_step) const {
    // The ring's width sets how far some places lie from the right edge, so they follow the
    // picture's size. With a ring 200 points wide, W() - w * 0.7f is 140 points in from the edge.
    const float w = pictures().picture("res/pic/guide/quan/guide_quan1.png").size.width;
    switch (sub_step) {
        case S::s1d:
        case S::s100:
        case S::s8b:
            return {W() * 0.15f, H() * 0.65f};
        case S::s2e:
        case S::s2f:
        case S::s4c:
        case S::s4e:
        case S::s6c:
            return {W() - w * 0.7f, H() * 0.79f};
        case S::s4b:
            return {160, H() * 0.9f};
        case S::s4d:
            return {W() - 192, H() * 0.45f};
        case S::s4g:
            return {W() - 195, 50};
        case S::s5a:
            return {100, H() * 0.7f};
        case S::s5b:
            return {W() * 0.5f + 235, H() * 0.11f};
        case S::s6a:
            return {W() - 30, H() * 0.88f};
        case S::s6b:
            return {W() - 20, H() * 0.79f};
        case S::s6d:
            return {W() - w * 0.3f, H() * 0.03f};
        case S::s9b:
            return {W() * 0.542f, H() * 0.26f - 51.5f};
        case S::s9c:
            return {W() * 0.5f + 115, H() * 0.115f};
        case S::s9e:
            return {W() * 0.5f + 190, H() * 0.13f};
        case S::s9f:
            return {W() * 0.5f + 190, H() * 0.485f};
        // Sub-steps without a control to point at get the middle of the screen.
        default:
            return {W() / 2, H() / 2};
    }
}

// The end of a text.

void GuideLayer::end_of_text() {
    // Taking the value and clearing it in one go means that the ending runs once for each text. A
    // second call would find none and fall to the default case, which only opens the gate.
    const S ended = std::exchange(text_of, S::none);
    const auto pointer_then_gate = [this, ended] {
        // The pointer appears only when the words are complete, and the gate follows half a second
        // later.
        show_pointer(pointer_position(ended), is_turned(ended));
        open_gate_after(0.5f);
    };
    switch (ended) {
        case S::s1b:
            flyLabel();
            open_gate_after(0.5f);
            break;
        case S::s4b:
        case S::s5a:
        case S::s5b:
        case S::s6a:
        case S::s6b:
        case S::s8b:
            pointer_then_gate();
            break;
        case S::s4c:
            after(1.0f, "icon", [this] { creatClothes4_1_1(); });
            break;
        case S::s6c:
            after(1.0f, "icon", [this] { creatClothes6_1_1(); });
            break;
        case S::s6e:
            post(notify::kGuideRemoveAnimation);
            open_gate_after(0.5f);
            break;
        case S::s6f:
            // This text moves the tutorial on by its ending and not by a tap, so the flag is set
            // here; advance() has no case for s6f. The next tap then finds s6g and takes the coin
            // card away.
            set_flag(38);
            show_coin_card(1000, {W() / 2, H() / 2}, {W() / 2, H() * 0.67f}, {W() / 2, H() * 0.65f});
            open_gate_after(0.5f);
            break;
        case S::s9d:
            // The flag has to come before creatShou(): s9d itself has no place of its own in
            // pointer_position(), so the pointer must be asked for after the sub-step has moved on
            // to s9e.
            set_flag(66);
            creatShou();
            open_gate_after(0.5f);
            break;
        default:
            open_gate_after(0.5f);
            break;
    }
}

// Taps while the gate is open; the gate has just closed.

void GuideLayer::handle_tap(Vec2 point) {
    // The gate is shut when this runs. A miss opens it again and keeps the touch from the screen
    // beneath, so the player can simply try once more. A hit leaves it shut, and whatever the
    // action sets going has to open it.
    const auto pointer_tap = [this, point](const Rect& rect, const std::function<void()>& action) {
        if (tap_in(rect, point)) return action();
        touchOpen = true;
        set_swallows_touches(true);
    };
    // getIndex() asks for the current sub-step when the half second is over, and advance() sets
    // that sub-step's flag. An action that uses this must therefore not set the flag itself, or
    // the advance would apply to the following sub-step.
    const auto then_advance = [this] { after(0.5f, &GuideLayer::getIndex); };
    // The sub-step is passed in as it was at the tap, because the action may have set a flag
    // already and moved sub_step() on, as s4g and s8b do. A hand-over that comes to nothing needs
    // the old one to offer it again.
    const auto hand_over = [this](S sub_step, const char* name) {
        post(name);
        watch_handoff(sub_step, DataManager::Inst()->getPlayer()->getGuide());
    };
    const S current = sub_step();
    if (is_text_tap(current)) return text_tap();
    // A text that leads to a pointer or a card only shows whole: its ending brings them. Any tap ends the last words,
    // typed or not.
    if (current != S::s9g && typing && text_of == current) return complete_text();

    switch (current) {
        case S::s1d:
        case S::s100:
            pointer_tap(isRect1_1(), [&] {
                set_swallows_touches(true);
                hand_over(current, notify::kGuideRichangMethods);
            });
            break;
        case S::s2e:
            pointer_tap(isRect2_1(), [&] {
                set_swallows_touches(true);
                post(notify::kTaskTableCallBack);
                // This is the first tap of the pair. advance() sets the flag and reopens the gate
                // but leaves the pointer standing, since s2f is tapped in the same rectangle.
                then_advance();
            });
            break;
        case S::s2f:
            pointer_tap(isRect2_1(), [&] {
                remove_pointer();
                empty_container();
                set_swallows_touches(true);
                post(notify::kTaskTableCallBack);
                // The task hub sends the step only once its panel has gone, so no grace would do. Its refusal brings
                // back a list with nothing selected: the double tap is offered again from its first tap.
                await_refusal(S::s2e, DataManager::Inst()->getPlayer()->getGuide());
            });
            break;
        case S::s4b:
            pointer_tap(isRect4_1(), [&] {
                set_swallows_touches(true);
                remove_pointer();
                post(notify::kGuideRenwukuangCallBack);
                then_advance();
            });
            break;
        case S::s4c:
        case S::s4e:
        case S::s6c:
            // The garment is put on; one that is worn already stays on.
            pointer_tap(isRect4_2(), [&] {
                set_swallows_touches(true);
                // For s6c the pointer stays for the half second until advance() removes it.
                if (current != S::s6c) remove_pointer();
                post(notify::kClothesCallback);
                then_advance();
            });
            break;
        case S::s4d:
            pointer_tap(isRect4_3(), [&] {
                set_swallows_touches(true);
                remove_pointer();
                post(notify::kGuideButtonCallBack);
                then_advance();
            });
            break;
        case S::s4g:
            pointer_tap(isRect4_4(), [&] {
                set_swallows_touches(true);
                // Set before the host is told, so that an overlay built afterwards finds 26 set
                // and 27 unset and starts with s4h. If the host's request comes to nothing,
                // restore() clears the sub-step's own flag again.
                set_flag(26);
                hand_over(current, notify::kGuideStartCallBack);
            });
            break;
        case S::s5a:
            pointer_tap(isRect5_1(), [&] {
                // The same tap goes on to the company building beneath.
                set_swallows_touches(false);
                // The flag outlives this overlay. Inside the building a new one finds flag 29
                // still unset and starts the text about the income.
                set_flag(28);
                removeThisLayer();
            });
            break;
        case S::s5b:
            pointer_tap(isRect5_2(), [&] {
                empty_container();
                // The card shows the profit as it stands at the tap, taken before swallowing is
                // switched off for the income control beneath.
                const int profit = DataManager::Inst()->getCoffers()->profit;
                show_coin_card(profit, {W() / 2, H() * 0.75f}, {W() / 2, H() * 0.45f}, {W() / 2, H() / 2});
                set_swallows_touches(false);
                remove_pointer();
                then_advance();
            });
            break;
        // No rectangle is checked here: a tap anywhere on the screen ends step 5 and sends step 6.
        case S::s5c:
            report("完成引导第5步");
            send_step(6, current);
            break;
        case S::s6a:
            pointer_tap(isRect6_1(), [&] {
                set_swallows_touches(false);
                remove_pointer();
                // A tap that misses the menu button would leave the next pointer over a menu still slid up, for good.
                awaiting_control = current;
                then_advance();
            });
            break;
        case S::s6b:
            pointer_tap(isRect6_2(), [&] {
                // There is no timed advance for this tap, because it leads off this screen. In the
                // wardrobe a new overlay sees 34 set and 35 unset and goes on with s6c. A tap that
                // misses the control has the flag cleared again by restore().
                set_flag(34);
                set_swallows_touches(false);
                awaiting_control = current;
            });
            break;
        case S::s6d:
            pointer_tap(isRect6_3(), [&] {
                set_swallows_touches(true);
                post(notify::kGuideBuyCallBack);
                then_advance();
            });
            break;
        // The words move this sub-step on when they end, so a tap that gets here only reopens the
        // gate that it closed.
        case S::s6f:
            touchOpen = true;
            break;
        case S::s6g:
            then_advance();
            break;
        case S::s7:
            // The wardrobe is the player's; each tap puts off the end of the step.
            touchOpen = true;
            set_swallows_touches(false);
            start_idle_timer();
            break;
        case S::s8b:
            pointer_tap(isRect1_1(), [&] {
                // With 54 set and 55 unset, the next overlay of step 8 starts with s8c. The flag
                // goes in before the hand-over for the same reason as at s4g.
                set_flag(54);
                set_swallows_touches(true);
                hand_over(current, notify::kGuideRichangMethods);
            });
            break;
        case S::s8c:
            post(notify::kGuide905status);
            report("完成引导第8步");
            send_step(9, current);
            set_swallows_touches(true);
            break;
        case S::s9b:
            pointer_tap(isRect8_1(), [&] {
                // Neither an advance nor a watch follows this tap. The gate stays shut, and step 9
                // is picked up from flag 64 by the next overlay, as it is from the flags of s9c
                // and s9e.
                set_flag(64);
                post(notify::kGuidePhoneCallBack);
                set_swallows_touches(true);
            });
            break;
        case S::s9c:
            pointer_tap(isRect8_2(), [&] {
                set_flag(65);
                post(notify::kGuideQuCallBack);
                set_swallows_touches(true);
            });
            break;
        case S::s9e:
            pointer_tap(isRect8_3(), [&] {
                set_flag(67);
                post(notify::kGuide_StartCallBack);
                set_swallows_touches(true);
            });
            break;
        case S::s9f:
            // A miss is treated differently from pointer_tap: swallowing goes off, so the touches
            // also reach the story beneath while the gate stays open for the guided tap.
            if (tap_in(isRect8_4(), point)) {
                set_swallows_touches(false);
                set_flag(68);
                remove_pointer();
                // The overlay stays half a second longer after the hit, with its pointer gone.
                // Flag 68 then makes the next overlay start with the closing words of s9g.
                after(0.5f, "leave", [this] { removeThisLayer(); });
            } else {
                touchOpen = true;
                set_swallows_touches(false);
            }
            break;
        case S::s9g:
            report("完成引导第9步");
            report("全部引导完成");
            // Any tap ends the closing words, and step 0 takes the place of 9 as the player's
            // step.
            send_step(0, current);
            break;
        default:
            break;
    }
}

// Advances, half a second after the tap that completes a sub-step.

void GuideLayer::getIndex(float) {
    // Step 7 has no chain of sub-steps to advance through. It is reported as entered, and from
    // then on the idle timer decides when it ends.
    if (guideStep == 7) {
        report("进入引导第7步");
        start_idle_timer();
        return;
    }
    advance(sub_step());
}

// In each case the flag is set before the next text or pointer is asked for, since creatLabel()
// and creatShou() both look up the current sub-step. After s1a, for example, its flag makes s1b
// current, and creatLabel() then finds the s1b row.
void GuideLayer::advance(GuideSubStep from) {
    const auto next_text = [this] {
        creatLabel();
        // The gate opens while the new words may still be typing, so that a tap can show them
        // whole.
        open_gate_after(0.5f);
    };
    const auto next_pointer = [this] {
        creatShou();
        open_gate_after(0.5f);
    };
    const int own_flag = GuideFlags::flag_of(from);
    switch (from) {
        case S::s1a:
        case S::s2a:
        case S::s2b:
        case S::s2c:
        case S::s4b:
        case S::s6a:
        case S::s6e:
        case S::s8a:
            set_flag(own_flag);
            // Only the words go and the box stays, because each sub-step after one of these types
            // into the same box.
            remove_text();
            next_text();
            break;
        case S::s1b:
        case S::s4a:
            set_flag(own_flag);
            // The box goes too, because s1c and s4b bring a new one with another portrait.
            empty_container();
            next_text();
            break;
        case S::s1c:
        case S::s9a:
            set_flag(own_flag);
            empty_container();
            next_pointer();
            break;
        case S::s2d:
        case S::s4f:
            set_flag(own_flag);
            // The words stay up beside the pointer. Those of s2d are cleared by the second of the
            // two taps that follow.
            next_pointer();
            break;
        case S::s2e:
        case S::s5b:
            set_flag(own_flag);
            open_gate_after(0.5f);
            break;
        case S::s4c:
            set_flag(own_flag);
            empty_container();
            remove_pointer();
            next_pointer();
            break;
        case S::s4d:
            set_flag(own_flag);
            after(1.0f, "icon", [this] { creatClothes4_2_1(); });
            break;
        case S::s4e:
            set_flag(own_flag);
            remove_pointer();
            next_text();
            break;
        case S::s4h: {
            const int step = DataManager::Inst()->getPlayer()->getGuide();
            // The step moves on only from 4. A player at 4 sends 5, while one who is at 5 already
            // sends 5 again and is not pushed further.
            send_step(step == 4 ? 5 : step, from);
            break;
        }
        case S::s6c:
            remove_pointer();
            set_flag(own_flag);
            next_pointer();
            break;
        case S::s6d:
            remove_pointer();
            remove_text();
            set_flag(own_flag);
            next_text();
            break;
        case S::s6g:
            // The card is taken away before the step is sent, which is why restore() has to show
            // it anew when s6g is offered again.
            remove_child(GUIDE_CARD_TAG);
            empty_container();
            set_flag(own_flag);
            open_gate_after(0.5f);
            report("完成引导第6步");
            send_step(7, from);
            break;
        default:
            break;
    }
}

// Offering a sub-step again after its tap came to nothing.

void GuideLayer::restore(GuideSubStep sub_step) {
    // The sub-step is current again only when its own flag is cleared. Sub-steps without a flag
    // give a negative number and have nothing to clear.
    if (const int own_flag = GuideFlags::flag_of(sub_step); own_flag >= 0) set_flag(own_flag, false);
    switch (sub_step) {
        case S::s1d:
        case S::s100:
        case S::s2e:
        case S::s4g:
        case S::s6a:
        case S::s6b:
        case S::s8b:
            // A timed advance may still be waiting from the tap, as after s6a. Left to run, it
            // would set the flag that was just cleared and carry the tutorial past the sub-step
            // being offered.
            cancel(&GuideLayer::getIndex);
            show_pointer(pointer_position(sub_step), is_turned(sub_step));
            set_swallows_touches(true);
            break;
        case S::s6g:
            show_coin_card(1000, {W() / 2, H() / 2}, {W() / 2, H() * 0.67f}, {W() / 2, H() * 0.65f});
            break;
        case S::s7:
            start_idle_timer();
            break;
        default:
            break;
    }
    // The gate opens at once here, without the half second used elsewhere, because the tap that
    // closed it has long been dealt with.
    touchOpen = true;
}

}  // namespace vardel
