/*
 * Simulates short-lived particles and turns them into one mesh for each call of shape().
 * onAnimate() moves and ages the living, removes the expired and then emits new ones, which
 * therefore first move in the next step. Particles are kept in the object's space; shape() takes
 * them to the world and turns them to the camera.
 */
#include "engine/render/particle_emitter.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

float drawFrom(Vec2 range) {
    return Random::scatter(range.x, range.y);
}

// The remainder keeps the index in range should the draw equal the list's size: of 3 colours, 3
// becomes 0. An empty list gives the default colour before any remainder is taken.
Color anyOf(const std::vector<Color>& colors) {
    const auto index = static_cast<std::size_t>(Random::scatter(0, static_cast<float>(colors.size())));
    return colors.empty() ? Color{} : colors[index % colors.size()];
}

/// Evenly spread within so many degrees of +y.
Vec3 directionWithin(float degrees) {
    // Equal steps of height cut equal areas from a sphere, so drawing the height evenly spreads
    // the directions evenly. At 180 degrees it runs from -1 to 1, the whole sphere.
    const float up = Random::scatter(std::cos(glm::radians(degrees)), 1.f);
    const float around = glm::radians(Random::scatter(0.f, 360.f));
    // Rounding could push the difference just below 0, which has no real root.
    const float out = std::sqrt(std::max(1 - up * up, 0.f));
    return {out * std::cos(around), up, out * std::sin(around)};
}

Pixel tinted(Pixel pixel, Color color) {
    const Vec4 mixed = Vec4(pixel.r, pixel.g, pixel.b, pixel.a) * glm::clamp(color.vec(), 0.f, 1.f);
    const glm::u8vec4 bytes(mixed + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

} // namespace

// Grows over the first 15% of its life and shrinks over the last 35%; at half its life it has its
// full size. emit() keeps life above 0 for the division.
float ParticleEmitter::Particle::shownSize() const {
    const float progress = age / life;
    return size * glm::smoothstep(0.f, 0.15f, progress) * (1 - glm::smoothstep(0.65f, 1.f, progress));
}

ParticleEmitter::ParticleEmitter() {
    material().shading = Shading::Blob;
}

// Leaves living particles alone; the burst waits for the next onAnimate().
void ParticleEmitter::play() {
    _emitting = _burstDue = true;
    _elapsed = _owed = 0;
}

void ParticleEmitter::onEnable() {
    Drawable::onEnable();
    _particles.clear();
    play();
}

void ParticleEmitter::onAnimate() {
    const float seconds = Time::delta();
    for (Particle& particle : _particles) {
        particle.velocity.y -= settings.gravity * seconds;
        // Clamped so that strong drag stops a particle instead of reversing it: drag 30 over 0.1 s
        // would give a factor of -2.
        particle.velocity *= clamp01(1 - settings.drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (std::exchange(_burstDue, false))
        emit(static_cast<float>(settings.burst));
    if (!_emitting)
        return;
    // Carries fractions over: a rate of 30 at 0.05 s owes 1.5, so one is made now and two in the
    // next step. Whole particles refused for lack of room are not owed later.
    _owed += settings.rate * seconds;
    emit(std::floor(_owed));
    _owed -= std::floor(_owed);
    _elapsed += seconds;
    _emitting = settings.duration <= 0 || _elapsed < settings.duration;
}

void ParticleEmitter::emit(float count) {
    const auto& colors = settings.colors;
    for (; count >= 1 && _particles.size() < kMaxParticles; --count) {
        // The cube root fills the ball evenly; without it the particles would crowd at the centre.
        _particles.push_back(
            {.position = directionWithin(180) * settings.radius * std::cbrt(drawFrom({0, 1})),
             .velocity = directionWithin(settings.spread) * drawFrom(settings.speed),
             .color = anyOf(colors),
             .size = drawFrom(settings.size),
             .angle = 0,
             .spin = drawFrom(settings.spin),
             .age = 0,
             .life = std::max(drawFrom(settings.life), 1e-3f)});
    }
}

Drawable::Shape ParticleEmitter::shape(const Quat& cameraRotation) const {
    if (_particles.empty() || !mesh)
        return {};
    const float scale = glm::length(Vec3(transform().matrix()[1]));
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Particle& particle : _particles) {
        // Must precede adding this particle's vertices, as their count so far is the offset: with
        // a quad, the second particle's indices start at 4.
        for (const std::uint32_t index : mesh->indices())
            indices.push_back(vertices.size() + index);
        const Vec3 center = transform().toWorld(particle.position);
        const glm::mat3 turn = glm::mat3_cast(cameraRotation * rotationAbout({0, 0, 1}, particle.angle));
        const float size = particle.shownSize() * scale;
        for (const Vertex& v : mesh->vertices())
            vertices.push_back({center + turn * v.position * size, turn * v.normal, v.uv,
                                tinted(v.color, particle.color), v.unlit});
    }
    return {std::make_shared<Mesh>(std::move(vertices), std::move(indices))};
}

} // namespace Engine
