/*
 * Plays music and effects through SDL's mixer. Sounds are read at their first preload or play and
 * kept by path in two caches, which own them; the mixer only borrows the pointers. open_audio()
 * opens the device before it creates the player, and the player's destructor closes it.
 */
#include "platform/SdlAudio.h"

#include <SDL_mixer.h>

#include <map>

#include "engine/Files.h"
#include "engine/Log.h"
#include "platform/Sdl.h"

namespace platform {
namespace {

constexpr int kEveryChannel = -1;

class SdlAudio : public engine::Audio {
public:
    ~SdlAudio() override {
        // The sounds have to be freed while the mixer is still open. Left to the members' own
        // destructors, they would be freed after Mix_CloseAudio().
        SdlAudio::shut_down();
        Mix_CloseAudio();
    }

    void preload_music(const std::string& path) override { load(tunes_, path, Mix_LoadMUS); }
    void play_music(const std::string& path, bool loop) override {
        // The mixer counts plays for music, with -1 for endless, but extra repeats for effects,
        // where 0 means once.
        if (Mix_Music* tune = load(tunes_, path, Mix_LoadMUS)) Mix_PlayMusic(tune, loop ? -1 : 1);
    }
    void stop_music() override { Mix_HaltMusic(); }
    void pause_music() override { Mix_PauseMusic(); }
    void resume_music() override { Mix_ResumeMusic(); }
    // The mixer counts paused music as playing, hence the second test.
    bool is_music_playing() const override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }
    void set_music_volume(float volume) override { Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME)); }

    void preload_effect(const std::string& path) override { load(effects_, path, Mix_LoadWAV); }
    void play_effect(const std::string& path) override {
        // For playing, channel -1 means the first free one, while the calls below take it for all
        // channels. With every channel busy the effect is dropped.
        if (Mix_Chunk* effect = load(effects_, path, Mix_LoadWAV)) Mix_PlayChannel(kEveryChannel, effect, 0);
    }
    void stop_effects() override { Mix_HaltChannel(kEveryChannel); }
    void pause_effects() override { Mix_Pause(kEveryChannel); }
    void resume_effects() override { Mix_Resume(kEveryChannel); }
    void set_effects_volume(float volume) override {
        Mix_Volume(kEveryChannel, static_cast<int>(volume * MIX_MAX_VOLUME));
    }

    void shut_down() override {
        // May run twice, by call and from the destructor, as clearing empty maps does nothing. A
        // sound asked for afterwards is read again.
        tunes_.clear();
        effects_.clear();
    }

private:
    template <class Cache, class Sound>
    static Sound* load(Cache& cache, const std::string& path, Sound* (*read)(const char*)) {
        // A sound that fails to load leaves a null entry, so the file is not tried again, though
        // each request logs it as missing. The returned pointer is valid until shut_down().
        const auto [entry, is_new] = cache.try_emplace(path);
        if (is_new) entry->second.reset(read(engine::files().locate(path).c_str()));
        if (!entry->second) engine::log_missing(path);
        return entry->second.get();
    }

    std::map<std::string, Handle<Mix_Music, Mix_FreeMusic>> tunes_;
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
};

}  // namespace

std::shared_ptr<engine::Audio> open_audio() {
    constexpr int kRate = 44100, kStereo = 2, kBufferSamples = 1024;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0) {
        return std::make_shared<SdlAudio>();
    }
    engine::log_warning("there is no sound device, so the game is silent");
    return std::make_shared<engine::Audio>();
}

}  // namespace platform
