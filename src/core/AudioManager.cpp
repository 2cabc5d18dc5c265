/*
 * Plays tunes and sounds through the host's audio device, ruled by two switches that are stored as
 * settings and two pause flags that are not. The named methods pick a file and pass it to
 * play_tune or play_effect. Music is started whatever its switch says and paused again when it is
 * off, while an effect that is switched off is dropped. A switch and its pause flag are kept
 * apart, so that coming back from a pause does not undo the player's choice.
 */
#include "core/AudioManager.h"

#include <fmt/core.h>

#include "core/ConfigManager.h"
#include "core/SettingKeys.h"
#include "engine/Host.h"
#include "engine/Lasting.h"
#include "engine/Random.h"

namespace vardel {
namespace {

constexpr auto kMainTune = "audio/mp3/bgm_main.mp3";
constexpr auto kCompanyTune = "audio/mp3/bgm_company.mp3";
constexpr auto kStoryTune = "audio/mp3/bgm_story.mp3";

constexpr auto kCommon = "audio/wav/audio_button_common.wav";
constexpr auto kError = "audio/wav/audio_button_error.wav";
constexpr auto kConfirm = "audio/wav/audio_button_Yes.wav";
constexpr auto kBack = "audio/wav/audio_button_back.wav";
constexpr auto kClothes = "audio/wav/audio_button_clothes.wav";
constexpr auto kBuy = "audio/wav/audio_button_buy.wav";
constexpr auto kShop = "audio/wav/audio_button_shop.wav";
constexpr auto kRight = "audio/wav/audio_game_right.wav";
constexpr auto kWrong = "audio/wav/audio_game_wrong.wav";
constexpr auto kDuelScreen = "audio/wav/audio_pk_jiemian.wav";
constexpr auto kDuelRising = "audio/wav/audio_pk_shangsheng.wav";
constexpr auto kDuelWon = "audio/wav/audio_pk_shengli.wav";
constexpr auto kDuelLost = "audio/wav/audio_pk_shibai.wav";
constexpr auto kDuelText = "audio/wav/audio_pk_wenzi.wav";

/// A run of numbered recordings.
struct SpokenLines {
    int first;
    int count;
    std::string file(int index) const { return fmt::format("audio/wav/{}.wav", first + index); }
    std::string any() const { return file(random_remainder(count)); }
};
constexpr SpokenLines kTaskLines{11, 3}, kHomeLines{21, 3}, kPhoneLines{31, 4}, kFriendsLines{41, 3},
    kClothesLines{71, 4};

// The device is looked up on each call and dereferenced without a check, so the host must have one
// before the manager is created.
Audio& audio() {
    return *host().audio;
}

}  // namespace

AudioManager* AudioManager::Inst() {
    return &lasting<AudioManager>();
}

// Creating the manager already reads the settings and drives the audio device, so both have to be
// ready before the first Inst().
AudioManager::AudioManager() {
    init();
    preload_audios();
}

// The switches go through their setters, so the stored values are applied to the device and
// written back. Without a stored value a switch starts on, and that is stored too.
void AudioManager::init() {
    audio().set_music_volume(1);
    audio().set_effects_volume(1);
    set_music_on(settings().get_bool(setting::kMusicOn, true));
    set_effect_on(settings().get_bool(setting::kEffectOn, true));
}

void AudioManager::preload_audios() {
    for (const char* file : {kMainTune, kCompanyTune, kStoryTune}) audio().preload_music(file);
    for (const char* file : {kCommon, kError, kConfirm, kBack, kClothes, kBuy, kShop, kRight, kWrong}) {
        audio().preload_effect(file);
    }
    // Loads 3 + 3 + 4 + 3 + 4 = 17 recordings, so that any line drawn later is already loaded.
    for (const SpokenLines& lines : {kTaskLines, kHomeLines, kPhoneLines, kFriendsLines, kClothesLines}) {
        for (int index = 0; index < lines.count; ++index) audio().preload_effect(lines.file(index));
    }
    for (const char* file : {kDuelScreen, kDuelRising, kDuelWon, kDuelLost, kDuelText}) audio().preload_effect(file);
}

// Uses the setters, so the change is stored and reaches the device at once.
void AudioManager::first_run_config() {
    set_effect_on(true);
    set_music_on(true);
}

void AudioManager::set_music_on(bool on) {
    music_on_ = on;
    store_setting(setting::kMusicOn, on);
    // Music sounds when the switch is on and the pause flag is clear. Switched on during a pause,
    // it stays silent until resume_music() clears the flag.
    on && !music_paused_ ? audio().resume_music() : audio().pause_music();
}

void AudioManager::set_effect_on(bool on) {
    effect_on_ = on;
    store_setting(setting::kEffectOn, on);
    // Switching off stops the effects instead of pausing them, so a sound that was cut short does
    // not go on when the switch comes back.
    on && !effect_paused_ ? audio().resume_effects() : audio().stop_effects();
}

void AudioManager::pause_music() {
    // The flag is set even when music is off, because set_music_on reads it if the switch changes
    // during the pause.
    music_paused_ = true;
    if (music_on_) audio().pause_music();
}

void AudioManager::resume_music() {
    music_paused_ = false;
    if (music_on_) audio().resume_music();
}

void AudioManager::pause_effects() {
    effect_paused_ = true;
    audio().pause_effects();
}

void AudioManager::resume_all_effects() {
    effect_paused_ = false;
    // With the switch off, the flag is cleared but the device is left alone; set_effect_on(true)
    // resumes it later.
    if (effect_on_) audio().resume_effects();
}

void AudioManager::play_music(const std::string& file, bool loop) {
    // Started even when music is off, so that switching it on has a tune to resume.
    audio().play_music(file, loop);
    if (!music_on_) audio().pause_music();
}

// Loops the tune and records its tag, even when music is off. A direct call of play_music leaves
// the tag as it was, so getCurBGM() then still names the earlier tune.
void AudioManager::play_tune(const char* file, const char* tag) {
    play_music(file, true);
    setCurBGM(tag);
}

void AudioManager::play_main_bgm() {
    play_tune(kMainTune, "MAIN");
}

void AudioManager::play_company_bgm() {
    play_tune(kCompanyTune, "COMPANY");
}

void AudioManager::play_story_bgm() {
    play_tune(kStoryTune, "STORY");
}

void AudioManager::play_effect(const std::string& file) {
    // A dropped effect is not queued: switching effects on later does not play it.
    if (effect_on_) audio().play_effect(file);
}

void AudioManager::common_effect() {
    play_effect(kCommon);
}

void AudioManager::error_effect() {
    play_effect(kError);
}

void AudioManager::comfirm_effect() {
    play_effect(kConfirm);
}

void AudioManager::goback_effect() {
    play_effect(kBack);
}

void AudioManager::clothes_effect() {
    play_effect(kClothes);
}

void AudioManager::buy_effect() {
    play_effect(kBuy);
}

void AudioManager::shop_effect() {
    play_effect(kShop);
}

void AudioManager::right_effect() {
    play_effect(kRight);
}

void AudioManager::wrong_effect() {
    play_effect(kWrong);
}

void AudioManager::pk_jiemian_effect() {
    play_effect(kDuelScreen);
}

void AudioManager::pk_shangsheng_effect() {
    play_effect(kDuelRising);
}

void AudioManager::pk_shengli_effect() {
    play_effect(kDuelWon);
}

void AudioManager::pk_shibai_effect() {
    play_effect(kDuelLost);
}

void AudioManager::pk_wenzi_effect() {
    play_effect(kDuelText);
}

// This and the four methods below draw anew on each call, so the same line can come twice running.
void AudioManager::enterTheTask_effect() {
    play_effect(kTaskLines.any());
}

void AudioManager::enterTheHome_effect() {
    play_effect(kHomeLines.any());
}

void AudioManager::enterThePhone_effect() {
    play_effect(kPhoneLines.any());
}

void AudioManager::enterTheHaoyou_effect() {
    play_effect(kFriendsLines.any());
}

void AudioManager::enterTheClothes_effect() {
    play_effect(kClothesLines.any());
}

}  // namespace vardel
