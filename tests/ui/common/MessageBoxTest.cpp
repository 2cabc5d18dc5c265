// The two question boxes: their button sets, sounds, owners and closing.
#include "UiFixture.h"
#include "engine/Sprite.h"
#include "ui/common/OVMessageBox.h"
#include "ui/common/OVMessageBox2.h"

namespace vardel {
namespace {

// Opens question boxes on a test scene, presses their buttons where they are drawn, and checks
// what the owner is told, what is heard and when the box leaves the scene. An owner that
// implements the delegate receives the box's type and the pressed button's tag, and decides itself
// when to call animation_out; a box without such an owner closes on its own. Animations advance
// through pass and frames, so a check for a finished opening or closing has to follow one of them.
struct Asker : Node, OVMessageBoxDelegate, OVMessageBox2Delegate {
    // Type and tag are kept as plain ints, so the enums of both boxes fit one list and a bare type
    // number such as 3000 can be compared directly.
    std::vector<std::pair<int, int>> answers;
    bool closes = false;
    void message_box_did_selected_button(OVMessageBox* box, OV_BUTTON_TYPE type, OV_BUTTON_TAGS tag) override {
        // While closes is false the box stays open after an answer, which lets a test see that it
        // waits for its owner.
        if (closes) box->animation_out();
        answers.emplace_back(static_cast<int>(type), static_cast<int>(tag));
    }
    void message_box_did_selected_button2(OVMessageBox2* box, OV_BUTTON_TYPE2 type, OV_BUTTON_TAGS2 tag) override {
        box->animation_out();
        answers.emplace_back(static_cast<int>(type), static_cast<int>(tag));
    }
};

class MessageBox : public UiTest {
protected:
    // Returns half a second after showing, when the box has grown from scale 0.2 to 1 and
    // stage_bounds gives the buttons' final places for press.
    OVMessageBox* open(OV_BUTTON_TYPE type, Owner* owner = nullptr, bool close = false) {
        auto box = OVMessageBox::create_with_message("體力不足，是否購買?", owner, OV_AVATAR_TYPE::None, type, close);
        box->show();
        pass(0.5f);
        return box;
    }
    static void press(Button* button) { tap(button->stage_bounds().centre()); }
};

TEST_F(MessageBox, ButtonSetsFollowTheType) {
    const struct {
        int type;
        bool confirm, cancel;
    } cases[] = {{1001, true, false}, {1004, true, false},  {2001, true, true},
                 {2005, true, true},  {1005, false, false}, {2006, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto* box = open(static_cast<OV_BUTTON_TYPE>(c.type));
        EXPECT_EQ(box->getItem_yes() != nullptr, c.confirm);
        EXPECT_EQ(box->getItem_no() != nullptr, c.cancel);
        EXPECT_EQ(box->getItem_middle(), 0);
        if (c.cancel) {
            // Compares cancel's right edge with confirm's left edge, so the two may not even
            // touch.
            EXPECT_LT(box->getItem_no()->stage_bounds().right(), box->getItem_yes()->stage_bounds().x);
        }
        box->remove();
    }
}

TEST_F(MessageBox, OpensAtTheCentreAndKeepsTouchesButNotTheBackKeyFromTheScreen) {
    struct Screen : Layer {
        Texts* events = nullptr;
        void on_back() override { events->push_back("screen back"); }
    };
    auto* screen = scene->add(make<Screen>());
    screen->events = &events;
    screen->set_back_armed(true);
    button_at({100, 100}, "below");
    auto* box =
        OVMessageBox::create_with_message("一", nullptr, OV_AVATAR_TYPE::None, OV_BUTTON_TYPE::Notice, false).get();
    box->show();
    EXPECT_FLOAT_EQ(box->scale(), 0.2f);
    pass(0.5f);
    EXPECT_FLOAT_EQ(box->scale(), 1);
    EXPECT_EQ(box->z(), OVMessageBox::kDepth);
    EXPECT_EQ(box->getLbl_msg()->text(), "一");
    // The tap lands on the button's own position, so an empty list means that the box held the
    // touch back.
    tap({100, 100});
    EXPECT_THAT(happened(), IsEmpty());
    // The box has no back key of its own: the screen's goes on working under it.
    stage().press_back();
    EXPECT_THAT(happened(), ElementsAre("screen back"));
}

TEST_F(MessageBox, WithoutOwnerConfirmSoundsAndCloses) {
    auto* box = open(OV_BUTTON_TYPE::Notice);
    press(box->getItem_yes());
    EXPECT_THAT(heard(), ElementsAre(kConfirmSound));
    EXPECT_FALSE(box->getItem_yes()->is_enabled());
    pass(0.3f);
    EXPECT_FALSE(holds(scene, box));
}

TEST_F(MessageBox, OwnerHearsTheQuestionAndAnswerAndTheBoxWaitsForIt) {
    auto* asker = scene->add(make<Asker>());
    auto* box = open(OV_BUTTON_TYPE::NeedDiamonds, asker);
    press(box->getItem_no());
    EXPECT_THAT(heard(), ElementsAre(kCommonSound));
    EXPECT_THAT(asker->answers, ElementsAre(std::pair(2002, 3)));
    pass(1);
    // Other tests give a closing 0.3 seconds; after a full second the box is plainly staying.
    EXPECT_TRUE(holds(scene, box));

    // The owner closes it; a second press during the closing does nothing.
    asker->closes = true;
    // The first press adds (2002, 1) and starts the closing through the owner; the second finds
    // the box still closing and adds no entry.
    press(box->getItem_yes());
    press(box->getItem_yes());
    EXPECT_THAT(asker->answers, ElementsAre(std::pair(2002, 3), std::pair(2002, 1)));
    pass(0.3f);
    EXPECT_FALSE(holds(scene, box));
}

TEST_F(MessageBox, AnOwnerThatIsNoDelegateOrIsGoneCountsAsNone) {
    // A plain node can be passed as owner but has no delegate methods, so the box closes itself on
    // cancel.
    auto* stranger = scene->add(Node::create());
    auto* box = open(OV_BUTTON_TYPE::YesNo, stranger);
    press(box->getItem_no());
    pass(0.3f);
    EXPECT_FALSE(holds(scene, box));

    auto* asker = scene->add(make<Asker>());
    box = open(OV_BUTTON_TYPE::YesNo, asker);
    // The owner leaves after the box has opened, so its absence has to be noticed at the press and
    // not just at creation.
    asker->remove();
    frames(1);
    press(box->getItem_yes());
    pass(0.3f);
    EXPECT_FALSE(holds(scene, box));
}

TEST_F(MessageBox, CloseButtonAnswersFourWithoutSound) {
    auto* asker = scene->add(make<Asker>());
    auto* box = open(static_cast<OV_BUTTON_TYPE>(3000), asker, true);
    Node* close = nullptr;
    // The close button is looked up by its tag, three levels below the box; a change in that
    // nesting leaves close null and stops the test at the assertion.
    for (Node* node : {static_cast<Node*>(box)}) {
        for (const auto& child : node->children()) {
            for (const auto& grandchild : child->children()) {
                for (const auto& item : grandchild->children()) {
                    if (item->tag() == static_cast<int>(OV_BUTTON_TAGS::Close)) close = item;
                }
            }
        }
    }
    ASSERT_NE(close, nullptr);
    tap(close->stage_bounds().centre());
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_THAT(asker->answers, ElementsAre(std::pair(3000, 4)));
}

TEST_F(MessageBox, PromotionBoxHasItsOwnButtonsAndOwner) {
    auto* asker = scene->add(make<Asker>());
    auto box = OVMessageBox2::create_with_message2("限時特惠", asker);
    box->show();
    pass(0.5f);
    EXPECT_EQ(box->getItem_yes()->user_value.as_string(), "res/pic/salesPromotion/sp_yes.png");
    EXPECT_EQ(box->getItem_no()->user_value.as_string(), "res/pic/salesPromotion/sp_no.png");
    // No flag is needed here: Asker closes this kind of box on every answer.
    press(box->getItem_yes());
    EXPECT_THAT(asker->answers, ElementsAre(std::pair(2001, 1)));
    pass(0.3f);
    EXPECT_FALSE(holds(scene, box));
}

}  // namespace
}  // namespace vardel
