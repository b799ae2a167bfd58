#pragma once
// A small particle effect for the game's bursts ("Wrong_01", "Correct_01",
// "Correct_02", fireworks): sprites emitted from the object's position with a
// random speed in a cone, pulled by gravity, growing or shrinking, fading out
// over their lifetime. Emission is by timed bursts and/or a steady rate over
// the duration; looping restarts the duration. Particles live in world space,
// so moving the emitter leaves the emitted ones where they are. With a
// CanvasParticles on the same object the effect is drawn on its canvas
// instead, and its units are canvas units.
#include "engine/core/Affine.h"
#include "engine/core/Vec2.h"
#include "engine/platform/Random.h"
#include "engine/render/Color.h"
#include "engine/render/WorldDrawable.h"

#include <string>
#include <vector>

namespace engine {

struct ParticleBurst {
    float time = 0; // seconds after Play
    int count = 10;
};

struct ParticleSettings {
    std::string sprite; // empty: a plain colour square
    Color startColor = Color::White();
    Color endColor = Color(1, 1, 1, 0);
    float startSize = 0.3f; // world units
    float endSize = 0.1f;
    float lifetimeMin = 0.6f, lifetimeMax = 1.0f;
    float speedMin = 2.0f, speedMax = 4.0f; // world units per second
    float direction = 90.0f;                // degrees, counter-clockwise from +x
    float spread = 360.0f;                  // full cone width in degrees
    Vec2 gravity{0, -6.0f};
    float spinMin = 0, spinMax = 0; // degrees per second
    std::vector<ParticleBurst> bursts{ParticleBurst{}};
    float rate = 0; // particles per second over the duration
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    int maxParticles = 500;
    bool unscaledTime = false;
};

class ParticleSystem : public WorldDrawable {
public:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, lifetime = 1, rotation = 0, spin = 0;
    };

    explicit ParticleSystem(ParticleSettings settings = {});
    std::shared_ptr<Component> Clone() const override { return std::make_shared<ParticleSystem>(*this); }

    const ParticleSettings& Settings() const { return settings_; }
    ParticleSettings& MutableSettings() { return settings_; }
    void SetSeed(std::uint64_t seed) { random_.Seed(seed); }

    // Starts (again) from time 0, with the particle systems on the objects below it (one effect made
    // of several emitters); particles already out keep flying.
    void Play();
    // Stops emitting, with the systems below it; live particles finish their lives.
    void Stop();
    void Clear() { particles_.clear(); }
    // Emits `count` particles now (capped at maxParticles alive).
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }

    // Advances the effect by `dt` seconds (Update calls it with the frame time).
    void Simulate(float dt);

    void DrawWorld(Painter& painter, const Camera& camera) const override;
    // Draws the live particles as one mesh; `space` maps the particles' space into the painter's,
    // `tint` multiplies their colours.
    void DrawParticles(Painter& painter, const Affine& space, Color tint = Color::White()) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void StartOwn();
    template <typename F> void ForSystemsBelow(F&& f);

    ParticleSettings settings_;
    Random random_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool started_ = false;
    float time_ = 0;
    float rateCarry_ = 0;
    std::size_t nextBurst_ = 0;
};

} // namespace engine
