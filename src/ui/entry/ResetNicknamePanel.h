// A panel that only changes the nickname. Nothing opens it; the settings panel does the same.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/TextInput.h"
#include "ui/entry/EntryPanel.h"

namespace vardel {

class ResetNicknamePanel : public entry::EntryPanel {
public:
    static Ref<ResetNicknamePanel> create(const std::string& cost_text);
    ResetNicknamePanel() = default;
    virtual bool init(const std::string& cost_text);

    void onBtnCommit();
    void remove() override;
    void do_enter() {}
    void do_exit() {}

    EditBox* getRenameBox() const { return rename_box; }

private:
    Layer* content_layer = nullptr;
    Sprite* panel_bg = nullptr;
    EditBox* rename_box = nullptr;
};

}  // namespace vardel
