// Every tune and sound of the game, and the player's two switches for them.
#pragma once

#include <string>

namespace vardel {

class AudioManager {
public:
    static AudioManager* Inst();
    AudioManager();
    void init();
    void preload_audios();
    void purge() {}
    /// Turns both switches on, for a new player.
    void first_run_config();

    bool is_music_on() const { return music_on_; }
    bool is_effect_on() const { return effect_on_; }
    void set_music_on(bool on);
    void set_effect_on(bool on);

    // While the app is in the background.
    bool is_music_paused() const { return music_paused_; }
    bool is_effect_paused() const { return effect_paused_; }
    void pause_music();
    void resume_music();
    void pause_effects();
    void resume_all_effects();

    void play_music(const std::string& file, bool loop);
    void play_main_bgm();
    void play_company_bgm();
    void play_story_bgm();
    /// "MAIN", "COMPANY" or "STORY"; empty before the first tune.
    const std::string& getCurBGM() const { return cur_bgm_; }
    void setCurBGM(std::string tag) { cur_bgm_ = std::move(tag); }

    void play_effect(const std::string& file);
    void common_effect();
    void error_effect();
    void comfirm_effect();
    void goback_effect();
    void buy_effect();
    void shop_effect();
    void clothes_effect();
    void right_effect();
    void wrong_effect();
    // The duel: its screen, a rising score, a win, a loss and its text.
    void pk_jiemian_effect();
    void pk_shangsheng_effect();
    void pk_shengli_effect();
    void pk_shibai_effect();
    void pk_wenzi_effect();

    // One of the heroine's spoken lines for a place.
    void enterTheTask_effect();
    void enterTheHome_effect();
    void enterThePhone_effect();
    void enterTheHaoyou_effect();
    void enterTheClothes_effect();

private:
    void play_tune(const char* file, const char* tag);

    std::string cur_bgm_;
    bool music_on_ = true;
    bool music_paused_ = false;
    bool effect_on_ = true;
    bool effect_paused_ = false;
};

}  // namespace vardel
