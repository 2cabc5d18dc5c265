// The rankings: the duel ranking and the popularity ranking in the panel on the right, and on the left a mannequin in
// the outfit of whoever is selected there. From here the player writes to the selected player, goes to the duel
// lobby, goes back where she came from and, once a daily-share answer has placed its button, shares the screen.
#pragma once

#include <memory>

#include "core/Prelude.h"
#include "scenes/social/ShareFlow.h"
#include "ui/common/BaseScene.h"

namespace vardel {

class NotePanel;
class RankListView;
class ShowerView;

class RankListScene : public BaseScene {
public:
    static constexpr int kNoteDepth = 10000;
    static constexpr auto kScreen = "排行界面";

    static Ref<RankListScene> create() { return make<RankListScene>(); }
    RankListScene();
    ~RankListScene() override;

    void createShower();
    void initDefaultRL();
    void createUI();

    /// The selected entry, {"id", "nickname", "ondress"}; null leaves everything as it is.
    void changeShower(const Value& entry);
    void changeCompetition(const Value& entry);

    void btn_back_callback();
    void btn_note_callback();
    void btn_share_callback();
    void gotoPkScene();
    void afterHttp300() {}
    void afterHttp321();
    /// Starts a duel at once; nothing calls it.
    void testPK();

    RankListView* view() const { return view_; }

    void on_enter() override;
    void on_exit() override;
    void on_back() override;

protected:
    void on_back_key() override { btn_back_callback(); }

private:
    void dress(const Value& entry);

    Weak<ShowerView> shower_;
    Weak<RankListView> view_;
    Weak<NotePanel> note_;
    std::unique_ptr<ShareFlow> share_;
};

}  // namespace vardel
