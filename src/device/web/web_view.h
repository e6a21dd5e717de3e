#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

#include <string>

namespace Device {

class WebPanel;

/// An embedded web view. The page floats above the scenes' UI inside its margins, whether or not the view's
/// own object is active, and goes when the component is destroyed. It starts hidden. One CSS pixel is one
/// design unit. Pages run no scripts and reach no local files.
class WebView : public Engine::Component {
public:
    /// Of the overlay canvas that shows the page. The shell's popups and covers need a higher one.
    static constexpr int kSortOrder = 500;

    struct Options {
        bool transparent = false; ///< Otherwise white lies behind the page.
        std::string userAgent;
        Engine::Callback<void(std::string)> onMessage; ///< For a page's scripts, so never called here.
        /// With the reason, which never holds the address, whatever kept the page from being shown: then the
        /// view shows a short notice in its place, or nothing if the page failed after it was shown.
        Engine::Callback<void(std::string)> onError;
        /// With the address, once the page and its pictures have arrived. Not called after an error.
        Engine::Callback<void(std::string)> onLoaded;
    };

    /// May be called again; the new options replace the old.
    void init(Options options);
    /// Device pixels left free on each side.
    void setMargins(int left, int top, int right, int bottom);
    void setVisible(bool visible);
    bool isVisible() const;

    /// An http(s) or `data:` address. A load under way is dropped. The callbacks come in a later frame.
    void loadUrl(const std::string& url);
    void loadHtml(const std::string& html, const std::string& baseUrl);

    /// The text that is in view, its lines joined by spaces.
    std::string visibleText() const;

protected:
    void onDestroy() override;

private:
    WebPanel& panel();

    Engine::Handle<WebPanel> _panel;
};

} // namespace Device
