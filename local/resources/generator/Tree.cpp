/*
 * Compares a hash for each planned output with the state file of the last run, deletes what is no
 * longer planned, and makes what is changed or absent on several threads. The state is written
 * twice: before the work with the due files marked, and after it with the hashes of those that
 * succeeded.
 */
#include "generator/Tree.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include "generator/Text.h"

namespace resources {
namespace {

namespace fs = std::filesystem;

Values read_state(const std::string& file) {
    Values hashes;
    for (const auto& line : split(read_file(file), "\n")) {
        if (const auto fields = split(line, "\t"); fields.size() == 2) hashes[fields[0]] = fields[1];
    }
    return hashes;
}

void write_state(const std::string& file, const Values& hashes) {
    std::string lines;
    for (const auto& [path, hash] : hashes) lines += fmt::format("{}\t{}\n", path, hash);
    write_file(file, lines);
}

void make_file(const Output& output, const fs::path& file) {
    fs::create_directories(file.parent_path());
    // The old file goes first, so a maker that fails cannot leave it in place.
    fs::remove(file);
    if (output.make) return output.make(output.recipe, file);
    write_file(file, output.recipe);
}

void in_parallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0, hence the max. The threads join when the vector is
    // destroyed, so the function returns with the work done. An exception that leaves `work` would
    // end the program.
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            for (size_t index; (index = next++) < count;) work(index);
        });
    }
}

}  // namespace

int update_tree(const Plan& plan, const std::string& folder, const std::string& state_file,
                const std::string& version) {
    const fs::path root = folder;
    auto earlier = read_state(state_file);
    for (const auto& [path, hash] : earlier) {
        // Deletion goes by the state file, so files it does not list stay.
        if (!plan.outputs().contains(path)) fs::remove(root / path);
    }

    const std::hash<std::string> hash_of;
    const size_t version_hash = hash_of(version);
    Values state;
    std::vector<std::pair<std::string, std::string>> due;
    for (const auto& [path, output] : plan.outputs()) {
        auto hash = fmt::format("{:016x}", hash_of(output.recipe) ^ version_hash);
        // exchange hands the real hash to the list and leaves "due" in the state, which equals no
        // 16-digit hash and so forces a new try.
        if (earlier[path] != hash || !fs::exists(root / path)) due.emplace_back(path, std::exchange(hash, "due"));
        state[path] = hash;
    }
    // Written first as well, so that an interrupted run leaves no half-made file that counts as made.
    write_state(state_file, state);

    std::mutex lock;
    std::string failures;
    in_parallel(due.size(), [&](size_t index) {
        const auto& [path, hash] = due[index];
        const auto& output = plan.outputs().at(path);
        try {
            make_file(output, root / path);
            // The map already holds each path, so threads assign to separate entries without a
            // lock. A failed file never gets here and stays due.
            state.at(path) = hash;
        } catch (const std::exception& error) {
            const std::lock_guard guard(lock);
            failures += fmt::format("{}: {}: {}\n", output.origin, path, error.what());
        }
    });
    write_state(state_file, state);
    if (!failures.empty()) throw std::runtime_error(failures);
    return static_cast<int>(due.size());
}

}  // namespace resources
