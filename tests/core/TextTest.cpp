#include "core/AppUtil.h"
#include "core/CoreFixture.h"
#include "core/FileManager.h"
#include "core/IMD5.h"
#include "core/StringUtil.h"
#include "engine/Pictures.h"
#include "engine/Random.h"

namespace vardel {
namespace {

IMD5 md5(const std::string& text) {
    IMD5 digest;
    digest.GenerateMD5(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return digest;
}

TEST(Md5, GivesTheDigestsOfRfc1321) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // Either side of the length at which the padding needs another block.
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(md5(text).ToString(), digest) << text;
}

TEST(Md5, ReadsLowercaseHexadecimal) {
    EXPECT_EQ(IMD5("900150983cd24fb0d6963f7d28e17f72"), md5("abc"));
    EXPECT_EQ(IMD5("900150983cd24fb0d6963f7d28e17f").ToString(), "900150983cd24fb0d6963f7d28e17f00");
    EXPECT_EQ(md5("abc") + md5("abc"), IMD5(""));
    EXPECT_EQ(_httoi("0X1f"), 31);
    EXPECT_EQ(_httoi("1F"), 1);
}

TEST(Splitting, TheTwoSplittersDifferOnEmptyPieces) {
    const std::tuple<const char*, Texts, Texts> cases[] = {
        {"a;b;", {"a", "b", ""}, {"a", "b"}},
        {"a;;b", {"a", "", "b"}, {"a", ";b"}},
        {";a", {"", "a"}, {";a"}},
        {"", {""}, {}},
    };
    for (const auto& [text, all, up_to_empty] : cases) {
        Texts pieces = {"stale"};
        SplitString(pieces, text, ';');
        EXPECT_EQ(pieces, all);
        EXPECT_EQ(StringUtil::sharedStrUtil()->split(text, ";"), up_to_empty);
    }
    EXPECT_EQ(AppUtil::countOfSubstr("aaa", "aa"), 3);
}

TEST(Replacing, NeverSearchesWhatItPutIn) {
    std::string text = "aaa";
    EXPECT_EQ(replace_all(text, "a", "aa"), 3);
    EXPECT_EQ(replace_all(text, "", "b"), 0);
    EXPECT_EQ(text, "aaaaaa");
}

TEST_F(CoreTest, EachWordListGuardsOnItsOwn) {
    FileManager without_files;
    EXPECT_FALSE(without_files.is_illegal("bad"));

    write("conf/learn2", "壞、bad\nadd、");
    write("conf/blanked", "spam");
    FileManager words;
    EXPECT_TRUE(words.is_blanked_illegal("spammer"));
    EXPECT_FALSE(words.is_illegal("spammer BAD"));
    EXPECT_TRUE(words.is_illegal("很壞"));
    std::string text = "badd壞add";
    words.replace_all_illegal(text, "**");
    EXPECT_EQ(text, "**d****");
}

TEST(Words, APickReadsTheWholeDraw) {
    // The first draw of this seed lies within 64 of the top of its range.
    constexpr std::uint64_t kSeed = 3138459;
    seed_random(kSeed);
    ASSERT_GE(random_int(), 2147483647 - 64);
    seed_random(kSeed);
    EXPECT_EQ(FileManager().rand_item({"a", "b", "c"}), "c");
    EXPECT_EQ(FileManager().rand_item({}), "");
}

TEST_F(CoreTest, AFramesNameIsCutAtSixtyThreeBytes) {
    const std::string kept(62, 'f');
    write("long.plist", "<plist><dict><key>frames</key><dict><key>" + kept +
                            "1</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict></dict></dict></plist>");
    pictures().load_sheet("long.plist");
    const Animation animation = AppUtil::animationWithFrame(kept + "%d.png", 1, 1, 0.1f);
    ASSERT_EQ(animation.frames.size(), 1u);
    EXPECT_EQ(animation.frames[0].name, kept + "1");
}

}  // namespace
}  // namespace vardel
