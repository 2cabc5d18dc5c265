/*
 * Exercises the core managers against CoreTest's temporary folder and replaceable host. A test
 * writes small resource files or puts a fake device into the host, calls a manager, and then
 * checks what it returns, what the fake recorded or which events were noted. Where time matters,
 * the test ticks the stage itself, so timers and blinks run without real waiting. Where chance
 * matters, it seeds the generator or repeats the draw.
 */
#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/CoreFixture.h"
#include "core/Deployment.h"
#include "core/DisplayManager.h"
#include "core/JNIController.h"
#include "core/Notifications.h"
#include "core/ShareManager.h"
#include "engine/Random.h"

namespace vardel {
namespace {

TEST_F(CoreTest, TablesAreReadOnceAndLookedUp) {
    files().set_cipher("secret", "pelmora");
    // Only this file is enciphered, behind the marker given to set_cipher; the plain tables below
    // must load all the same.
    write("conf/conf", "pelmora" + xxtea_encipher(R"({"net": 127, "chat": 5, "can": 4})", "secret"));
    // The tables hold texts: a bare number reads as the empty text, so as 0.
    write("conf/mission", R"([{"phase": "1", "upgrade": "9"}, {"phase": "1", "upgrade": "4"}, {"phase": "2"},
                              {"phase": 1, "upgrade": "50"}, {"phase": "1", "upgrade": 70}])");
    // Just the first record counts: part 10 lies outside the nine parts, and the bare 2 reads as
    // 0.
    write("conf/clothes",
          R"([{"id": "20001", "part": "2"}, {"id": "100001", "part": "10"}, {"id": "20002", "part": 2}])");
    // Two lines of task 2 must remain, in file order. Task 3 does not match, and the last id is a
    // bare number.
    write("mission/mission_1",
          R"([{"taskID": "2", "said": "a"}, {"taskID": "3"}, {"taskID": "2", "said": "b"}, {"taskID": 2}])");
    write("conf/tryst_dialog", R"({"1": [{}], "2": "none"})");
    ConfigManager config;
    config.config();
    // The file is emptied before the second config(), so the values checked below must be those of
    // the first.
    write("conf/conf", "{}");
    config.config();

    EXPECT_EQ(config.can, 4);
    EXPECT_EQ(config.login_addr, "http://127.0.0.1:9765/account");
    EXPECT_EQ(config.chat_addr, "");
    EXPECT_EQ(config.mission_count(1), 3);
    EXPECT_EQ(config.mission_index_in_phase(3, 2), 0);
    EXPECT_EQ(config.mission_index_in_phase(1, 2), 0);
    // Phase 1 has the upgrades 9, 4 and a bare 70 that reads as 0. A sum would give 13 and the
    // last record 0.
    EXPECT_EQ(config.phase_up_required(1), 9);
    EXPECT_EQ(config.clothes().size(), 9);
    EXPECT_EQ(config.clothes()[2].size(), 1);
    EXPECT_EQ(config.clothes()[2][0]["id"].as_int(), 20001);
    EXPECT_EQ(config.getMissionDialog(1, 2).size(), 2);
    EXPECT_EQ(config.getMissionDialog(1, 2)[1]["said"].as_string(), "b");
    EXPECT_EQ(config.trystDialog("1").size(), 1);
    EXPECT_TRUE(config.trystDialog("2").is_null());
    EXPECT_TRUE(config.mysteryDialog("1").is_null());
}

// Host 17 names no chat of its own and must get that of 170. An entry for 5 exists, yet it yields
// no account address.
TEST(Environments, TestAndProductionShareOneChat) {
    Deployment settings;
    settings.load(*JsonValue::parse(
        R"({"hosts": {"17": {"account": "t"}, "170": {"account": "p", "chat": "c"}, "5": {"account": "x"}}})"));
    EXPECT_EQ(settings.account_address(17), "http://t:9765/account");
    EXPECT_EQ(settings.chat_address(17), "ws://c:20168/chator");
    EXPECT_EQ(settings.chat_address(170), "ws://c:20168/chator");
    EXPECT_EQ(settings.account_address(5), "");
}

TEST_F(CoreTest, APasswordInTheClearMovesToProtectedStorage) {
    settings().set("UDP", "old");
    // Reading is what moves the password: this one call returns it, clears the plain setting and
    // fills the protected store.
    EXPECT_EQ(ConfigManager().saved_password(), "old");
    EXPECT_FALSE(settings().has("UDP"));
    EXPECT_EQ(host().secrets->get("UDP"), "old");
}

TEST_F(CoreTest, TheDuelTipCountsDownAcrossRunsAndPastZero) {
    std::vector<int> counts;
    // Each run has a new ConfigManager, so the count must live in the settings. A call returns the
    // count and stores one less, hence -2 after the seventh call has returned -1.
    for (int run = 0; run < 7; ++run) counts.push_back(ConfigManager().pkSwitchTipCount());
    EXPECT_THAT(counts, ElementsAre(5, 4, 3, 2, 1, 0, -1));
    EXPECT_EQ(settings().get_int("pk_tip"), -2);
}

TEST_F(CoreTest, SoundNeedsItsSwitchAndTheForeground) {
    // Stands in for the device's audio and notes only whether music plays and which effects were
    // started.
    struct Speaker : Audio {
        void play_music(const std::string&, bool) override { playing = true; }
        void pause_music() override { playing = false; }
        void resume_music() override { playing = true; }
        void play_effect(const std::string& file) override { effects.push_back(file); }
        bool playing = false;
        Texts effects;
    };
    const auto speaker = std::make_shared<Speaker>();
    host().audio = speaker;
    settings().set("is_music_on", false);
    AudioManager audio;
    audio.play_main_bgm();
    EXPECT_FALSE(speaker->playing);
    // Switching the music on while it is paused must stay silent; only the resume may start it.
    audio.pause_music();
    audio.set_music_on(true);
    EXPECT_FALSE(speaker->playing);
    audio.resume_music();
    EXPECT_TRUE(speaker->playing);

    audio.enterTheHome_effect();
    audio.set_effect_on(false);
    audio.common_effect();
    // One entry proves two things: entering the home picks one of three sounds, and the effect
    // after the switch went off was not played.
    EXPECT_THAT(speaker->effects, ElementsAre(testing::MatchesRegex("audio/wav/2[123].wav")));
    // A new manager sees the switch off, so the choice is stored outside the object.
    EXPECT_FALSE(AudioManager().is_effect_on());
}

TEST_F(CoreTest, TheBlinkOutlivesItsSpriteAndEndsWhenStopped) {
    // Just enough of a PNG, 24 bytes, to reach the end of the width and height; the filler makes
    // both nonzero.
    const std::string header = "\x89PNG" + std::string(20, '\1');
    for (const std::string name : {"90007", "90007_1", "90007_2", "90007_3"}) {
        write("pic/clothesScene/clothes/9zhuangrong/" + name + ".png", header);
    }
    const auto scene = Scene::create();
    stage().replace_scene(scene);
    DisplayManager display;
    display.setCurZRId(90007);
    display.setZRSpr(scene->add(Sprite::create()));
    display.blink();
    // Hands over a fresh sprite and joins the names of the pictures it shows over 160 ticks, or
    // eight seconds. A sprite that no blink touches gives an empty text.
    const auto frames_shown = [&] {
        Sprite* eyes = scene->add(Sprite::create());
        display.setZRSpr(eyes);
        std::string shown;
        for (int i = 0; i < 160; ++i, stage().tick(0.05f)) shown += eyes->shown_picture();
        return shown;
    };

    // Takes the sprite away while the blink is running and lets eight seconds pass without one.
    // The next sprite must then blink with no new call to blink().
    scene->remove_children();
    pass(8);
    EXPECT_EQ(display.getZRSpr(), nullptr);
    EXPECT_THAT(frames_shown(), testing::ContainsRegex("90007_1.*90007_2.*90007_3.*90007.png"));
    display.stopBlink();
    EXPECT_EQ(frames_shown(), "");
}

TEST_F(CoreTest, ChaptersAreLookedUpByTheirNumberAsText) {
    // Chapter 10 is listed before 3, so a lookup by position would give the wrong entry. Chapter 4
    // holds bare numbers, whose name must read as empty.
    write("story/storyNumber", R"({"10": ["d10", "第十章"], "3": ["d3", "第三章"], "4": [4, 40]})");
    write("vipStory/vip_storyNumber", R"({"3": ["v3", "豪門"]})");
    EXPECT_EQ(DisplayManager::GetOffTheNumber(3), "d3");
    EXPECT_EQ(DisplayManager::GetOffTheName(3), "第三章");
    EXPECT_EQ(DisplayManager::GetOffTheName(10), "第十章");
    EXPECT_EQ(DisplayManager::GetOffTheNumber2(3), "v3");
    EXPECT_EQ(DisplayManager::GetOffTheName2(3), "豪門");
    EXPECT_EQ(DisplayManager::GetOffTheName(1), "");
    EXPECT_EQ(DisplayManager::GetOffTheName(4), "");
}

TEST_F(CoreTest, OnlyTheFourSlowMakeupsPauseBeforeTheEyesShut) {
    // 90010 and 900010 differ by one zero, which catches a mix-up of the two numbers.
    const struct {
        int makeup;
        bool slow;
    } cases[] = {{90000, false}, {90010, false}, {90006, true}, {900010, true}};
    for (const auto& c : cases) {
        const std::string stem = "pic/clothesScene/clothes/9zhuangrong/" + std::to_string(c.makeup);
        // All makeups get the third picture, so its presence cannot be what makes one slow.
        for (const char* suffix : {"", "_1", "_2", "_3"})
            write(stem + suffix + ".png", "\x89PNG" + std::string(20, '\1'));
        // The number of shut frames is random, so each makeup is drawn several times.
        for (int draw = 0; draw < 6; ++draw) {
            SCOPED_TRACE(c.makeup);
            std::string frames;
            for (const Frame& frame : DisplayManager::blink_animation(c.makeup).frames) {
                frames += frame.name.substr(stem.size()) + " ";
            }
            // With the stem cut off, a quick blink reads open, _1, one to three times _2, open. A
            // slow one shows _2 once and then repeats _3, so it has five to seven frames.
            EXPECT_THAT(frames, testing::MatchesRegex(c.slow ? "\\.png _1\\.png _2\\.png (_3\\.png ){1,3}\\.png "
                                                             : "\\.png _1\\.png (_2\\.png ){1,3}\\.png "));
        }
    }
}

TEST_F(CoreTest, TheShutFramesFollowTheWholeDraw) {
    const std::string stem = "pic/clothesScene/clothes/9zhuangrong/90000";
    for (const char* suffix : {"", "_1", "_2"}) write(stem + suffix + ".png", "\x89PNG" + std::string(20, '\1'));
    // The first draw of each seed lies just past a threshold; open, half shut, the shut frames, open.
    const struct {
        std::uint64_t seed;
        double threshold;
        std::size_t frames;
    } cases[] = {{49807147, 0.33, 5}, {6957802, 0.66, 6}};
    for (const auto& c : cases) {
        // Looks at the draw first, scaled by 2 to the 31st into 0 to 1. If the generator ever
        // changes, the assertions stop here instead of blaming the animation.
        seed_random(c.seed);
        const double draw = random_int() / 2147483648.0;
        ASSERT_GE(draw, c.threshold);
        ASSERT_LT(draw, c.threshold + 1e-7);
        // Seeding again gives blink_animation the very draw that was just checked.
        seed_random(c.seed);
        EXPECT_EQ(DisplayManager::blink_animation(90000).frames.size(), c.frames) << c.seed;
    }
}

TEST_F(CoreTest, EachBlinkFrameIsTheFiguresCornerOfItsPicture) {
    // The make-up layer is drawn whole; a blink frame wider or taller than its picture would shift the face.
    const auto png = [](int width, int height) {
        std::string bytes = "\x89PNG" + std::string(12, '\0');
        // Width and height are four bytes each, high byte first: 568 becomes 0, 0, 2, 56.
        for (const int side : {width, height}) bytes += {'\0', '\0', char(side >> 8), char(side & 0xff)};
        return bytes;
    };
    // A small picture keeps its size, a large one is cut to 900 by 1136, and one of exactly that
    // size stays whole.
    const struct {
        int makeup, width, height;
        Size frame;
    } cases[] = {{90001, 450, 568, {450, 568}}, {90002, 1000, 1200, {900, 1136}}, {90003, 900, 1136, {900, 1136}}};
    for (const auto& c : cases) {
        const std::string stem = "pic/clothesScene/clothes/9zhuangrong/" + std::to_string(c.makeup);
        for (const char* suffix : {"", "_1", "_2"}) write(stem + suffix + ".png", png(c.width, c.height));
        const Animation blink = DisplayManager::blink_animation(c.makeup);
        // Without this, an empty animation would pass the loop unchecked.
        ASSERT_FALSE(blink.frames.empty());
        for (const Frame& frame : blink.frames) {
            SCOPED_TRACE(frame.name);
            // The cut starts at the top left corner; a centred cut of the 1000 by 1200 picture
            // would start at 50, 32.
            EXPECT_EQ(std::pair(frame.rect.x, frame.rect.y), std::pair(0.0f, 0.0f));
            EXPECT_EQ(std::pair(frame.rect.width, frame.rect.height), std::pair(c.frame.width, c.frame.height));
            EXPECT_EQ(std::pair(frame.size.width, frame.size.height), std::pair(c.frame.width, c.frame.height));
        }
    }
}

TEST_F(CoreTest, TheSharePollEndsWithTheShare) {
    // Each call returns the current status, whatever its method, so a poll sees the value the test
    // has set.
    struct Java : JavaBridge {
        Value call(const std::string& path, const std::string& method, const std::vector<Value>& values) override {
            last_class = path;
            if (method == "setShareStatus") status = values.at(0).as_int();
            return status;
        }
        std::string last_class;
        int status = 0;
    };
    const auto java = std::make_shared<Java>();
    host().java = java;
    ShareManager sharing;
    sharing.share_pic();
    // A second goes by before the test reports a result, and the poll must still be running after
    // it.
    pass(1);
    // In the first round the running poll sees the 2 and resets it to 0. In the second the 2
    // stays, because the poll has ended.
    for (const int left : {0, 2}) {
        java->status = 2;
        pass(1);
        EXPECT_EQ(java->status, left);
    }
    EXPECT_EQ(java->last_class, "com/vardel/game/Vardel");
    JNIController::closePush_Android(1);
    EXPECT_EQ(java->last_class, "com/vardel/game/AlarmClock");
}

TEST_F(CoreTest, OnlyAFailedKitShareGoesUnannounced) {
    watch(notify::kIosShareFinish);
    ShareManager().test();
    shareResultHandler(ShareKitResponseState::Failure, ShareKitPlatform::WeChat, {}, {});
    // The whole list is compared, so a failure must give the toast and no posting; a cancelled
    // share, below, gives the posting and no toast.
    EXPECT_THAT(happened(), ElementsAre("toast 未安裝微信客戶端，無法使用分享!~"));
    shareResultHandler(ShareKitResponseState::Cancelled, ShareKitPlatform::WeChat, {}, {});
    EXPECT_THAT(happened(), ElementsAre("IOS_SHARE_FINISH"));
}

}  // namespace
}  // namespace vardel
