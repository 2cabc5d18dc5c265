// The grid of a seven-day sign-in calendar: a cell for each day with its garment and its state, the claim of the day
// that the server has made claimable, and the taken mark once the claim is answered.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/Sprite.h"
#include "scenes/hub/prizes/Prizes.h"

namespace vardel {

class SigninGrid : public Layer {
public:
    /// Where a calendar's pictures are and how it answers.
    struct Style {
        const char* name;
        bool mask;
        const char* frame;
        const char* title;
        const char* cell;
        const char* model;
        Vec2 model_at;
        /// Null for none.
        const char* model_glow;
        Vec2 cells[7];
        /// Days that are neither claimable nor taken show their date or their expiry.
        bool dated;
        int claim_cid;
    };
    enum State { kLater = 0, kClaimable = 1, kTaken = 2, kExpired = 3 };
    static constexpr int kMarkerTag = 200;

    explicit SigninGrid(const Style& style);

    /// Draws the day icons and state markers from the data store.
    void config_siginInfo();
    /// Go-back sound, and away.
    void remove();
    /// Fades in and out, as the glow on the model and the claimable marker do.
    static Action glow_cycle();

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;
    void on_touch_ended(const Touch& touch) override;
    void on_back() override;

protected:
    /// The days in cell order, and a day's state.
    virtual Value days() const = 0;
    virtual int state_of(const std::string& key) const = 0;
    /// The key that a claim of that cell names; empty when there is no day there.
    virtual std::string key_of_cell(int cell) const = 0;
    virtual void claim(const std::string& key) = 0;
    virtual void on_claimed() = 0;

    /// Swaps the claimed cell's marker for the taken mark; false when it had no marker.
    bool mark_claimed();
    int claimed_cell() const { return claimed_; }

private:
    void mark(Node& cell, int cell_number, int state);

    const Style& style_;
    prizes::BackKey back_;
    Sprite* frame_ = nullptr;
    int claimed_ = 0;
};

}  // namespace vardel
