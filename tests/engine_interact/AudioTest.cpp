// Sound on the silent backend (what tests and headless runs use), the mixer
// groups, and the SDL2_mixer backend on SDL's dummy device.
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerBackend.h"
#include "engine/core/TestApp.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

#include <SDL_stdinc.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {

// A 16-bit mono WAV of `seconds` at 8000 Hz (a quiet saw).
void WriteWav(const std::filesystem::path& file, double seconds) {
    // The cast drops any fraction of a frame. For 0.5 s this gives 4000 frames and, at two bytes
    // each, 8000 data bytes.
    const std::uint32_t rate = 8000, frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = frames * 2;
    std::ofstream out(file, std::ios::binary);
    // Both helpers write the integer's bytes in memory order, which matches the little-endian
    // order of RIFF on a little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out the 8 bytes written up to and including itself: 36 more header
    // bytes plus the data, so 8036 for the half-second clip.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // The ramp restarts every 64 frames and peaks at 63 * 100 = 6300, so it never leaves the
    // signed 16-bit range.
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>((i % 64) * 100));
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrLevel(LogLevel::Error);
        // The process id keeps test processes that run side by side apart. Tests within one
        // process share the path, so each relies on TearDown having removed it.
        dir_ = std::filesystem::temp_directory_path() / ("seatwise-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "Music");
        WriteWav(dir_ / "Music" / "beep.wav", 0.5);
        // The file exists but has no RIFF header, so loading it fails for another reason than a
        // missing file. The temporary stream is closed at the end of the statement, before
        // anything reads it.
        std::ofstream(dir_ / "Music" / "broken.wav") << "not a sound";
        Resources::SetRoot(dir_);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        Log::SetStderrLevel(LogLevel::Debug);
    }
    std::filesystem::path dir_;
};

AudioSource* Source(const char* name = "Speaker") {
    return GameObject::Create(name)->AddComponent<AudioSource>();
}

} // namespace

TEST_F(AudioTest, ClipsLoadByPathAndMissingOnesAreCachedAsMissing) {
    TestApp app;
    // The system holds on to the app's services, so it is declared after the app and destroyed
    // before it.
    AudioSystem audio(app, {.silent = true});
    EXPECT_TRUE(audio.IsSilent());
    auto clip = audio.LoadClip("Music/beep");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 0.5, 1e-6);
    EXPECT_EQ(audio.LoadClip("Music/beep"), clip);

    // Three ways to fail: no such file, a file that cannot be decoded, and a path that climbs out
    // of the root. Each null result must be remembered too.
    for (const char* bad : {"Music/nothing", "Music/broken", "../Music/beep"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(audio.LoadClip(bad), nullptr);
        EXPECT_TRUE(audio.IsClipCached(bad));
    }
    AudioSource* s = Source();
    EXPECT_FALSE(s->SetClipByPath("Music/nothing"));
    s->Play(); // no clip: nothing, no crash
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioTest, PlayStateAndTimeFollowLengthPitchAndLoop) {
    TestApp app(0.125); // exact in binary, so the ends fall on whole frames
    AudioSystem audio(app, {.silent = true});
    struct Case {
        float pitch;
        bool loop;
        int framesPlaying; // 0.125 s frames after which it still plays
    };
    // A frame advances the time by 0.125 * pitch. At pitch 1 the fourth frame reaches 0.5 and ends
    // the clip, leaving 3; at pitch 2 the second does, leaving 1; at 0.5 the eighth does, leaving
    // 7. The looping source runs into the cap of 30.
    for (const Case& c : std::vector<Case>{{1, false, 3}, {2, false, 1}, {0.5f, false, 7}, {1, true, 30}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << (c.loop ? " loop" : ""));
        AudioSource* s = Source();
        s->SetClipByPath("Music/beep");
        s->SetPitch(c.pitch);
        s->SetLoop(c.loop);
        s->Play();
        int frames = 0;
        while (frames < 30) {
            app.RunFrames(1);
            // Checked after the frame has run, so the frame in which the clip ends is not counted.
            if (!s->IsPlaying()) break;
            ++frames;
            EXPECT_LT(s->Time(), 0.5);
        }
        EXPECT_EQ(frames, c.framesPlaying);
        s->Stop();
        EXPECT_FALSE(s->IsPlaying());
        EXPECT_EQ(s->Time(), 0);
    }
}

TEST_F(AudioTest, PauseDisableAndBackground) {
    TestApp app(0.1);
    AudioSystem audio(app, {.silent = true});
    AudioSource* s = Source();
    s->SetClipByPath("Music/beep");
    s->Play();
    app.RunFrames(2);
    s->Pause();
    app.RunFrames(10);
    // Two frames of 0.1 s were played; the ten paused ones add nothing.
    EXPECT_NEAR(s->Time(), 0.2, 1e-6);
    s->UnPause();
    audio.SetPaused(true); // the window went to the background
    app.RunFrames(10);
    EXPECT_NEAR(s->Time(), 0.2, 1e-6);
    // Pausing the system freezes the time but leaves the source's own state alone. Ten running
    // frames would have taken the 0.5 s clip past its end.
    EXPECT_TRUE(s->IsPlaying());
    audio.SetPaused(false);
    app.RunFrames(1);
    EXPECT_NEAR(s->Time(), 0.3, 1e-6);

    // Deactivation stops the source at once; no frame has to run in between.
    s->GetGameObject()->SetActive(false);
    EXPECT_FALSE(s->IsPlaying());
    s->Play(); // refused on an inactive object
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioTest, MixerGroupsScaleVolumeAndUnknownGroupsUseMaster) {
    TestApp app;
    AudioSystem audio(app, {.silent = true});
    AudioMixer& mixer = audio.Mixer();
    mixer.AddGroup("SFX").SetVolume(0.5f);
    // Volumes multiply up the parent chain, so this group is scaled by SFX and then by Master.
    mixer.AddGroup("button click", "SFX").SetVolume(0.8f);
    mixer.Master().SetVolume(0.5f);
    EXPECT_EQ(&mixer.GroupOrMaster("no such group"), &mixer.Master());
    EXPECT_EQ(&mixer.AddGroup("SFX"), mixer.FindGroup("SFX")); // adding twice keeps one group

    AudioSource* s = Source();
    s->SetVolume(0.5f);
    struct Case {
        const char* group;
        float expected;
    };
    // With the source's own 0.5 these come to 0.1, 0.125 and, for an unknown group, 0.25. The SFX
    // row also shows that adding the group a second time kept its volume.
    for (const Case& c : std::vector<Case>{{"button click", 0.5f * 0.8f * 0.5f * 0.5f},
                                           {"SFX", 0.5f * 0.5f * 0.5f},
                                           {"missing", 0.5f * 0.5f},
                                           {"", 0.5f * 0.5f}}) {
        SCOPED_TRACE(c.group);
        s->SetOutputGroup(c.group);
        EXPECT_NEAR(s->EffectiveVolume(), c.expected, 1e-6);
    }
    s->SetMute(true);
    EXPECT_EQ(s->EffectiveVolume(), 0);
}

// The real backend on SDL's dummy device: pitched copies are made once per pitch and voices end on Stop.
TEST_F(AudioTest, MixerBackendPlaysPitchedCopies) {
    // SDL picks its driver when the audio device is opened, so this has to come before the
    // AudioSystem is built.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    TestApp app;
    AudioSystem audio(app);
    if (audio.IsSilent()) GTEST_SKIP() << "no dummy sound device in this SDL build";
    auto clip = audio.LoadClip("Music/beep");
    ASSERT_TRUE(clip && clip->HasSamples());
    // Samples are interleaved, hence the division by the channel count. The count is taken from
    // the clip rather than assumed to be 4000, because the loaded samples may be at the device's
    // rate.
    const std::size_t frames = clip->Samples().size() / clip->Channels();
    EXPECT_NEAR(clip->Length(), 0.5, 0.01);

    AudioSource* s = Source();
    s->SetClip(clip);
    s->SetPitch(1.5f);
    s->Play();
    s->Play();
    EXPECT_EQ(clip->PitchedCopies(), 1u);
    // Playing 1.5 times as fast needs two thirds of the frames; the slack of 2 allows for
    // rounding.
    EXPECT_NEAR(double(clip->PitchedSamples(1.5f).size() / clip->Channels()), frames / 1.5, 2);

    // The cast is unchecked and holds only because the silent case was skipped above.
    auto& backend = static_cast<MixerBackend&>(audio.Backend());
    const VoiceHandle voice = backend.Play(*clip, 1.0f, true, 1.0f);
    EXPECT_TRUE(backend.IsSounding(voice));
    backend.Stop(voice);
    EXPECT_FALSE(backend.IsSounding(voice));
    s->Stop();
    ::unsetenv("SDL_AUDIODRIVER");
}
