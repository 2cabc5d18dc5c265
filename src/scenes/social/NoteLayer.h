// The notes that other players sent: each can be deleted or answered, and its writer asked to be a friend.
#pragma once

#include "scenes/social/LetterList.h"

namespace vardel {

class NoteTableView : public LetterList {
public:
    static constexpr int kMostRows = 30;

    static Ref<NoteTableView> create() { return make<NoteTableView>(); }
    /// The list alone in a scene; nothing opens it.
    static Ref<Scene> scene() { return Scene::with(create()); }
    NoteTableView();

    void deleteCallBack(int row);
    void replyCallBack(int row);
    void addCallBack(int row);
    void delete_callback_811();
    void addfriend_callback_803();

    void on_enter() override;
    void on_exit() override;

protected:
    void fill_row(Node& cell, int row) override;
};

class NoteLayer {
public:
    static Ref<Scene> scene();
};

}  // namespace vardel
