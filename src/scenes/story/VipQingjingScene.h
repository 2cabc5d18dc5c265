// The paid chapter select. Cards carry a banner, a synopsis and the company level of their pack of three; a start
// buys the chapter first when the one before it is not bought, and otherwise needs the one before passed.
#pragma once

#include "scenes/story/ChapterSelect.h"

namespace vardel {

class VipQingjingScene : public ChapterSelect {
public:
    static constexpr int kArrowMenuTag = 209715;
    static constexpr int kPackSize = 3;

    static Ref<Scene> scene();
    static Ref<VipQingjingScene> create() { return make<VipQingjingScene>(); }
    VipQingjingScene();

    void startCallBack(int chapter);
    int visible_count() const { return visibleCount; }
    int chosen_chapter() const { return chosenChapter; }

    void on_enter() override;

protected:
    Value chapter_entry(int chapter) const override;
    int card_count() const override { return visibleCount; }
    bool greys_lone_left_arrow() const override { return true; }
    std::string end_of_row_text() const override;

private:
    void build_view();
    Ref<Node> make_card(int chapter, const Value& entries);
    void start(int chapter);
    void nc_buchang_113();

    int tableSize = 0;
    int visibleCount = 0;
    /// A purchase or start is on its way; the compensation reply leaves its chapter alone.
    bool startPending = false;
};

}  // namespace vardel
