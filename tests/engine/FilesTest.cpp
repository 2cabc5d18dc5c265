/*
 * Checks how the resource reader finds, deciphers and parses files, and how the Value dictionaries
 * it returns behave. The fixture writes real files into a temporary tree where only "res" is a
 * search folder, so the rest of the root counts as outside. Unreadable input gives nullopt from
 * read() and a null Value from read_plist().
 */
#include "engine/Files.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root / "res/pic");
        reader.add_search_folder(root / "res");
        // Files that begin with "SIGN" are deciphered with "key"; the others are read as they are.
        reader.set_cipher("key", "SIGN");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read.
    void write(const char* name, const std::string& bytes) { std::ofstream(root / name, std::ios::binary) << bytes; }

    std::filesystem::path root = std::filesystem::temp_directory_path() / ("vardel-files-" + std::to_string(getpid()));
    Files reader;
};

TEST_F(FilesTest, ResolvesBothSpellingsAndNeverLeavesTheTree) {
    write("res/pic/a", "inside");
    // A real file just above the search folder: "../secret" would open it if the path were not
    // refused.
    write("secret", "outside");
    EXPECT_EQ(reader.read("pic/a"), "inside");
    EXPECT_EQ(reader.read("res/pic/a"), "inside");
    // "pic" is a folder and the empty path names no file, so neither can be read.
    for (const std::string path : {"../secret", "pic/../../secret", "res/../secret", "pic", ""}) {
        EXPECT_EQ(reader.read(path), std::nullopt) << path;
    }
    EXPECT_EQ(reader.read((root / "secret").string()), std::nullopt);
}

TEST_F(FilesTest, DeciphersSignedFilesAndRefusesDamagedOnes) {
    const std::string cipher = xxtea_encipher("粉紅記憶!", "key");
    write("res/good", "SIGN" + cipher);
    // Dropping the first four bytes leaves a signed file whose content no longer deciphers.
    write("res/cut", "SIGN" + cipher.substr(4));
    EXPECT_EQ(cipher.find("粉"), std::string::npos);
    EXPECT_EQ(reader.read("good"), "粉紅記憶!");
    EXPECT_EQ(reader.read("cut"), std::nullopt);
    EXPECT_EQ(xxtea_decipher(cipher, "other"), std::nullopt);
}

TEST_F(FilesTest, ReadsPropertyListsInOrder) {
    write("res/a.plist",
          "<plist><dict><key>z</key><array><string>1</string></array><key>a</key><true/></dict></plist>");
    write("res/broken.plist", "<plist><dict><key>");
    EXPECT_THAT(reader.read_plist("a.plist").keys(), testing::ElementsAre("z", "a"));
    // The list holds the string "1", which as_int() turns into a number.
    EXPECT_EQ(reader.read_plist("a.plist")["z"][0].as_int(), 1);
    EXPECT_TRUE(reader.read_plist("broken.plist").is_null());
    EXPECT_TRUE(reader.read_plist("absent.plist").is_null());
}

TEST(ValueTest, DictionariesKeepOrderTakeNumbersAsKeysAndCopyIndependently) {
    Value original;
    // Keys go in from 100 down to 1, so sorting them would show. Each value is twice its key,
    // which makes entry 7 hold 14.
    for (int key = 100; key > 0; --key) original.edit("inner").set(key, key * 2);
    Value copy = original;
    copy.edit("inner").erase("100");
    copy.edit("inner").set("7", "changed");
    EXPECT_EQ(original["inner"].keys().front(), "100");
    EXPECT_EQ(original["inner"]["7"].as_int(), 14);
    // Erasing "100" moves "99" to the front and keeps the order of the rest.
    EXPECT_EQ(copy["inner"].keys().front(), "99");
    EXPECT_EQ(copy["inner"][7].as_string(), "changed");
    // Reading through missing keys gives null at any depth.
    EXPECT_TRUE(copy["absent"][3]["deeper"].is_null());
}

}  // namespace
}  // namespace engine
