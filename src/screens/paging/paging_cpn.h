#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Kavo::Pomu::App::Home::Cpnt {

/// The page indicator of a paged list: "01/03", and an arrow towards each side that has more.
class PagingCpn : public Engine::Component {
public:
    /// `page` counts from 0; `max_page` is the number of pages.
    void Set(int page, int max_page);

    Engine::Handle<Engine::Ui::Text> _txtPage;
    Engine::Handle<Engine::Ui::Image> _imgArrowLeft;
    Engine::Handle<Engine::Ui::Image> _imgArrowRight;
};

} // namespace Kavo::Pomu::App::Home::Cpnt
