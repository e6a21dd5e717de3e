/*
 * Turns a page counted from 0 into the player's view: 2 of 3 reads "03/03", left arrow only.
 */
#include "screens/paging/paging_cpn.h"

#include "engine/core/text.h"

namespace Kavo::Pomu::App::Home::Cpnt {

void PagingCpn::Set(int page, int max_page) {
    _txtPage->setText(fmt::format("{:02}/{:02}", page + 1, max_page));
    _imgArrowLeft->object().setActive(page > 0);
    _imgArrowRight->object().setActive(page < max_page - 1);
}

} // namespace Kavo::Pomu::App::Home::Cpnt
