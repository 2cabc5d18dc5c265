// An emitter of particles that fly under gravity.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/Graphics.h"
#include "engine/Node.h"
#include "engine/Pictures.h"

namespace engine {

struct ParticleSpec {
    /// Each particle draws its own value from value ± variance.
    struct Spread {
        float value = 0;
        float variance = 0;
    };
    /// Red, green, blue and alpha from 0 to 1.
    using Rgba = std::array<float, 4>;
    static constexpr float kForever = -1;
    static constexpr float kAsAtStart = -1;

    int total = 100;
    float duration = kForever;
    /// Particles a second; 0 means total / life.
    float rate = 0;
    Spread life{1, 0};
    Vec2 position_variance;
    /// Degrees anticlockwise from the x axis.
    Spread angle{90, 0};
    Spread speed;
    Vec2 gravity;
    Spread radial_acceleration;
    Spread tangential_acceleration;
    Spread start_size{10, 0};
    Spread end_size{kAsAtStart, 0};
    Spread start_spin;
    Spread end_spin;
    Rgba start_color{1, 1, 1, 1};
    Rgba start_color_variance{};
    Rgba end_color{1, 1, 1, 1};
    Rgba end_color_variance{};
    Blend blend = Blend::Normal;
};

/// Removes itself once it has stopped emitting and its last particle is gone.
class Particles : public Node {
public:
    static Ref<Particles> create(std::string_view path, const ParticleSpec& spec) {
        return make<Particles>(path, spec);
    }
    Particles(std::string_view path, const ParticleSpec& spec);
    int count() const { return static_cast<int>(particles_.size()); }

protected:
    void draw(Graphics& graphics, const Transform& to_stage) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float radial, tangential;
        float age, life;
        float start_size, end_size, start_spin, end_spin;
        ParticleSpec::Rgba start_color, end_color;
    };
    void emit();
    void advance(float dt);

    Frame frame_;
    ParticleSpec spec_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0;
};

}  // namespace engine
