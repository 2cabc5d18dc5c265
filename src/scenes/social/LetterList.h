// The frame that the system messages and the received notes share: a full-screen scene with a back button and a
// list of letter-like rows, each with a number, a title, a text and its buttons, and a picture when it is empty.
#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"
#include "engine/Menu.h"
#include "engine/TableView.h"

namespace vardel {

class LetterList : public Layer {
public:
    static constexpr int kListTag = 489335;
    static constexpr int kSliderTag = 1;
    static constexpr Size kRow{522, 300};

    /// `left` is the list's x.
    LetterList(float left, std::function<int()> count);

    /// Takes the rows again from the store.
    void updateTableView();
    TableView* table() const { return table_; }
    void on_enter() override;

protected:
    /// Fills the row's background.
    virtual void fill_row(Node& background, int row) = 0;
    /// The row's background with its number and title; the buttons go into the menu tagged with the row.
    Node& add_frame(Node& cell, int row, const std::string& title, const std::string& body);
    Menu& add_menu(Node& background, int row);
    Button& add_row_button(Menu& menu, Node& background, const char* picture, float fx, int row,
                           std::function<void(int row)> on_tap);

private:
    void build(Node& cell, int row);
    void add_slider();

    std::function<int()> count_;
    TableView* table_;
    bool loaded_ = false;
};

/// The scene around a letter list: background, top bar and back button.
class LetterScene : public Layer {
public:
    LetterScene(Ref<LetterList> list, const char* log_name, std::function<void()> on_back);
    void keyBackStatus();
    void backCallBack();
    void on_enter() override;
    void on_exit() override;
    void on_back() override;

private:
    const char* log_name_;
    std::function<void()> back_;
    int back_presses_ = 0;
};

}  // namespace vardel
