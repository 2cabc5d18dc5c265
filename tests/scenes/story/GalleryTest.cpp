#include <string>

#include "core/Notifications.h"
#include "data/DataManager.h"
#include "engine/Host.h"
#include "scenes/story/CollectLayer.h"
#include "ui/common/UiFixture.h"

namespace vardel {
namespace {

constexpr auto kFrame = "pic/qingjingScene/collect/qj_collectKuang.png";
constexpr int kMet[] = {101, 1002, 1003, 1004, 1005, 1006, 1007, 1008};

class GalleryTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (int id : kMet) settings().set(std::to_string(id), true);
        gallery = scene->add(CollectLayer::create());
        strip = gallery->child<CollectTableView>(CollectLayer::kStripTag);
        watch(notify::kCollectBgMethods);
        frames(1);
    }
    void TearDown() override {
        for (int id : kMet) settings().set(std::to_string(id), false);
        UiTest::TearDown();
    }
    /// The cells that hold the selection frame, among those built.
    int frames_in_cells() const {
        int found = 0;
        for (int i = 0; i < std::ssize(kMet) + 1; ++i) {
            if (Node* cell = strip->table()->cell(i)) {
                for (const auto& child : cell->children()) found += child->shown_picture() == kFrame;
            }
        }
        return found;
    }
    bool frame_in(int index) const {
        Node* cell = strip->table()->cell(index);
        if (!cell) return false;
        for (const auto& child : cell->children()) {
            if (child->shown_picture() == kFrame) return true;
        }
        return false;
    }
    void scroll_to(float x) {
        strip->table()->set_offset({x, 0});
        frames(1);
    }
    CollectLayer* gallery = nullptr;
    CollectTableView* strip = nullptr;
};

// The frame follows the selected card even after that card has scrolled away and been built again.
TEST_F(GalleryTest, TheFrameStaysWithTheSelectedCardAcrossScrolling) {
    ASSERT_TRUE(strip);
    EXPECT_TRUE(frame_in(0));
    strip->touched(1);
    EXPECT_TRUE(frame_in(1));
    EXPECT_EQ(happened(), Texts{notify::kCollectBgMethods});

    // Card 1 leaves the view and comes back built anew; the frame is on it, and on no other.
    scroll_to(strip->table()->min_offset().x);
    scroll_to(0);
    EXPECT_TRUE(frame_in(1));
    EXPECT_EQ(frames_in_cells(), 1);

    // A card further along is chosen after scrolling to it.
    scroll_to(-5 * CollectTableView::kCell.width);
    strip->touched(6);
    EXPECT_TRUE(frame_in(6));
    EXPECT_EQ(frames_in_cells(), 1);
    EXPECT_EQ(DataManager::Inst()->getCollectIndex(), 6);
    EXPECT_EQ(gallery->children().front()->shown_picture(), "pic/qingjingScene/collect/1007.png");

    // The selected card and the last one do nothing.
    happened();
    strip->touched(6);
    strip->touched(std::ssize(kMet));
    EXPECT_TRUE(happened().empty());
    EXPECT_EQ(DataManager::Inst()->getCollectIndex(), 6);
}

}  // namespace
}  // namespace vardel
