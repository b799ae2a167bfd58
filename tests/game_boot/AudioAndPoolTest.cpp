// The sound service on the silent backend with the built sounds, and the
// pools behind it: one-shots, single-mode and looping sounds, rising pitch,
// the switches, the pooled return timer and the tentacles.
#include "BootHarness.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/tween/TweenSystem.h"
#include "game/audio/AudioControl.h"
#include "game/model/PlayerInfo.h"
#include "game/util/ParticleDestroySelf.h"
#include "game/util/Pool_Effect.h"
#include "game/util/Pool_OBJ.h"
#include "game/util/Pool_Sound.h"

namespace seatwise::boot {
namespace {

// Builds the sound service and its pools by hand on a bare test app, without the full game that
// Harness starts. SetUp needs the asset root and component registration in place before it
// instantiates the pool prefabs, and creates the AudioControl last. The tests then make a sound or
// effect request, step the app's clock, and read the result back from the pools' spawned and idle
// counts or from the AudioSource itself.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(SEATWISE_TEST_ASSETS);
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        Game::RegisterComponents();
        for (const char* pool : {"Pool/Pool_OBJ", "Pool/Pool_Effect", "Pool/Pool_Sound"}) {
            // A failed ASSERT leaves SetUp at once and gtest then skips the test body, so no test
            // runs with a missing pool or a null control.
            ASSERT_TRUE(engine::Prefabs::Instantiate(pool)) << pool;
        }
        DataContral::playerData() = std::make_shared<PlayerInfo>();
        DataContral::playerData()->MusicScale = 1;
        DataContral::playerData()->SFXScale = 1;
        control = engine::GameObject::Create("AudioControl")->AddComponent<AudioControl>();
        control->Init();
    }
    // Dropped here, while the app, tweens and audio still exist. Left to the destructor, hub would
    // go last, because it is declared first.
    void TearDown() override { hub.reset(); }

    void Run(int frames) { app.RunFrames(frames); }
    void RunSeconds(double s) { app.RunSeconds(s); }
    static SpawnPool& SoundPool() { return *Pool_Sound::pool.Get(); }
    // Changing the stored scale alone is not enough for loops already playing; the refresh call
    // carries it to them.
    void SetSfx(float scale) {
        DataContral::playerData()->SFXScale = scale;
        control->RefreshSFXScale();
    }
    // Looks up with find, not operator[], so asking for a loop that isn't running adds no entry to
    // LoopMusic. Returns null in that case.
    static engine::AudioSource* LoopSource(const std::string& name) {
        auto it = AudioControl::Inst()->LoopMusic.find(name);
        return it == AudioControl::Inst()->LoopMusic.end() ? nullptr : it->second.Source.Get();
    }
    // The emitter of the most recent one-shot.
    static engine::AudioSource* LastOnce() {
        // Relies on the newest emitter coming last among the children, and stays null when there
        // is none. It does not tell one-shots from other sources, so the tests call it before
        // starting a loop.
        engine::AudioSource* last = nullptr;
        for (engine::AudioSource* s :
             Pool_Sound::Tra.Get()->GetComponentsInChildren<engine::AudioSource>(false))
            last = s;
        return last;
    }

    std::unique_ptr<DataHub> hub = std::make_unique<DataHub>();
    engine::TestApp app;
    // Both systems are built on app, so they are declared after it and destroyed before it.
    engine::TweenSystem tweens{app};
    engine::AudioSystem audio{app, engine::AudioOptions{true}};
    AudioControl* control = nullptr;
};

TEST_F(AudioTest, SoundSwitchOffStillSpawnsSilentlyAndTurningItOnReachesRunningLoops) {
    SetSfx(0);
    control->ShowSFX("button click", 0, 1, 1);
    ASSERT_EQ(SoundPool().SpawnedCount(), 1u);
    engine::AudioSource* once = LastOnce();
    ASSERT_TRUE(once);
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_FLOAT_EQ(once->Volume(), 0.0f);
    control->ShowLoopSFX("一堆钱币时");
    ASSERT_TRUE(LoopSource("一堆钱币时"));
    EXPECT_FLOAT_EQ(LoopSource("一堆钱币时")->Volume(), 0.0f);
    // Set while the switch is still 0, so the factor has to be remembered: turning the switch on
    // must give 0.5 * 1 = 0.5.
    control->SetLoopSFXVolume("一堆钱币时", 0.5f);
    SetSfx(1);
    EXPECT_FLOAT_EQ(LoopSource("一堆钱币时")->Volume(), 0.5f) << "the loop's own factor times the switch";
}

TEST_F(AudioTest, OneShotReturnsToThePoolAfterItsClip) {
    control->ShowSFX("PopUp", 0, 1, 1);
    ASSERT_EQ(SoundPool().SpawnedCount(), 1u);
    const double length = LastOnce()->ClipLength();
    ASSERT_GT(length, 0.0);
    RunSeconds(length);
    // At exactly one clip length the emitter is still out; the return falls somewhere in the next
    // 0.2 s.
    EXPECT_EQ(SoundPool().SpawnedCount(), 1u);
    RunSeconds(0.2);
    EXPECT_EQ(SoundPool().SpawnedCount(), 0u);
    EXPECT_EQ(SoundPool().IdleCount("SFX_Once"), 1u);
    control->ShowSFX("PopUp", 0, 1, 1);
    EXPECT_EQ(SoundPool().IdleCount("SFX_Once"), 0u) << "the emitter is reused";
}

TEST_F(AudioTest, MissingSoundIsLoggedAndSkipped) {
    Problems problems;
    control->ShowSFX("no such sound", 0, 1, 1);
    EXPECT_EQ(problems.Count("没有这个音乐！"), 1);
    EXPECT_EQ(SoundPool().SpawnedCount(), 0u);
    control->ShowSFX("no such sound", 0, 1, 1);
    // The capture spans both calls, so a count of 1 means the second request logged no further
    // lookup failure.
    EXPECT_EQ(problems.Count("没找到资源"), 1) << "a missing name is looked up once";
}

TEST_F(AudioTest, SingleSoundNeverOverlapsItself) {
    control->ShowSingleSFX("放对位置", 0);
    // The same pointer is used to the end, so the test also expects the later replay to use this
    // emitter.
    engine::AudioSource* source = control->SingleMusic.at("放对位置").Source.Get();
    ASSERT_TRUE(source);
    RunSeconds(0.1);
    const double played = source->Time();
    EXPECT_GT(played, 0.0);
    control->ShowSingleSFX("放对位置", 0);
    EXPECT_GE(source->Time(), played) << "ignored while its time runs";
    // With the 0.1 s already played, this passes the end of the clip. A replay then reads a time
    // near 0, below the recorded value.
    RunSeconds(source->ClipLength());
    control->ShowSingleSFX("放对位置", 0);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_LT(source->Time(), played) << "plays again from the start once its time is up";
}

TEST_F(AudioTest, LoopStartsOnceAndLevelEndStopsEveryLoop) {
    control->ShowLoopSFX("拉霸转动时音效");
    control->ShowLoopSFX("拉霸转动时音效");
    EXPECT_EQ(control->LoopMusic.size(), 1u);
    EXPECT_EQ(SoundPool().SpawnedCount(), 1u);
    control->ShowLoopSFX("一堆钱币时");
    control->HideAllLoopSFX();
    EXPECT_TRUE(control->LoopMusic.empty());
    EXPECT_EQ(SoundPool().SpawnedCount(), 0u);
    // Two idle emitters, not three: the repeated request for the first loop took none from the
    // pool.
    EXPECT_EQ(SoundPool().IdleCount("SFX_Loop"), 2u);
}

TEST_F(AudioTest, RisingPitchClimbsAndStartsOverAfterItsLength) {
    ChangeMusicData change;
    change.Key = "放对位置";
    change.ResetTime = 1.0f;
    change.AllNum = 3;
    change.OnceValue = 0.1f;
    change.IntervalTime = 0.1f;
    // Replaces any settings already held for this key, so the numbers below don't depend on the
    // built data.
    control->ChangeMusic[change.Key] = change;
    std::vector<float> pitches;
    for (int i = 0; i < 4; ++i) {
        control->ShowChangeSFX(change.Key);
        pitches.push_back(LastOnce()->Pitch());
        control->ShowChangeSFX(change.Key); // too soon: ignored
        // 0.2 s lies between IntervalTime (0.1) and ResetTime (1.0), so the next play is accepted
        // and still continues the climb.
        RunSeconds(0.2);
    }
    // Eight requests but four emitters: the early repeats spawned nothing, and no clip has
    // finished yet.
    EXPECT_EQ(SoundPool().SpawnedCount(), 4u);
    ASSERT_EQ(pitches.size(), 4u);
    EXPECT_FLOAT_EQ(pitches[0], 1.0f);
    EXPECT_FLOAT_EQ(pitches[1], 1.1f);
    EXPECT_FLOAT_EQ(pitches[2], 1.2f);
    // AllNum is 3, so the steps run 0, 1, 2 and wrap: 1.0, 1.1, 1.2, then 1.0 again.
    EXPECT_FLOAT_EQ(pitches[3], 1.0f);
    RunSeconds(1.0); // 1.2 s since the last play: longer than ResetTime
    control->ShowChangeSFX(change.Key);
    // Without the pause this play would be step 1 at pitch 1.1, so 1.0 can only come from the
    // reset.
    EXPECT_FLOAT_EQ(LastOnce()->Pitch(), 1.0f) << "a pause longer than ResetTime starts over";
}

TEST_F(AudioTest, MusicFollowsTheMusicSwitch) {
    control->ShowMusic("主界面循环");
    ASSERT_TRUE(control->Music()->Clip());
    EXPECT_TRUE(control->Music()->IsPlaying());
    EXPECT_EQ(control->CurrentMusic, "主界面循环");
    DataContral::playerData()->MusicScale = 0;
    control->RefreshMusicScale();
    EXPECT_FLOAT_EQ(control->Music()->Volume(), 0.0f);
}

TEST_F(AudioTest, PooledEffectReturnsAfterItsTimeAndRefreshRestartsTheCount) {
    engine::GameObject* effect = Pool_Effect::GetResources("Wrong_01", 1.0f);
    ASSERT_TRUE(effect);
    SpawnPool& pool = *Pool_Effect::pool.Get();
    // Checks at 1.95 s and 2.05 s bracket the 2 s lifetime; the 1.0f passed to GetResources does
    // not shorten it.
    RunSeconds(1.95);
    EXPECT_TRUE(pool.IsSpawned(effect));
    RunSeconds(0.1);
    EXPECT_FALSE(pool.IsSpawned(effect)) << "back after the default 2 s";

    effect = Pool_Effect::GetResources("Wrong_01", 1.0f);
    RunSeconds(1.5);
    effect->GetComponent<ParticleDestroySelf>()->RefreshTime(1.0f);
    RunSeconds(0.6);
    // 2.1 s after spawning, past the original 2 s, but only 0.6 s after the refresh. The next
    // check, at 1.1 s, is past the new 1 s.
    EXPECT_TRUE(pool.IsSpawned(effect)) << "counted again from the refresh";
    RunSeconds(0.5);
    EXPECT_FALSE(pool.IsSpawned(effect));
}

TEST_F(AudioTest, TentaclesAreReusedInTheOrderTheyWereRemoved) {
    engine::GameObject* a = Pool_OBJ::GetTentacle();
    engine::GameObject* b = Pool_OBJ::GetTentacle();
    ASSERT_TRUE(a && b);
    // Both are in use at once, so they must be separate objects.
    EXPECT_NE(a, b);
    Pool_OBJ::RemoveTentacle(a);
    Pool_OBJ::RemoveTentacle(b);
    // A removed tentacle is parked far up the y axis.
    EXPECT_FLOAT_EQ(a->GetTransform().LocalPosition().y, 10000.0f);
    // First in, first out: a last-in, first-out store would hand back b here.
    EXPECT_EQ(Pool_OBJ::GetTentacle(), a);
    EXPECT_EQ(Pool_OBJ::GetTentacle(), b);
}

TEST_F(AudioTest, DestroyedPoolHandsOutNothing) {
    // Destroyed immediately because the checks below follow without a frame being run.
    engine::DestroyImmediate(Pool_Effect::Tra.Get());
    EXPECT_TRUE(Pool_Effect::IsDestroy);
    EXPECT_EQ(Pool_Effect::GetResources("Wrong_01", 1.0f), nullptr);
}

} // namespace
} // namespace seatwise::boot
