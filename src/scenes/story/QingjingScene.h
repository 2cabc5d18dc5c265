// The ordinary chapter select. Each card shows the chapter's title, its label and state, the endings reached, and a
// start button with the energy it costs; a start needs the chapter before passed and enough energy.
#pragma once

#include "scenes/story/ChapterSelect.h"

namespace vardel {

class QingjingScene : public ChapterSelect {
public:
    static constexpr int kNoEndings = 30;

    static Ref<Scene> scene();
    static Ref<QingjingScene> create() { return make<QingjingScene>(); }
    QingjingScene();

    void startCallBack(int chapter);
    void collectCallBack();
    void guideStartCallBack();
    int chosen_chapter() const { return chosenChapter; }

    void on_enter() override;

protected:
    Value chapter_entry(int chapter) const override;
    int card_count() const override { return chapterCount; }
    bool back_key_blocked() const override;
    /// The phone's tutorial ends when the player leaves the chapters.
    void before_going_back() override;

private:
    Ref<Node> make_card(int chapter, const Value& entries, const Value& endings, const Value& titles);
    void add_guide();

    int chapterCount = 0;
};

}  // namespace vardel
