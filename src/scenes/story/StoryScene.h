// The player of the ordinary chapters, and of the paid ones. They differ in their files, their end, and in that
// only the ordinary chapters introduce characters and teach the tutorial.
#pragma once

#include "scenes/story/Dialogs.h"
#include "scenes/story/StoryPlayer.h"

namespace vardel {

class StoryScene : public StoryPlayer {
public:
    static Ref<StoryScene> create_with_story_id(int storyId);
    StoryScene();
    /// The pieces of a text between separators as text values, a last piece that is not empty included.
    static Value split(const std::string& text, const std::string& separator);

protected:
    DialogItem* line_at(int position) const override;
    bool load_lines(const std::string& path) override;
    void send_end() override;
    void observe_end_reply() override;
    Ref<Node> make_review(const std::string& page) override;
    void leave() override;

private:
    /// The chapter's end is recorded: the settlement, with the first clear's reward of the reply's extra.
    void _503CallBack(const Value& extra);

    Ref<Dialogs> dialogs;
};

class VipStoryScene : public StoryPlayer {
public:
    static Ref<VipStoryScene> create_with_story_id(int storyId);
    VipStoryScene();

protected:
    DialogItem* line_at(int position) const override;
    bool load_lines(const std::string& path) override;
    void send_end() override;
    void observe_end_reply() override;
    Ref<Node> make_review(const std::string& page) override;
    void leave() override;

private:
    void _507CallBack();

    Ref<VipDialogs> dialogs;
};

}  // namespace vardel
