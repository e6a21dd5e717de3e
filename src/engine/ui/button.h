#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace Engine::Ui {

class Button : public Control, public ClickListener {
public:
    /// The picture that is swapped to make a switch of it: `face`, or else the image on its own object.
    Handle<Image> image() const;

    void onPointerClick(const PointerEvent& event) override;

    Signal<> onClick;
    Handle<Image> face;
};

} // namespace Engine::Ui
