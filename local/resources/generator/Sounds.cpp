// The tunes and the effects, synthesised: soft bells and plucks over quiet pads, nothing recorded.
#include <fmt/core.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "generator/Plan.h"

namespace resources {
namespace {

// Raise this when a sound is made differently: the recipes then change, and every sound is made again.
constexpr int kVersion = 1;
constexpr int kRate = 22050;
constexpr double kTau = 2 * std::numbers::pi;

using Samples = std::vector<float>;

// Equal temperament: each semitone multiplies by the twelfth root of two, so 12 gives 880 Hz and
// -9 about 261.6 Hz.
double note_frequency(int semitones_from_a4) {
    return 440 * std::pow(2.0, semitones_from_a4 / 12.0);
}

/// A note that starts at once and dies away: `bright` adds the upper partials of a bell.
struct Voice {
    // In Hz, at the start of the note. add_run overwrites it, which is why its callers pass 0.
    double frequency;
    double seconds;
    // Only the balance between the voices of one sound lasts, as write_sound scales the whole to a
    // fixed peak.
    double loudness = 0.5;
    double bright = 0.3;
    double attack = 0.005;
    /// The pitch at the end, as a ratio of the start; 1 holds it.
    double glide = 1;
    // The swing as a share of the pitch: 0.02 bends it 2% up and down, 5.5 times a second.
    double vibrato = 0;
};

// Mixes the voice into what is already there and lengthens the buffer where needed, so voices can
// overlap and come in any order. `start` must not be negative, because it is cast to an unsigned
// index.
void add_voice(Samples& out, double start, const Voice& voice) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(voice.seconds * kRate);
    if (out.size() < first + count) out.resize(first + count);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double along = t / voice.seconds;
        // The glide is even in musical steps, not in Hz: with a glide of 2 the pitch is 1.41 times
        // the start halfway through.
        const double pitch =
            voice.frequency * std::pow(voice.glide, along) * (1 + voice.vibrato * std::sin(kTau * 5.5 * t));
        // The phase is summed step by step because the pitch moves; multiplying the current pitch
        // by the elapsed time would bend a glide too far.
        phase += kTau * pitch / kRate;
        // A straight rise times a decay: halfway through, the decay is 0.5 to the power 2.2, about
        // 0.22, and it nears zero at the last sample, so the note ends without a click.
        const double envelope = std::min(1.0, t / voice.attack) * std::pow(1 - along, 2.2);
        const double tone = std::sin(phase) + voice.bright * (0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase) +
                                                              0.12 * std::sin(4.2 * phase));
        // 0.87 is the sum of the partials' weights, 0.5 + 0.25 + 0.12, so the division keeps a
        // brighter voice within the same `loudness`.
        out[first + i] += static_cast<float>(voice.loudness * envelope * tone / (1 + 0.87 * voice.bright));
    }
}

/// A soft noise burst, as of cloth or paper: `pitch` tilts it from dull to hissing.
void add_rustle(Samples& out, double start, double seconds, double loudness, double pitch, unsigned seed) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(seconds * kRate);
    if (out.size() < first + count) out.resize(first + count);
    double low = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Unsigned arithmetic wraps by definition, so a seed gives the same noise on each run. The
        // low bits of such a generator repeat after short cycles, so only the upper 24 are used,
        // mapped to -1 up to just below 1.
        seed = seed * 1664525u + 1013904223u;
        const double noise = static_cast<double>(seed >> 8) / (1 << 24) * 2 - 1;
        // A one-pole low-pass filter: at 1 the noise passes unchanged, while at 0.05 `low` moves a
        // twentieth of the way to each new value and the high frequencies fade. Keep `pitch`
        // between 0 and 1.
        low += pitch * (noise - low);
        const double along = static_cast<double>(i) / count;
        // Half a sine wave swells from zero to full in the middle and sinks back, so neither end
        // clicks.
        out[first + i] += static_cast<float>(loudness * std::sin(std::numbers::pi * along) * low);
    }
}

/// Notes one after another, each `step` seconds apart.
void add_run(Samples& out, double start, double step, const std::vector<int>& notes, Voice voice) {
    // `voice` is a copy, so its frequency can be replaced for each note. When it lasts longer than
    // `step`, the notes ring into each other.
    for (std::size_t i = 0; i < notes.size(); ++i) {
        voice.frequency = note_frequency(notes[i]);
        add_voice(out, start + static_cast<double>(i) * step, voice);
    }
}

// Semitones from A4.
constexpr int C4 = -9, D4 = -7, E4 = -5, F4 = -4, G4 = -2, A4 = 0, B4 = 2, C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12,
              C6 = 15, E6 = 19;

/// A tune in a loop: a pad of chords, a bass and a plucked melody, quiet enough to talk over.
struct Tune {
    // In seconds: 0.6 makes a bar of 2.4 s, and eight chords a loop of 19.2 s.
    double beat;
    /// Each chord is a bar of four beats.
    std::vector<std::vector<int>> chords;
    /// Two notes a beat; a value below -40 is a rest.
    std::vector<int> melody;
};

// The chords alone fix the length of the loop. A shorter melody leaves the rest to pad and bass,
// and melody entries past the last bar are not played.
Samples play_tune(const Tune& tune) {
    Samples out;
    const double bar = 4 * tune.beat;
    for (std::size_t b = 0; b < tune.chords.size(); ++b) {
        const double start = static_cast<double>(b) * bar;
        for (const int note : tune.chords[b]) {
            // The pad lasts 5% longer than its bar, so that one chord fades under the swell of the
            // next.
            add_voice(out, start, {note_frequency(note), bar * 1.05, 0.09, 0.1, 0.35, 1, 0.003});
        }
        // The bass takes the chord's first note an octave down, so a chord must not be empty and
        // its order matters.
        const int root = tune.chords[b].front() - 12;
        for (int beat = 0; beat < 4; beat += 2) {
            add_voice(out, start + beat * tune.beat, {note_frequency(root), tune.beat * 1.8, 0.16, 0.2, 0.01});
        }
    }
    const auto beats = static_cast<std::size_t>(tune.chords.size() * 4);
    for (std::size_t i = 0; i < std::min(tune.melody.size(), 2 * beats); ++i) {
        // A rest is skipped but still uses up its half beat, since the time comes from the index.
        if (tune.melody[i] < -40) continue;
        add_voice(out, static_cast<double>(i) * tune.beat / 2,
                  {note_frequency(tune.melody[i]), tune.beat * 1.4, 0.13, 0.45, 0.004});
    }
    // The loop closes cleanly: what rings past the end is folded back onto the beginning.
    const auto length = static_cast<std::size_t>(static_cast<double>(tune.chords.size()) * bar * kRate);
    // Fold before cutting, or the tail would be lost. With a beat of 0.6 the last pad rings 0.12 s
    // over, and that much is added to the first bar.
    for (std::size_t i = length; i < out.size(); ++i) out[i - length] += out[i];
    out.resize(length);
    return out;
}

// Lies below the -40 that play_tune takes for a rest.
constexpr int _ = -99;

// Maps each file's path to the function that synthesises it. The table is built on the first call
// and kept, while the functions run only when a file is made. The path's ending matters, since
// write_sound chooses format and level by it.
const std::map<std::string, std::function<Samples()>>& sounds() {
    static const std::map<std::string, std::function<Samples()>> all = {
        {"audio/mp3/bgm_main.mp3",
         [] {
             // A light walk in C: I vi IV V, twice.
             return play_tune({0.6,
                               {{C4, E4, G4},
                                {A4 - 12, C4, E4},
                                {F4, A4, C5},
                                {G4, B4, D5},
                                {C4, E4, G4},
                                {A4 - 12, C4, E4},
                                {F4, A4, C5},
                                {G4, B4, D5}},
                               {E5, _, G5, E5, D5, _,  C5, _,  C5, _, E5, _,  A4, _,  _,  _,  A4, C5, D5, _, C5, _,
                                A4, _, D5, _,  E5, D5, B4, _,  G4, _, E5, G5, A5, G5, E5, _,  C5, _,  A4, _, C5, E5,
                                D5, _, _,  _,  C5, _,  A4, C5, D5, _, E5, _,  G5, _,  E5, D5, C5, _,  _,  _}});
         }},
        {"audio/mp3/bgm_company.mp3",
         [] {
             // Busy and bright, in F: I V vi IV.
             return play_tune({0.5,
                               {{F4, A4, C5},
                                {C4, E4, G4},
                                {D4, F4, A4},
                                {A4 - 11, D4, F4},
                                {F4, A4, C5},
                                {C4, E4, G4},
                                {D4, F4, A4},
                                {C4, E4, G4}},
                               {C5, D5, C5, A4, _,  A4, C5, _,  G4, A4, G4, E4, _,  G4, C5, _,  A4, C5, D5, E5, D5, C5,
                                A4, _,  C5, _,  C5, _,  A4, _,  F4, _,  C5, D5, C5, A4, _,  A4, C5, _,  G4, A4, G4, E4,
                                _,  G4, C5, _,  A4, C5, D5, E5, G5, E5, D5, _,  C5, _,  _,  _,  C5, _,  _,  _}});
         }},
        {"audio/mp3/bgm_story.mp3",
         [] {
             // Slow and tender, in A minor: i VI III VII.
             return play_tune({0.85,
                               {{A4 - 12, C4, E4},
                                {F4, A4, C5},
                                {C4, E4, G4},
                                {G4, B4, D5},
                                {A4 - 12, C4, E4},
                                {F4, A4, C5},
                                {D4, F4, A4},
                                {E4, G4 + 1, B4}},
                               {E5, _, _,  D5, C5, _, B4, _, C5, _, _,  _, A4,     _,  _,  _, G4, _, C5, _, E5, _,
                                D5, _, D5, _,  _,  _, B4, _, _,  _, E5, _, _,      D5, C5, _, A4, _, C5, _, _,  _,
                                A4, _, _,  _,  D5, _, C5, _, A4, _, F4, _, G4 + 1, _,  _,  _, B4, _, _,  _}});
         }},
        {"audio/wav/audio_button_common.wav",
         [] {
             Samples out;
             add_voice(out, 0, {note_frequency(E5), 0.09, 0.45, 0.2, 0.002, 1.15});
             return out;
         }},
        {"audio/wav/audio_button_error.wav",
         [] {
             Samples out;
             // Each note lasts 0.22 s but the next starts after 0.12 s, so they overlap by 0.1 s.
             add_run(out, 0, 0.12, {E4, C4}, {0, 0.22, 0.4, 0.6, 0.004});
             return out;
         }},
        {"audio/wav/audio_button_Yes.wav",
         [] {
             Samples out;
             add_run(out, 0, 0.07, {G4 + 12, C6}, {0, 0.3, 0.45, 0.5, 0.002});
             return out;
         }},
        {"audio/wav/audio_button_back.wav",
         [] {
             Samples out;
             add_run(out, 0, 0.06, {G5, D5}, {0, 0.14, 0.4, 0.2, 0.002});
             return out;
         }},
        {"audio/wav/audio_button_buy.wav",
         [] {
             Samples out;
             add_run(out, 0, 0.06, {E5 + 12, C6 + 12, E6 + 12}, {0, 0.3, 0.3, 0.8, 0.001});
             return out;
         }},
        {"audio/wav/audio_button_shop.wav",
         [] {
             Samples out;
             add_voice(out, 0, {note_frequency(C6), 0.5, 0.4, 0.9, 0.001});
             add_voice(out, 0.09, {note_frequency(G5), 0.45, 0.25, 0.9, 0.001});
             return out;
         }},
        {"audio/wav/audio_button_clothes.wav",
         [] {
             Samples out;
             add_rustle(out, 0, 0.22, 0.5, 0.25, 7);
             // The note enters at 0.12 s, while the rustle of 0.22 s is still fading.
             add_voice(out, 0.12, {note_frequency(A5), 0.3, 0.2, 0.7, 0.002});
             return out;
         }},
        {"audio/wav/audio_game_right.wav",
         [] {
             Samples out;
             add_run(out, 0, 0.08, {C5, E5, G5, C6}, {0, 0.35, 0.35, 0.6, 0.002});
             return out;
         }},
        {"audio/wav/audio_game_wrong.wav",
         [] {
             Samples out;
             add_voice(out, 0, {note_frequency(A4 - 24), 0.4, 0.4, 1, 0.01, 0.85, 0.02});
             // A semitone above the first voice, 116.5 against 110 Hz at the start: the two beat
             // against each other and sound sour.
             add_voice(out, 0, {note_frequency(A4 - 23), 0.4, 0.3, 1, 0.01, 0.85});
             return out;
         }},
        {"audio/wav/audio_pk_jiemian.wav",
         [] {
             Samples out;
             add_rustle(out, 0, 0.6, 0.35, 0.05, 11);
             // Climbs a whole octave in 0.9 s, and the plucks of the next line enter when it is
             // halfway through.
             add_voice(out, 0.1, {note_frequency(C4), 0.9, 0.3, 0.5, 0.3, 2});
             add_run(out, 0.55, 0.1, {C5, G5}, {0, 0.5, 0.3, 0.7, 0.002});
             return out;
         }},
        {"audio/wav/audio_pk_shangsheng.wav",
         [] {
             Samples out;
             add_voice(out, 0, {note_frequency(C5), 0.45, 0.3, 0.4, 0.01, 2});
             add_run(out, 0, 0.05, {C5, D5, E5, G5, A5, C6}, {0, 0.15, 0.2, 0.6, 0.001});
             return out;
         }},
        {"audio/wav/audio_pk_shengli.wav",
         [] {
             Samples out;
             add_run(out, 0, 0.14, {C5, E5, G5}, {0, 0.3, 0.35, 0.5, 0.003});
             // The chord enters at 0.45 s, while the last note of the run, begun at 0.28 s, still
             // rings.
             for (const int note : {C5, E5, G5, C6}) add_voice(out, 0.45, {note_frequency(note), 1.1, 0.2, 0.5, 0.004});
             return out;
         }},
        {"audio/wav/audio_pk_shibai.wav",
         [] {
             Samples out;
             add_run(out, 0, 0.22, {G4, E4, C4}, {0, 0.45, 0.35, 0.3, 0.01});
             add_voice(out, 0.7, {note_frequency(C4 - 1), 0.9, 0.25, 0.3, 0.02, 0.97, 0.01});
             return out;
         }},
        {"audio/wav/audio_pk_wenzi.wav",
         [] {
             Samples out;
             // Each tick has its own seed, so the four are not exact copies.
             for (int tick = 0; tick < 4; ++tick) add_rustle(out, tick * 0.07, 0.025, 0.6, 0.6, 3 + tick);
             return out;
         }},
    };
    return all;
}

/// A short hummed phrase in place of a spoken line: a few syllables that rise or fall, each file its own.
Samples hum(int number) {
    Samples out;
    // The multiplier is odd, so different numbers give different seeds even after wrapping, and a
    // number keeps its phrase from run to run.
    unsigned seed = 2654435761u * static_cast<unsigned>(number);
    // Draws from 0 up to `below` - 1, again from the upper bits. Each draw moves the seed on, so
    // adding or reordering draws changes the phrases.
    const auto next = [&seed](int below) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(below));
    };
    // No two of these notes are a semitone apart, so they go together in whatever order they are
    // drawn.
    constexpr int kSteps[] = {C5, D5, E5, G5, A5};
    const int syllables = 3 + next(3);
    double start = 0;
    for (int i = 0; i < syllables; ++i) {
        const double length = 0.11 + 0.03 * next(4);
        const bool last = i == syllables - 1;
        // Inner syllables run 30% into the next one. The last is stretched to 2.2 times its length
        // and bends up to 1.12 for odd numbers or down to 0.9 for even ones.
        add_voice(out, start,
                  {note_frequency(kSteps[next(5)]), last ? length * 2.2 : length * 1.3, 0.3, 0.15, 0.02,
                   last ? (number % 2 ? 1.12 : 0.9) : 1, 0.012});
        start += length;
    }
    return out;
}

void write_sound(const Samples& raw, const std::string& file) {
    Samples samples = raw;
    // Quiet and even: every sound peaks at the same modest level.
    const float peak = std::ranges::max(samples, {}, [](float s) { return std::abs(s); });
    const float level = file.ends_with(".mp3") ? 0.3f : 0.5f;
    // Silence is left alone, as it would divide by zero. A WAV peaking at -0.8 is multiplied by
    // 0.625 and then peaks at -0.5.
    if (peak > 0) {
        for (float& sample : samples) sample *= level / std::abs(peak);
    }
    const bool tune = file.ends_with(".mp3");
    SF_INFO info{.samplerate = kRate,
                 .channels = 1,
                 .format = tune ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!out) throw std::runtime_error(fmt::format("cannot write {}: {}", file, sf_strerror(nullptr)));
    const auto written = sf_writef_float(out, samples.data(), static_cast<sf_count_t>(samples.size()));
    // Closed before the count is checked, so the handle is released on the failing path too.
    sf_close(out);
    if (written != static_cast<sf_count_t>(samples.size())) throw std::runtime_error("cannot write " + file);
}

void add_sound(Plan& plan, const std::string& path, std::function<Samples()> make) {
    // The recipe text holds only version and path, so an edit to a synthesis function does not
    // show in it until kVersion is raised.
    plan.add(path,
             {"generator/Sounds.cpp", fmt::format("sound {} {}", kVersion, path),
              [make = std::move(make)](const std::string&, const std::string& file) { write_sound(make(), file); }});
}

void add_sounds(Plan& plan) {
    for (const auto& [path, make] : sounds()) add_sound(plan, path, make);
    // The spoken lines of the task hub, the house, the phone, the strangers and the wardrobe.
    for (const auto& [first, count] : {std::pair{11, 3}, {21, 3}, {31, 4}, {41, 3}, {71, 4}}) {
        for (int number = first; number < first + count; ++number) {
            // The number is captured by value, because the function runs after the loop has ended.
            add_sound(plan, fmt::format("audio/wav/{}.wav", number), [number] { return hum(number); });
        }
    }
}

// Constructing this object hands add_sounds to Contributor, whose list main walks; no call names
// the function directly.
const Contributor kSounds{add_sounds};

}  // namespace
}  // namespace resources
