#include <gtest/gtest.h>

#include <fstream>

#include "platform/FileSettings.h"
#include "platform/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(FileSettingsTest, ValuesLastInOneOwnerOnlyFile) {
    const TempFolder folder;
    const fs::path file = folder.path / "settings.json";
    FileSettings first(file);
    first.set("flag", true);
    first.set("number", -7);
    first.set("text", "小薇 \"\n");
    first.flush();

    const FileSettings second(file);
    EXPECT_TRUE(second.get_bool("flag"));
    EXPECT_EQ(second.get_int("number"), -7);
    EXPECT_EQ(second.get_string("text"), "小薇 \"\n");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);
}

TEST(FileSettingsTest, EachDamagedFileIsSetAside) {
    const TempFolder folder;
    const std::string file = folder.path / "settings.json";
    for (const auto& [damage, suffix] : {std::pair{"{\"cut", ".damaged"}, {"[1]", ".damaged2"}}) {
        std::ofstream(file) << damage;
        FileSettings settings(file);
        settings.set("key", 1);
        settings.flush();
        std::string kept;
        std::ifstream(file + suffix) >> kept;
        EXPECT_EQ(kept, damage);
        EXPECT_EQ(FileSettings(file).get_int("key"), 1);
    }
}

}  // namespace
}  // namespace platform
