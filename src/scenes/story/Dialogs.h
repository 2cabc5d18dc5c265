// The lines of one chapter, in the order of its script; lines name one another by that position.
#pragma once

#include <string_view>
#include <vector>

#include "scenes/story/DialogItem.h"

namespace vardel {

/// Loads a script into records of type Item. The list stays absent until a file has been read.
template <class Item>
class DialogBook : public Object {
public:
    void config_with_file(std::string_view path);
    /// Null when no script is loaded, or the position lies outside it.
    Item* line(int position) const {
        if (!loaded_ || position < 0 || position >= static_cast<int>(lines_.size())) return nullptr;
        return lines_[static_cast<std::size_t>(position)];
    }
    bool is_loaded() const { return loaded_; }
    int size() const { return static_cast<int>(lines_.size()); }

    // A pose number and two lists that no script fills.
    int getZiShi() const { return zishi_; }
    void setZiShi(int zishi) { zishi_ = zishi; }

protected:
    std::vector<Ref<Item>> lines_;
    bool loaded_ = false;
    Value clues_, stories_;
    int zishi_ = 0;
};

class Dialogs : public DialogBook<DialogItem> {
public:
    static Ref<Dialogs> create() { return make<Dialogs>(); }
    bool init() { return true; }
    const std::vector<Ref<DialogItem>>& getDialogs() const { return lines_; }
    void setDialogs(std::vector<Ref<DialogItem>> lines) {
        lines_ = std::move(lines);
        loaded_ = true;
    }
    const Value& getCluesDialogs() const { return clues_; }
    void setCluesDialogs(Value clues) { clues_ = std::move(clues); }
    const Value& getStoryDialogs() const { return stories_; }
    void setStoryDialogs(Value stories) { stories_ = std::move(stories); }
};

class VipDialogs : public DialogBook<VipDialogItem> {
public:
    static Ref<VipDialogs> create() { return make<VipDialogs>(); }
    bool init() { return true; }
    const std::vector<Ref<VipDialogItem>>& getVipDialogs() const { return lines_; }
    void setVipDialogs(std::vector<Ref<VipDialogItem>> lines) {
        lines_ = std::move(lines);
        loaded_ = true;
    }
    const Value& getCluesVipDialogs() const { return clues_; }
    void setCluesVipDialogs(Value clues) { clues_ = std::move(clues); }
    const Value& getStoryVipDialogs() const { return stories_; }
    void setStoryVipDialogs(Value stories) { stories_ = std::move(stories); }
};

}  // namespace vardel
