/*
 * Loads picture files and sheets and hands out frames, small values that share ownership of a
 * cached texture. Whole pictures are cached by canonical path, and sheet frames are registered in
 * one table of names common to all sheets. Because frames, sheets and animations hold shared
 * pointers, a texture's use count tells purge_unused() whether anything besides the cache still
 * needs it.
 */
#include "engine/Pictures.h"

#include <algorithm>
#include <cstdio>

#include "engine/Files.h"
#include "engine/Graphics.h"
#include "engine/Host.h"
#include "engine/Lasting.h"
#include "engine/Log.h"

namespace engine {
namespace {

/// From "{{x,y},{w,h}}".
Rect rect_from_text(const std::string& text) {
    // Spaces in the format match any amount of white space, even none. Unless all four numbers are
    // read the result is a zero rectangle, never a half-filled one.
    Rect rect;
    const int read =
        std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f", &rect.x, &rect.y, &rect.width, &rect.height);
    return read == 4 ? rect : Rect{};
}

std::string sheet_picture_path(std::string_view sheet_path, const Value& sheet) {
    // The picture lies beside its sheet: "ui/a.plist" naming "b.png" gives "ui/b.png", and without
    // a name "ui/a.png". With no slash in the path, rfind gives npos, and npos + 1 wraps to 0, an
    // empty folder.
    const std::string name = sheet["metadata"]["textureFileName"].as_string();
    if (name.empty()) return fmt::format("{}.png", sheet_path.substr(0, sheet_path.rfind('.')));
    return fmt::format("{}{}", sheet_path.substr(0, sheet_path.rfind('/') + 1), name);
}

}  // namespace

Pictures& pictures() {
    return lasting<Pictures>();
}

Frame Pictures::picture(std::string_view path) {
    Frame frame = load(path);
    if (!frame) log_missing(Files::canonical(path));
    return frame;
}

bool Pictures::loads(std::string_view path) {
    return static_cast<bool>(load(path));
}

Frame Pictures::load(std::string_view path) {
    const std::string name(Files::canonical(path));
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        auto bytes = files().read(path);
        auto texture = bytes ? host().graphics->load(std::move(*bytes)) : nullptr;
        // A failure is not cached, so the next request reads the file again.
        if (!texture) return {};
        found = textures_.emplace(name, std::move(texture)).first;
    }
    const Size size = found->second->size();
    return {.name = name, .texture = found->second, .rect = {{}, size}, .size = size};
}

Frame corner_piece(Frame frame, Size size) {
    // A size that differs from the rectangle's marks a trimmed frame.
    if (!frame || frame.turned || frame.size != frame.rect.size()) return frame;
    const Size piece{std::min(size.width, frame.rect.width), std::min(size.height, frame.rect.height)};
    frame.rect = {frame.rect.origin(), piece};
    // Both sizes change together, so the piece still counts as untrimmed and can be cut again.
    frame.size = piece;
    return frame;
}

Frame Pictures::grey(const Frame& frame) {
    if (!frame) return frame;
    // Keyed by the whole texture, so the frames of one sheet share a single grey copy.
    GreyCopy& grey = greys_[frame.texture.get()];
    // The key is a bare address, which a new texture may reuse after the old one is freed. The
    // weak pointer tells them apart without keeping the original alive, and a fresh entry, whose
    // pointer is empty, gets its copy here too.
    if (grey.original.lock() != frame.texture) grey = {frame.texture, host().graphics->grey_copy(frame.texture)};
    Frame result = frame;
    result.texture = grey.copy;
    return result;
}

void Pictures::load_sheet(std::string_view path) {
    if (sheets_.contains(Files::canonical(path))) {
        // Registers the names again without reading the file, since a sheet loaded in between may
        // have taken some of them; the last one loaded wins.
        for (const Frame& frame : sheets_.find(Files::canonical(path))->second) frames_[frame.name] = frame;
        return;
    }
    const Value sheet = files().read_plist(path);
    if (!sheet["frames"].is_dict()) return log_missing(Files::canonical(path));

    // If the picture fails to load, the frames are still registered, but without a texture, so
    // they test as empty.
    const Frame whole = picture(sheet_picture_path(path, sheet));
    auto& loaded = sheets_[std::string(Files::canonical(path))];
    for (const auto& [name, entry] : sheet["frames"].entries()) {
        const Rect rect = rect_from_text(entry["frame"].as_string());
        // A source size that reads as zero counts as untrimmed: the frame takes its rectangle's
        // size.
        const Vec2 size = point_from_text(entry["sourceSize"].as_string());
        loaded.push_back({.name = name,
                          .texture = whole.texture,
                          .rect = rect,
                          .size = size == Vec2{} ? rect.size() : Size{size.x, size.y},
                          .offset = point_from_text(entry["offset"].as_string()),
                          .turned = entry["rotated"].as_bool()});
        frames_[name] = loaded.back();
    }
}

Frame Pictures::frame(std::string_view name) const {
    if (const auto found = frames_.find(name); found != frames_.end()) return found->second;
    log_missing(name);
    return {};
}

// The stored frames keep their textures in use, so purge_unused() spares them until the animation
// is replaced.
void Pictures::store_animation(const std::string& key, Animation animation) {
    animations_[key] = std::move(animation);
}

Animation Pictures::animation(std::string_view key) const {
    const auto found = animations_.find(key);
    return found == animations_.end() ? Animation{} : found->second;
}

void Pictures::purge_unused() {
    // A count of 0 is an entry without a copy, and 1 means that only this map holds it. Textures
    // of loaded sheets survive the step below, as sheets_ holds their frames.
    std::erase_if(greys_, [](const auto& entry) { return entry.second.copy.use_count() <= 1; });
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
