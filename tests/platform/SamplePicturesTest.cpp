// What the screens ask of a few sample pictures, where the screens place them at fixed points: words that must stay
// on a narrow screen, or clear of what the screen lays on the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/Bitmap.h"

namespace platform {
namespace {

Bitmap sample(const std::string& path) {
    const char* root = std::getenv("VARDEL_RES_DIR");
    if (!root) return {};
    std::ifstream in(std::string(root) + "/" + path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return Bitmap::decode(bytes.str());
}

/// The first row from the top with anything drawn on it.
int first_drawn_row(const Bitmap& picture) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y).a > 8) return y;
        }
    }
    return picture.height;
}

bool clear_rows(const Bitmap& picture, int from, int to) {
    for (int y = from; y < to; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y).a > 8) return false;
        }
    }
    return true;
}

bool clear_columns(const Bitmap& picture, int from, int to) {
    for (int x = from; x < to; ++x) {
        for (int y = 0; y < picture.height; ++y) {
            if (picture.at(x, y).a > 8) return false;
        }
    }
    return true;
}

/// The first row from the top in which the two pictures differ between the columns, or -1.
int first_different_row(const Bitmap& a, const Bitmap& b, int left, int right) {
    for (int y = 0; y < a.height; ++y) {
        for (int x = left; x < right; ++x) {
            const Pixel p = a.at(x, y), q = b.at(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) return y;
        }
    }
    return -1;
}

class SamplePictures : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("VARDEL_RES_DIR")) GTEST_SKIP() << "no sample resources";
    }
};

TEST_F(SamplePictures, TheBackButtonKeepsItsCaptionAboveTheScreensFoot) {
    // The messages and notes screens stand its middle at 0.037 of the height: 42 points, 4.5 short of its half.
    const Bitmap back = sample("pic/common/btn_goback2.png");
    ASSERT_EQ(back.height, 93);
    EXPECT_TRUE(clear_rows(back, 93 - 8, 93));
}

TEST_F(SamplePictures, TheAddFriendTagStaysUnderTheCountAboveIt) {
    // A row stands the tag's middle 8 points above its foot, so its picture reaches 30 points up; the count or score
    // above it comes down to about 29.
    for (const char* path : {"pic/haoyoupaihang/addFriend.png", "pic/haoyoupaihang/friend_requested.png"}) {
        const Bitmap tag = sample(path);
        ASSERT_EQ(tag.height, 44) << path;
        EXPECT_GE(first_drawn_row(tag), 4) << path;
    }
}

TEST_F(SamplePictures, TheGallerysFrameEndsOnANarrowScreen) {
    // The strip's third cell ends 4 points past a screen 640 points wide.
    const Bitmap frame = sample("pic/qingjingScene/collect/qj_collectKuang.png");
    ASSERT_EQ(frame.width, 172);
    EXPECT_TRUE(clear_columns(frame, 172 - 4, 172));
}

TEST_F(SamplePictures, TheDailyTabsWordsLieBelowItsRedDot) {
    // The dot is 24 points wide, centred 28 right of the tab menu and 21.5 above the daily tab's middle: where it
    // lies, the daily tab and the achievements tab differ in no pixel, so neither writes a word there.
    for (const char* state : {"1", "2"}) {
        const Bitmap daily = sample(std::string("pic/welfare/panel_btn_daily") + state + ".png");
        const Bitmap achievements = sample(std::string("pic/welfare/panel_btn_achieve") + state + ".png");
        ASSERT_EQ(daily.width, 64);
        ASSERT_EQ(achievements.height, daily.height);
        EXPECT_GE(first_different_row(daily, achievements, 48, 64), 51) << state;
    }
}

TEST_F(SamplePictures, TheMailsDarkBandBeginsBetweenTitleAndContent) {
    // The plate is stretched between its 36-point edges to the row's height; the title ends about 46 points below
    // the row's top and the content begins at 60.
    const Bitmap plate = sample("pic/panel/mail/mail_plate.png");
    ASSERT_EQ(plate.height, 209);
    int band = 0;
    while (band < plate.height && plate.at(231, band).r > 0x80) ++band;
    for (const int lines : {1, 3, 5}) {
        const float height = lines * 22 + 210;
        const float top = 36 + (band - 36) * (height - 72) / 137;
        EXPECT_GE(top, 46) << lines;
        EXPECT_LE(top, 58) << lines;
    }
}

TEST_F(SamplePictures, TheBrowsingHintPlateKeepsClearOfTheFramesTitle) {
    // The plate hangs with its right edge 15 points in from the frame's; the title is lettered in the frame's band.
    const Bitmap frame = sample("pic/panel/newSignin7/newSignin_dikuang.png");
    const Bitmap plate = sample("pic/panel/newSignin7/newSignin_tishi.png");
    ASSERT_EQ(frame.width, 540);
    // The band is of one colour along each row, between the flowers at its ends: what differs from it is lettering.
    int title_end = 0;
    for (int y = 14; y < 56; ++y) {
        const Pixel band = frame.at(440, y);
        for (int x = 100; x < 440; ++x) {
            const Pixel p = frame.at(x, y);
            if (std::abs(p.r - band.r) + std::abs(p.g - band.g) + std::abs(p.b - band.b) > 24)
                title_end = std::max(title_end, x);
        }
    }
    ASSERT_GT(title_end, 270);
    EXPECT_GE(frame.width - 15 - plate.width - title_end, 20) << title_end;
}

TEST_F(SamplePictures, TheDuelRulesRimIsThinUnderTheCaptions) {
    // The rules' captions begin 7 points in from the panel's left edge.
    const Bitmap rules = sample("pic/pk/pk_kuang3.png");
    ASSERT_EQ(rules.width, 250);
    int rim_rows = 0;
    for (int y = 20; y < rules.height - 20; ++y) {
        const Pixel p = rules.at(2, y);
        if (p.r < 0xF0 || p.g < 0xF0 || p.b < 0xF0) ++rim_rows;
    }
    EXPECT_EQ(rim_rows, 0);
}

}  // namespace
}  // namespace platform
