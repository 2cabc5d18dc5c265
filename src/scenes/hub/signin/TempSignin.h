// The holiday calendar: seven dated days, each a garment, that pass whether or not they are claimed.
#pragma once

#include "scenes/hub/signin/SigninGrid.h"

namespace vardel {

class TempSignin : public SigninGrid {
public:
    static Ref<TempSignin> create();
    static void show(Node* parent);
    TempSignin();

    void signin_callback_341();

protected:
    Value days() const override;
    int state_of(const std::string& key) const override;
    std::string key_of_cell(int cell) const override;
    void claim(const std::string& key) override;
    void on_claimed() override { signin_callback_341(); }
};

}  // namespace vardel
