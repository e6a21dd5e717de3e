/*
 * Shows a movie by the real clock: the position is the clock less a start time, or a frozen value
 * while paused. Drawing moves the reader to that position, while the sound runs by itself from
 * where `playFrom` set it. `onCreate` must come before `playFrom`, as it makes the speaker.
 */
#include "device/video/movie_screen.h"

#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/ui/brush.h"

namespace Device {

using namespace Engine;

std::string MovieScreen::fileOf(const std::string& movie) {
    const auto file = Resources::locate(movie + ".mp4");
    if (!file)
        throw std::runtime_error("There is no movie " + movie);
    return *file;
}

MovieScreen::MovieScreen(const std::string& movie)
    : _reader(fileOf(movie)), _soundtrack(readSoundtrack(fileOf(movie))) {}

void MovieScreen::onCreate() {
    _speaker = object().add<AudioSource>();
    _speaker->setClip(_soundtrack);
    playFrom(0);
}

double MovieScreen::position() const {
    return _pausedAt.value_or(Time::real() - _startedAt);
}

void MovieScreen::playFrom(double seconds) {
    _startedAt = Time::real() - seconds;
    _pausedAt.reset();
    _speaker->stop();
    // Where the sound is shorter than the pictures, the speaker stays silent past its end.
    if (_soundtrack && seconds * _soundtrack->rate() < _soundtrack->samples()) {
        _speaker->setTimeSamples(static_cast<int>(seconds * _soundtrack->rate()));
        _speaker->play();
    }
}

void MovieScreen::onPause(bool paused) {
    if (paused) {
        _pausedAt = position();
        _speaker->stop();
    } else {
        playFrom(position());
    }
}

void MovieScreen::draw(Ui::Brush& brush) {
    if (_reader.moveTo(std::min(position(), duration())) || _texture.width() == 0)
        _texture.update(_reader.picture(_reader.width(), _reader.height()));

    const Rect& area = brush.placement().rect;
    const Vec2 stretch = area.size() / Vec2(_texture.width(), _texture.height());
    // The larger ratio becomes 1 and the other is cut evenly: a 1600x900 picture in an 800x900 box
    // gives (0.5, 1), so x runs from 0.25 to 0.75.
    const Vec2 shown = stretch / std::max(stretch.x, stretch.y);
    brush.draw(area, Color{}, &_texture, Rect::between((1.F - shown) / 2.F, (1.F + shown) / 2.F));
}

} // namespace Device
