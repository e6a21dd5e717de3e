#include "data/pomu_data.h"
#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "media/photo_album.h"
#include "shell/main.h"
#include "shell/viewer/viewer.h"

namespace Kavo::Pomu::App::Viewer {

using namespace Engine;
using Kavo::Common::Components::ScreenRecorder;

void Viewer::drawOverlay() {
    constexpr float kStrip = 100, kLine = 40;
    constexpr Color kRed = Color::hex(0xE02840), kGreen = Color::hex(0x168A52);
    const Vec2 screen(Screen::size().width, Screen::size().height);
    const auto status = [&](std::string text, Color color) {
        Ui::Immediate::label({0, screen.y - kLine, screen.x, kStrip}, std::move(text),
                             {.fontSize = 20, .color = color, .align = Ui::kTop});
    };

    if (recorder->capturing)
        status(fmt::format("# REC 00:00:{:02}", static_cast<int>(second)), kRed);
    else if (recorder->recording)
        status(fmt::format("# ENC {:02}/{:02}", progress, total), kGreen);
    else if (Ui::Immediate::button({0, screen.y - kStrip, screen.x, kStrip}, recordButtonName,
                                   recordButtonStyle))
        start(record());
}

Routine Viewer::record() {
    second = 0;
    progress = total = 0;
    const Reply<ScreenRecorder::Textures, Bytes> result;
    const auto stopFeed = [this](bool) {
        if (_feed)
            _feed->stop();
    };
    const auto noteProgress = [this](int encoded, int expected) {
        progress = encoded;
        total = expected;
    };
    co_await recorder->Record({}, {this, stopFeed}, {this, noteProgress}, result);
    recorder->Clean();
    if (_feed)
        _feed->play();
    if (!result)
        co_return;

    while (!PhotoAlbum::stored([&] { PhotoAlbum::SaveImage(std::get<Bytes>(result.values()), "", ""); })) {
        const Reply<> retry;
        co_await Main::ErrorPopup(PhotoAlbum::kNotSaved, retry, {});
        if (!retry)
            co_return;
    }
    _pnlToast->Show(PomuData::messageText(PhotoAlbum::kSavedToGallery));
}

} // namespace Kavo::Pomu::App::Viewer
