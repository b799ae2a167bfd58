/*
 * Emits, ages and draws a set of particles, all driven by one clock. Play resets the clock and the
 * emission state through StartOwn; Update then hands the frame time to Simulate, which moves the
 * live particles, drops the expired ones and emits new ones through Emit. Drawing only reads the
 * particle list and turns it into a single mesh, whether the call comes from DrawWorld or from a
 * canvas graphic.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/effects/CanvasParticles.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)) {
    // Simulate walks the bursts with one index and stops at the first that is not due yet, so they
    // must be in time order.
    std::sort(settings_.bursts.begin(), settings_.bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSystem::OnEnable() {
    WorldDrawable::OnEnable();
    // started_ stays set after the first start, so disabling and enabling the component again does
    // not restart the effect.
    if (settings_.playOnAwake && !started_) Play();
}

// Visits the systems under the children but not this one; callers handle their own state first.
template <typename F> void ParticleSystem::ForSystemsBelow(F&& f) {
    GameObject* self = GetGameObject();
    if (!self) return;
    for (std::size_t i = 0; i < self->ChildCount(); ++i) {
        for (ParticleSystem* p : self->GetChild(i)->GetComponentsInChildren<ParticleSystem>(true))
            f(*p);
    }
}

void ParticleSystem::Play() {
    StartOwn();
    ForSystemsBelow([](ParticleSystem& p) { p.StartOwn(); });
}

// This system alone, from time 0.
void ParticleSystem::StartOwn() {
    started_ = true;
    playing_ = true;
    time_ = 0;
    rateCarry_ = 0;
    nextBurst_ = 0;
    Simulate(0); // bursts at time 0 come out at once
}

void ParticleSystem::Stop() {
    playing_ = false;
    ForSystemsBelow([](ParticleSystem& p) { p.playing_ = false; });
}

void ParticleSystem::Emit(int count) {
    const Vec2 origin = GetTransform() ? GetTransform()->Position().XY() : Vec2{};
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings_.maxParticles; ++i) {
        Particle p;
        // The offset is at most half the spread to either side: direction 90 with spread 60 gives
        // angles from 60 to 120 degrees.
        const float angle = (settings_.direction + random_.Range(-0.5f, 0.5f) * settings_.spread) *
                            std::numbers::pi_v<float> / 180.0f;
        const float speed = random_.Range(settings_.speedMin, settings_.speedMax);
        p.position = origin;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The floor keeps lifetime above zero, since DrawParticles divides the age by it.
        p.lifetime = std::max(0.01f, random_.Range(settings_.lifetimeMin, settings_.lifetimeMax));
        p.spin = random_.Range(settings_.spinMin, settings_.spinMax);
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    const Time& time = GetTime();
    Simulate(static_cast<float>(settings_.unscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime()));
}

void ParticleSystem::Simulate(float dt) {
    // The negated comparison also catches NaN, which would otherwise stick in the positions and
    // ages. A refused step counts as zero time.
    if (!(dt >= 0.0f) || !std::isfinite(dt)) dt = 0;
    for (Particle& p : particles_) {
        // Velocity changes first and the move uses the new value: 3 up with gravity -6 and dt 0.1
        // becomes 2.4, a rise of 0.24.
        p.velocity += settings_.gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        p.age += dt;
    }
    // Expired particles go before new ones are emitted, which frees their places under
    // maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    time_ += dt;
    while (nextBurst_ < settings_.bursts.size() && settings_.bursts[nextBurst_].time <= time_) {
        Emit(settings_.bursts[nextBurst_++].count);
    }
    if (settings_.rate > 0) {
        // The fraction is carried over so that slow rates still emit: 20 per second at dt 0.016
        // adds 0.32 a frame, so the fourth frame reaches 1.28, emits one and keeps 0.28.
        rateCarry_ += settings_.rate * dt;
        const int n = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(n);
        Emit(n);
    }
    if (time_ >= settings_.duration) {
        if (settings_.loop && settings_.duration > 0) {
            // Keeps the overshoot so that loops do not drift: 1.02 with duration 1 restarts at
            // 0.02. The check above keeps a zero duration out of fmod.
            time_ = std::fmod(time_, settings_.duration);
            nextBurst_ = 0;
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::DrawWorld(Painter& painter, const Camera& /*camera*/) const {
    if (GetComponent<CanvasParticles>()) return; // drawn by its canvas instead
    DrawParticles(painter, Affine{});
}

void ParticleSystem::DrawParticles(Painter& painter, const Affine& space, Color tint) const {
    if (particles_.empty() || tint.a <= 0) return;
    SDL_Texture* texture = nullptr;
    const float ppu = painter.PixelsPerUnit(space).y;
    if (!settings_.sprite.empty()) {
        const float largest = std::max(settings_.startSize, settings_.endSize) * ppu;
        texture = painter.GetRenderer().Sprites().Get(settings_.sprite, {largest, largest});
        // A named sprite without a texture draws nothing; a null texture further down means plain
        // squares.
        if (!texture) return;
    }
    // One mesh for the whole effect.
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    vertices.reserve(particles_.size() * 4);
    indices.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const Color c = Mix(settings_.startColor, settings_.endColor, t) * tint;
        if (c.a <= 0) continue;
        const float half = 0.5f * (settings_.startSize + (settings_.endSize - settings_.startSize) * t);
        const float r = p.rotation * std::numbers::pi_v<float> / 180.0f;
        const Vec2 ax{std::cos(r) * half, std::sin(r) * half};
        // ax turned by 90 degrees, so the two half-axes span a rotated square.
        const Vec2 ay{-ax.y, ax.x};
        const int base = static_cast<int>(vertices.size());
        vertices.push_back({p.position - ax - ay, {0, 1}, c});
        vertices.push_back({p.position - ax + ay, {0, 0}, c});
        vertices.push_back({p.position + ax + ay, {1, 0}, c});
        vertices.push_back({p.position + ax - ay, {1, 1}, c});
        // Two triangles share the diagonal from base to base + 2; with base 4 they are 4, 5, 6 and
        // 4, 6, 7.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (!indices.empty()) painter.DrawMesh(space, vertices, indices, texture);
}

} // namespace engine
