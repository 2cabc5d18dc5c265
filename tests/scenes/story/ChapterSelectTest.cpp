#include "engine/Host.h"
#include "engine/Menu.h"
#include "scenes/story/QingjingScene.h"
#include "scenes/story/VipQingjingScene.h"
#include "ui/common/UiFixture.h"

namespace vardel {
namespace {

constexpr auto kGallery = "pic/qingjingScene/collect/qj_collectButton.png";

class ChapterSelectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        settings().set("openCollect", true);
        select = scene->add(QingjingScene::create());
        frames(1);
    }
    void TearDown() override {
        settings().set("openCollect", false);
        UiTest::TearDown();
    }
    Button* gallery_button() const {
        for (const auto& node : select->children()) {
            if (!dynamic_cast<Menu*>(node.get())) continue;
            for (const auto& item : node->children()) {
                auto* button = dynamic_cast<Button*>(item.get());
                if (button && button->normal_look() && button->normal_look()->shown_picture().ends_with(kGallery))
                    return button;
            }
        }
        return nullptr;
    }
    QingjingScene* select = nullptr;
};

// Every button of the select but the start buttons shows its own picture a little larger while pressed.
TEST_F(ChapterSelectTest, TheGalleryButtonGrowsWhilePressed) {
    Button* gallery = gallery_button();
    ASSERT_NE(gallery, nullptr);
    ASSERT_NE(gallery->pressed_look(), nullptr);
    EXPECT_TRUE(gallery->pressed_look()->shown_picture().ends_with(kGallery));
    EXPECT_FLOAT_EQ(gallery->pressed_look()->scale(), 1.02f);
}

// Only the ordinary chapters end the phone's tutorial on the way back; the paid ones leave its flag as it is.
TEST_F(ChapterSelectTest, OnlyTheOrdinaryChaptersWayBackEndsThePhonesTutorial) {
    DataManager& store = *DataManager::Inst();
    store.setOpenGuideBool9(true);
    auto* paid = scene->add(VipQingjingScene::create());
    frames(1);
    heard();
    paid->backCallBack();
    EXPECT_TRUE(store.getOpenGuideBool9());
    EXPECT_THAT(heard(), ElementsAre(kBackSound));
    select->backCallBack();
    EXPECT_FALSE(store.getOpenGuideBool9());
}

}  // namespace
}  // namespace vardel
