#pragma once

#include "scenes/home/home_stage.h"
#include "screens/book/chara_book_ctrl.h"

// The parts of `buildBook`.

namespace Scenes {

using Kavo::Pomu::App::Home::Ctrl::CharaBookCtrl;

/// The desk with the 3D book, over the pages of the profiles.
void buildProfile(const HomeStage& stage, CharaBookCtrl& book);
/// One of those pages: its three tabs, on `card`.
void buildProfilePage(Node card, CharaBookCtrl& book);
void buildPhotoDetail(const HomeStage& stage, CharaBookCtrl& book);

} // namespace Scenes
