/*
 * Spawns, moves and draws short-lived copies of one picture. A timer with interval 0 drives it:
 * each frame adds to a debt of particles, emit() pays off the whole ones with randomly varied
 * values, and then the living ones move, age and are dropped. Positions are relative to the node,
 * so moving the node carries its particles along. Drawing only reads the state that the last
 * advance() left.
 */
#include "engine/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"

namespace engine {
namespace {

// random_signed() lies in [-1, 1), so a value of 10 with variance 2 gives about 8 to 12.
float pick(ParticleSpec::Spread spread) {
    return spread.value + spread.variance * random_signed();
}

ParticleSpec::Rgba pick(ParticleSpec::Rgba color, const ParticleSpec::Rgba& variance) {
    for (std::size_t i = 0; i < color.size(); ++i) color[i] = std::clamp(pick({color[i], variance[i]}), 0.f, 1.f);
    return color;
}

}  // namespace

Particles::Particles(std::string_view path, const ParticleSpec& spec) : frame_(pictures().picture(path)), spec_(spec) {
    // Fills up to the total at a steady pace: a total of 100 and a life of 2 s give 50 a second,
    // about as many as die.
    if (spec_.rate <= 0 && spec_.life.value > 0) spec_.rate = spec_.total / spec_.life.value;
    every(0, &Particles::advance);
}

void Particles::emit() {
    Particle particle{};
    particle.position = {pick({0, spec_.position_variance.x}), pick({0, spec_.position_variance.y})};
    // The spec's angle counts anticlockwise and the transform clockwise, hence the minus.
    const Transform heading = Transform::clockwise(-pick(spec_.angle));
    particle.velocity = heading.apply({pick(spec_.speed), 0});
    particle.radial = pick(spec_.radial_acceleration);
    particle.tangential = pick(spec_.tangential_acceleration);
    particle.life = pick(spec_.life);
    particle.start_size = std::max(pick(spec_.start_size), 0.f);
    // The sentinel is tested on the value alone, so the variance of end_size then has no effect
    // and the particle keeps the start size it drew.
    particle.end_size =
        spec_.end_size.value == ParticleSpec::kAsAtStart ? particle.start_size : std::max(pick(spec_.end_size), 0.f);
    particle.start_spin = pick(spec_.start_spin);
    particle.end_spin = pick(spec_.end_spin);
    particle.start_color = pick(spec_.start_color, spec_.start_color_variance);
    particle.end_color = pick(spec_.end_color, spec_.end_color_variance);
    particles_.push_back(particle);
}

void Particles::advance(float dt) {
    elapsed_ += dt;
    const bool emitting = spec_.duration == ParticleSpec::kForever || elapsed_ <= spec_.duration;
    // The fraction carries over: a debt of 1.6 emits one and leaves 0.6 for the next frame. A full
    // emitter runs up no further debt, so a long full stretch is not followed by a burst to make
    // up for it.
    if (emitting && count() < spec_.total) owed_ += spec_.rate * dt;
    for (; owed_ >= 1 && count() < spec_.total; --owed_) emit();

    for (Particle& particle : particles_) {
        const float distance = particle.position.length();
        // At the exact centre there is no outward direction; the zero vector avoids a division by
        // zero and leaves gravity alone to pull.
        const Vec2 outward = distance > 0 ? particle.position * (1 / distance) : Vec2{};
        const Vec2 pull = spec_.gravity + outward * particle.radial + Vec2{-outward.y, outward.x} * particle.tangential;
        particle.velocity = particle.velocity + pull * dt;
        particle.position = particle.position + particle.velocity * dt;
        particle.age += dt;
    }
    // This also drops a particle whose life was drawn as zero or less, before draw() divides by
    // it. For the survivors age / life stays below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting && particles_.empty()) remove();
}

void Particles::draw(Graphics& graphics, const Transform& to_stage) {
    if (!frame_) return;
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const float size = std::lerp(particle.start_size, particle.end_size, t);
        const auto channel = [&](int i) {
            return static_cast<std::uint8_t>(255 * std::lerp(particle.start_color[i], particle.end_color[i], t));
        };
        // Read from right to left: centre the picture on the origin, scale, spin, move. Each side
        // is scaled by its own length, so a 32 by 16 picture at size 10 becomes a 10 by 10 square.
        graphics.draw(*frame_.texture, frame_.rect,
                      to_stage * Transform::shift(particle.position) *
                          Transform::clockwise(std::lerp(particle.start_spin, particle.end_spin, t)) *
                          Transform::scaling(size / frame_.size.width, size / frame_.size.height) *
                          Transform::shift(-frame_.size.at(0.5f, 0.5f)),
                      {channel(0), channel(1), channel(2), channel(3)}, spec_.blend);
    }
}

}  // namespace engine
