/*
 * Serves labels and buttons from two pools of scene objects that live on canvases of their own
 * under the lasting world. An item is known by its place in the order of calls: each request takes
 * the next child and sets its area, picture and text anew. endFrame() has to run after the frame's
 * requests, to hide what is left over and start counting again.
 */
#include "engine/ui/immediate.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Engine::Ui::Immediate {
namespace {

/// Ordinary elements that are handed out again in each frame, in the order they are asked for. So they are
/// drawn, hit and inspected like any others.
class Pool : public Component {
public:
    SceneObject& take(const Rect& area, std::string text, const LabelStyle& style) {
        if (_taken == object().children().size()) {
            SceneObject& made = object().createChild("Immediate");
            made.add<Image>().blocksPointer = false;
            made.add<Text>();
        }
        SceneObject& item = *object().children()[_taken++];
        const float scale = Canvas::scale();
        item.setActive(true);
        // At a scale of 2, an area of 200 by 80 at (40, 60) becomes 100 by 40 at (20, -30): areas
        // count downwards, boxes upwards.
        Box::of(item).place(kTopLeft, area.size() / scale, Vec2(area.x, -area.y) / scale);

        auto& image = item.require<Image>();
        image.sprite = style.panel;
        image.mode = Image::Mode::Sliced;
        if (style.panel)
            image.sliceScale = area.height / scale / style.panel->size().y;
        image.color = style.background;
        auto& label = item.require<Text>();
        label.setText(std::move(text));
        label.style = {
            .size = style.fontSize / scale, .align = style.align, .wraps = false, .ellipsis = false};
        label.color = style.color;
        return item;
    }

    void endFrame() {
        for (size_t i = std::exchange(_taken, 0); i < object().children().size(); ++i)
            object().children()[i]->setActive(false);
        // A click that no call has asked about by now is forgotten.
        clicked = nullptr;
    }

    Handle<SceneObject> clicked;

private:
    size_t _taken = 0;
};

// Kept apart so that the number of labels does not move the buttons' places, and no label gets an
// item with a Button.
Handle<Pool> labels;
Handle<Pool> buttons;

Pool& open(Handle<Pool>& pool) {
    if (!pool) {
        SceneObject& root = World::lasting().createChild("Immediate");
        root.add<Canvas>().order = std::numeric_limits<int>::max();
        pool = root.add<Pool>();
    }
    return *pool;
}

} // namespace

void label(const Rect& area, std::string text, const LabelStyle& style) {
    open(labels).take(area, std::move(text), style);
}

bool button(const Rect& area, std::string text, const LabelStyle& style) {
    SceneObject& item = open(buttons).take(area, std::move(text), style);
    if (!item.get<Button>())
        item.add<Button>().onClick.connect(item, [&item] { buttons->clicked = item; });
    // take() has set the plain colour again, so the darkening does not add up over frames.
    if (item.require<Button>().isPressed())
        item.require<Image>().color = style.background * Color{0.8F, 0.8F, 0.8F, 1};
    return buttons->clicked.get() == &item;
}

void endFrame() {
    for (Pool* pool : {labels.get(), buttons.get()})
        if (pool)
            pool->endFrame();
}

} // namespace Engine::Ui::Immediate
