#pragma once

#include "device/video/video_reader.h"
#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/ui/element.h"

#include <optional>

namespace Device {

/// One showing of a movie, from its creation on: the picture covers the box, cut where the shapes differ.
/// Pictures are decoded only when they are drawn.
class MovieScreen : public Engine::Ui::Element {
public:
    /// The packaged file of a movie named without extension. Throws std::runtime_error when there is none.
    static std::string fileOf(const std::string& movie);

    /// Throws std::runtime_error when the movie cannot be played.
    explicit MovieScreen(const std::string& movie);

    /// The seconds played; the time in the background does not count.
    double position() const;
    double duration() const { return _reader.duration(); }
    bool hasEnded() const { return position() >= duration(); }
    void playFrom(double seconds);

    void draw(Engine::Ui::Brush& brush) override;
    void onCreate() override;
    void onPause(bool paused) override;

private:
    VideoReader _reader;
    Engine::AudioClipPtr _soundtrack;
    Engine::Handle<Engine::AudioSource> _speaker;
    Engine::Texture _texture{{}};
    double _startedAt = 0;
    std::optional<double> _pausedAt;
};

} // namespace Device
