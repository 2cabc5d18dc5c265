/*
 * Checks what FileSettings and Keyring leave on disk, using temporary folders. Settings must
 * survive through a file and damaged files must be kept, while a keyring's secret must stay out of
 * files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/FileSettings.h"
#include "platform/Keyring.h"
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

    // `first` is still alive here, so the values must have reached the file through flush() and
    // not through a destructor.
    const FileSettings second(file);
    EXPECT_TRUE(second.get_bool("flag"));
    EXPECT_EQ(second.get_int("number"), -7);
    EXPECT_EQ(second.get_string("text"), "小薇 \"\n");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // A single entry in the folder shows that saving left no helper file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);
}

TEST(FileSettingsTest, EachDamagedFileIsSetAside) {
    const TempFolder folder;
    const std::string file = folder.path / "settings.json";
    // The first text is cut-off JSON, the second valid JSON but an array. Both rounds share a
    // folder, so the second copy finds ".damaged" taken and becomes ".damaged2".
    for (const auto& [damage, suffix] : {std::pair{"{\"cut", ".damaged"}, {"[1]", ".damaged2"}}) {
        std::ofstream(file) << damage;
        FileSettings settings(file);
        settings.set("key", 1);
        settings.flush();
        std::string kept;
        // Reading stops at white space, so the damaged texts must contain none.
        std::ifstream(file + suffix) >> kept;
        EXPECT_EQ(kept, damage);
        EXPECT_EQ(FileSettings(file).get_int("key"), 1);
    }
}

TEST(KeyringTest, WithoutAKeyringASecretLastsForThisRunOnlyAndIsNeverWritten) {
    const TempFolder home;
    // The environment must be set before the Keyring is made: the bus address names a socket that
    // does not exist, and the folders lead into `home`, where the search below would find written
    // files.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (home.path / "no-bus").string()).c_str(), 1);
    unsetenv("DISPLAY");
    for (const char* folder : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        setenv(folder, home.path.c_str(), 1);
    }
    Keyring keyring("player01");
    keyring.set("password", "secret-小薇-01");
    EXPECT_EQ(keyring.get("password"), "secret-小薇-01");
    EXPECT_EQ(Keyring("player01").get("password"), std::nullopt);
    EXPECT_EQ(Keyring("player02").get("password"), std::nullopt);
    for (const auto& entry : fs::recursive_directory_iterator(home.path)) {
        if (!entry.is_regular_file()) continue;
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        // Searching for the beginning of the secret also catches a copy that was cut short.
        EXPECT_EQ(bytes.str().find("secret-小薇"), std::string::npos) << entry.path();
    }
}

}  // namespace
}  // namespace platform
