#pragma once

#include "device/web/downloads.h"
#include "device/web/markup.h"
#include "device/web/page_painter.h"
#include "engine/assets/background_job.h"

#include <set>

namespace Device {

/// One HTML document with its stylesheets and pictures. Lengths here are screen pixels, y down from the
/// page's top.
class Page final : private PagePainter {
public:
    /// The most pictures that one page fetches; the rest are left out. Each costs memory of its own, however
    /// small it is, and the game's pages show a few dozen at most.
    static constexpr std::size_t kMostPictures = 256;

    /// `scale` is screen pixels to a CSS pixel. Relative addresses are taken from `address`. Throws when the
    /// page is nested too deeply to be read.
    Page(std::string html, std::string address, std::string userAgent, float scale);

    /// Goes on loading; true once everything has arrived or failed, and the pictures are unpacked, or once
    /// the page has waited long enough: then it goes without the files that are still to come. What follows
    /// needs that.
    bool poll();

    /// Throws when a picture could not be unpacked, its tables are nested too deeply, or litehtml fails.
    void layOut(int viewWidth, int viewHeight);
    int height() const { return toScreen(_document->height()); }

    /// Moves animated pictures on; true when one of them changed.
    bool animate(double seconds);

    using PagePainter::Pass;
    void paint(const Area& part, Pass& pass) { draw(*_document, part, pass); }

    /// The `href` of the link at a point, as written.
    std::optional<std::string> linkAt(int x, int y) const;
    /// The top of the element with this id or name.
    std::optional<int> placeOf(const std::string& fragment) const;
    /// The full address that a link or a source on this page means.
    std::string resolve(const std::string& reference, const char* base = nullptr) const;

private:
    using Element = litehtml::element::ptr;
    using TextSink = std::function<void(const char*)>;

    using PictureJob = Engine::BackgroundJob<std::shared_ptr<Picture>>;

    /// Throws what unpacking the picture threw.
    Picture* pictureAt(const char* source, const char* base) override;
    /// Unpacking starts away from the frame once the file has arrived; null until then.
    const PictureJob* unpacking(const std::string& address);

    void load_image(const char* source, const char* base, bool) override;
    void get_image_size(const char* source, const char* base, litehtml::size& size) override;
    void import_css(std::string& text, const std::string& source, std::string& base) override;
    void set_base_url(const char* base) override;
    void get_client_rect(litehtml::position& client) const override { client = _view; }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& language, std::string&) const override { language = "en"; }
    void split_text(const char* text, const TextSink& onWord, const TextSink& onSpace) override;
    void transform_text(std::string& text, litehtml::text_transform transform) override;

    void set_caption(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const litehtml::document::ptr&, const Element&) override {}
    void on_anchor_click(const char*, const Element&) override {}
    Element create_element(const char*, const litehtml::string_map&,
                           const litehtml::document::ptr&) override {
        return nullptr;
    }

    PageShape _shape; ///< Before the markup, which fills it in.
    std::string _html;
    std::string _address;
    std::string _base;
    Downloads _downloads;
    std::set<std::string> _wanted; ///< The pictures that the page asked for.
    /// Shared by the pictures, which may outlive the page while they are unpacked.
    std::shared_ptr<PictureBudget> _budget = std::make_shared<PictureBudget>();
    std::map<std::string, PictureJob> _pictures;
    /// Pictures that had not come by the deadline, or past the most that a page fetches: they are left out.
    std::set<std::string> _late;
    double _deadline;
    bool _lacksStyles = false;
    int _imports = 0;
    double _styleSteps = 0; ///< Of the stylesheets taken in so far.
    litehtml::position _view;
    litehtml::context _context;
    litehtml::document::ptr _document; ///< Last, since it calls back while it is destroyed.
};

} // namespace Device
