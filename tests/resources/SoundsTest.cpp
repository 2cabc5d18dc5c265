/*
 * Decodes each file under the audio folder of the resource tree and checks its loudness and
 * length. An .mp3 counts as a tune and every other regular file as an effect, so a file that is no
 * sound fails here too.
 */
#include <gmock/gmock.h>
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Heard {
    double seconds = 0;
    float peak = 0;
};

Heard listen(const fs::path& file) {
    // libsndfile wants the format field to be zero before it opens an ordinary file for reading.
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    // A file that cannot be opened gives a peak of 0, which the test's lower limit then refuses.
    if (!sound) return {};
    // A frame holds one sample for each channel: 100 stereo frames need room for 200 floats.
    std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(sound, samples.data(), info.frames);
    sf_close(sound);
    Heard heard{static_cast<double>(info.frames) / info.samplerate};
    for (const float sample : samples) heard.peak = std::max(heard.peak, std::abs(sample));
    return heard;
}

// Every sound can be decoded, is heard, never clips, and is as long as its use: a tune loops for a while, an
// effect is over quickly.
TEST(Sounds, AreQuietShortEffectsAndLongerTunes) {
    const char* tree = std::getenv("VARDEL_RES_DIR");
    const fs::path audio = fs::path(tree ? tree : "res") / "audio";
    int tunes = 0, effects = 0;
    for (const auto& entry : fs::recursive_directory_iterator(audio)) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().string());
        const Heard heard = listen(entry.path());
        EXPECT_GT(heard.peak, 0.1f);
        EXPECT_LT(heard.peak, 0.6f);
        if (entry.path().extension() == ".mp3") {
            ++tunes;
            EXPECT_GT(heard.seconds, 15);
        } else {
            ++effects;
            EXPECT_GT(heard.seconds, 0.05);
            EXPECT_LT(heard.seconds, 2);
        }
    }
    EXPECT_EQ(tunes, 3);
    EXPECT_GT(effects, 0);
}

}  // namespace
