// The system messages: friend requests, energy gifts and removals from a friend list, each with its buttons.
#pragma once

#include "scenes/social/LetterList.h"

namespace vardel {

class MessageTableView : public LetterList {
public:
    static Ref<MessageTableView> create() { return make<MessageTableView>(); }
    MessageTableView();

    void agreedCallBack(int row);
    void deleteCallBack(int row);
    void _805CallBack();

    void on_enter() override;
    void on_exit() override;

protected:
    void fill_row(Node& cell, int row) override;

private:
    void answer(int row, int action);
};

class MessageLayer {
public:
    static Ref<Scene> scene();
};

}  // namespace vardel
