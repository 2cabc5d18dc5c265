// The illustrated dialogue that opens a mystery event: the category's scene behind, the girl in her working outfit
// and sometimes a second character, and the lines typed out in a box at the bottom. Once the last line has shown, a
// start button takes the player to the wardrobe to dress for the event; the back button returns to the hub.
#pragma once

#include <string>

#include "scenes/company/OfficeDialogue.h"

namespace vardel {

class MysteryDialogScene : public OfficeDialogue {
public:
    static Ref<Scene> scene(const std::string& category, const Value& lines);
    static Ref<MysteryDialogScene> create(const std::string& category, const Value& lines);
    MysteryDialogScene() : OfficeDialogue("神秘事件 对话界面") {}

    void on_enter() override;

    void backCallBack();
    void startCallBack();

protected:
    void on_back() override;
    int line_position(int next) const override { return next; }
    void line_missing(int next) override;
    bool blinks() const override { return false; }

private:
    using OfficeDialogue::init;
    bool init(const std::string& category, const Value& lines);
    void nc_clothes_info_400();
    void gotoMainScene();

    std::string category_;
    int backCount = 0;
};

}  // namespace vardel
