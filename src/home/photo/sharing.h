#pragma once

#include "common/ui/covers.h"
#include "common/ui/toast.h"
#include "engine/core/files.h"

/// The ways out of the game for a photo, new or from an album. Each routine tells the player of a failure.
namespace Kavo::Pomu::App::Sharing {

/// Hides the timeline buttons unless the player is signed in to the platform.
void offerTimeline(const std::vector<Engine::Handle<Engine::SceneObject>>& buttons);

/// Ends when the toast that says so has gone.
Engine::Routine saveToGallery(Engine::Bytes photo, Engine::Handle<Kavo::Common::UI::UiToastCpn> toast);
/// Hands a file in the data folder to the share sheet.
Engine::Routine share(Engine::Path file);
/// Uploads and posts behind the cover, then tells of a reward that this post has earned.
Engine::Routine postToTimeline(std::string fileName, Engine::Bytes photo,
                               Engine::Handle<Kavo::Common::UI::UiWaitingCpn> cover);
/// After a notice, puts the photo into the gallery and opens the social network's post page.
Engine::Routine postToNetwork(Engine::Bytes photo);

} // namespace Kavo::Pomu::App::Sharing
