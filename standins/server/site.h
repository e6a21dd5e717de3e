#pragma once

#include "standins/server/http.h"
#include "standins/server/master.h"

namespace Standins {

/// Answers a GET: asset bundles, pictures and web pages, from the built files. Safe from many threads.
///
/// A page is a fragment of HTML. `{{name}}` in it stands for the fragment `name.html` beside it, for a number
/// of `server.json` by its path (`{{/lottery/price}}`), or, as `{{goods}}`, for one `goods_row.html` per
/// goods.
Response serveSite(const std::filesystem::path& builtFiles, const Master& master, std::string_view path);

} // namespace Standins
