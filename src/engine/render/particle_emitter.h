#pragma once

#include "engine/render/drawable.h"

namespace Engine {

/// docs/model-format.md explains the settings. A Vec2 is a range to draw from.
struct ParticleSettings {
    int burst = 0;
    float rate = 0;
    float duration = 0;
    Vec2 life{1, 1};
    Vec2 speed{1, 1};
    Vec2 size{1, 1};
    Vec2 spin{0, 0};
    float spread = 30;
    float radius = 0;
    float gravity = 0;
    float drag = 0;
    std::vector<Color> colors;
};

/// Sprays particles, afresh whenever it is enabled. They live in its object's space and move with it.
/// On a canvas, a graphic can draw particles() itself.
class ParticleEmitter : public Drawable {
public:
    static constexpr std::size_t kMaxParticles = 256;

    struct Particle {
        /// Its size right now: it pops in and shrinks away.
        float shownSize() const;

        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        /// Degrees, and degrees a second.
        float angle;
        float spin;
        float age;
        float life;
    };

    /// Starts with a soft dot for a shape.
    ParticleEmitter();

    void play();
    /// No more are made; those in the air live on.
    void stop() { _emitting = false; }
    bool isEmitting() const { return _emitting; }
    const std::vector<Particle>& particles() const { return _particles; }

    Shape shape(const Quat& cameraRotation) const override;

    ParticleSettings settings;
    /// The shape of one particle.
    MeshPtr mesh = Mesh::quad();

protected:
    void onEnable() override;
    void onAnimate() override;

private:
    void emit(float count);

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _burstDue = false;
    float _elapsed = 0;
    float _owed = 0;
};

} // namespace Engine
