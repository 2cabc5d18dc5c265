// The seven-day calendar of clothes: a garment for each day, claimed once a day.
#pragma once

#include "scenes/hub/signin/SigninGrid.h"

namespace vardel {

class Signin7Panel : public SigninGrid {
public:
    static Ref<Signin7Panel> create();
    static void show(Node* parent);
    Signin7Panel();

    void on_exit() override;
    void signin_callback_313();

protected:
    Value days() const override;
    int state_of(const std::string& key) const override;
    std::string key_of_cell(int cell) const override { return std::to_string(cell); }
    void claim(const std::string& key) override;
    void on_claimed() override { signin_callback_313(); }

private:
    int reward_ = 0;
};

}  // namespace vardel
