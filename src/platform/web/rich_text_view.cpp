/*
 * Shows a web page as a bitmap on the runtime's overlay. A load fetches the page, then its
 * pictures, and builds all of it in loading_, while page_ stays on show until complete() swaps
 * them. A tap on a link asks the listeners through navigating() and then loads the target in the
 * same way.
 */
#include "platform/web/rich_text_view.h"

#include "platform/web/qt_http.h"
#include "platform/web/web_page.h"
#include "runtime/leaves.h"
#include "runtime/runtime.h"

namespace trm {
namespace {

class RichTextView final : public WebView {
public:
    RichTextView(Runtime& runtime, Http& http) : runtime_(runtime), http_(http) {
        bitmap_.setName("web_view");
        bitmap_.hide();
        holder_.add(bitmap_);
        // Behind the ads of the extension.
        runtime.overlay().insert(holder_, 0);
        tapped_ = bitmap_.onPointer(PointerType::click, [this](const PointerEvent& event) { tap(event.local); });
    }

    Rect viewport() const override { return viewport_; }
    void setViewport(const Rect& viewport) override {
        viewport_ = viewport;
        refresh();
    }

    bool load(const std::string& url) override {
        // A refused address leaves a load that is under way undisturbed.
        if (!isFetchable(url)) return false;
        stop();
        requests_.push_back(http_.get(url, [this](const HttpReply& reply) { receivePage(reply); }));
        return true;
    }

    void stop() override {
        // Drops the requests together with the half-loaded page that their callbacks write to. The
        // page on show stays.
        requests_.clear();
        loading_.reset();
    }

    std::string location() const override { return page_ ? page_->address() : ""; }
    std::string title() const override { return page_ ? page_->title() : ""; }

private:
    void receivePage(const HttpReply& reply) {
        if (reply.ok()) loading_ = WebPage::parse(reply.body, reply.location);
        // loading_ is null after a bad reply as well as after a page that parse() refused, so both
        // end as a failed load.
        if (!loading_) return failed();

        const auto pictures = loading_->pictures();
        // Counts the replies still to come, in whatever order. With three pictures the third reply
        // brings it to 0 and completes the page.
        picturesDue_ = pictures.size();
        for (const std::string& address : pictures) {
            requests_.push_back(http_.get(address, [this, address](const HttpReply& picture) {
                // A picture that fails is still counted below, so it stays blank and does not hold
                // up the page.
                if (picture.ok()) loading_->setPicture(address, picture.body);
                if (--picturesDue_ == 0) complete();
            }));
        }
        // Without pictures no callback would ever complete the load.
        if (pictures.empty()) complete();
    }

    void complete() {
        page_ = std::move(loading_);
        // Without this, refresh() would find the old page's picture at the right size and keep it.
        bitmap_.setPicture(nullptr);
        refresh();
        completed();
    }

    /// A page is drawn only once it comes on to the screen.
    void refresh() {
        bitmap_.setPosition(viewport_.topLeft());
        bitmap_.setVisible(!viewport_.intersected(runtime_.screenArea()).empty());
        const Rect area{0, 0, viewport_.width, viewport_.height};
        // The size alone decides on drawing: moving a 320 by 50 view only shifts the bitmap, while
        // making it 300 wide draws the page anew. Off the screen nothing is drawn until a later
        // call finds the view visible.
        if (!bitmap_.visible() || bitmap_.rect() == area) return;
        const auto picture = std::make_shared<Picture>(area, runtime_.pixelsPerUnit(), Color::rgb(0xffffff));
        if (page_) page_->draw(*picture);
        bitmap_.setPicture(picture);
    }

    void tap(Point point) {
        Navigation navigation{page_ ? page_->linkAt(point) : ""};
        if (navigation.target.empty()) return;
        // A listener may destroy this view during navigating(). The reference tells whether the
        // bitmap, and so the view, is still there before load() touches any member.
        const Ref<Node> alive = bitmap_;
        navigating(navigation);
        if (alive && !navigation.cancelled) load(navigation.target);
    }

    Runtime& runtime_;
    Http& http_;
    Rect viewport_;
    /// Lets every view have the same name: a look-up finds only the first of two siblings.
    Container holder_;
    Bitmap bitmap_;
    Connection tapped_;
    std::unique_ptr<WebPage> page_;
    /// Takes the place of the page once its pictures have come.
    std::unique_ptr<WebPage> loading_;
    std::size_t picturesDue_ = 0;
    std::vector<std::unique_ptr<HttpRequest>> requests_;
};

}  // namespace

std::unique_ptr<WebView> RichTextViews::create() {
    return std::make_unique<RichTextView>(runtime_, http_);
}

}  // namespace trm
