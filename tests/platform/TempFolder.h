#pragma once

#include <cstdlib>
#include <filesystem>

/// A fresh folder that goes with the test.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "vardel-test-XXXXXX";
        path = mkdtemp(name.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};
