#pragma once

#include <vector>

#include "framework/pop_up.h"
#include "play/collection_get_icon.h"
#include "runtime/color.h"

namespace trm {

/// What the clear and game-over pop-ups share: the new-seal icon, the native ad, and the buttons that leave the play.
/// Nothing closes a result; it goes with its scene.
///
/// The clip has one frame for each layout: FRAME_AD leaves room for the native ad, and FRAME_NO_AD does not.
class ResultPop : public PopUp {
public:
    static constexpr std::string_view EVENT_RETRY = "EVENT_RETRY";
    static constexpr std::string_view EVENT_SELECT = "EVENT_SELECT";
    static constexpr std::string_view EVENT_COLLECTION = "EVENT_COLLECTION";

    /// The play's new seals. The list is not copied, and belongs to the scene.
    void setCollectionNoReleased(const std::vector<int>& seals) { collectionNoReleased_ = &seals; }
    void setCollectionNoReleased(std::vector<int>&&) = delete;
    /// Draws ahead the picture of the new seal that it will show.
    void prepare() const {
        if (collectionNoReleased_) icon_.prepare(*collectionNoReleased_);
    }

    void _init() override;
    bool opensUnasked() const override { return true; }
    void _open() override;
    /// Brings back the native ad, which had to make way for the pop-up in front.
    void toSaizenmen() override;

protected:
    /// The stage in the style of an 8-bit game has jingles to match.
    static constexpr int kRetroStage = 17;

    /// It fades in through DIP, the colour that its card's light or gloom has.
    ResultPop(const Services& services, std::string_view symbol, Color dip);

    void call_opened() override;
    void step() override;
    /// Keeps a button hidden until the pop-up has been open and in front for that many frames.
    void revealAfter(int frames, std::string_view button) { reveals_.push_back({frames, clip(button)}); }
    /// The stage number of the selected play position.
    int stage() const;

    const Services& services_;

private:
    void paintContent(Canvas& canvas, const Paint& paint) const override;
    void drawWhatIsBehind(const Matrix& sceneToPixels) const;

    struct Reveal {
        int dispCnt;
        Clip& button;
    };

    void addLeaveButton(std::string_view path, std::string_view event);
    void showNativeAd();

    CollectionGetIcon icon_;
    const std::vector<int>* collectionNoReleased_ = nullptr;
    std::vector<Reveal> reveals_;
    int dispCnt_ = 0;
    bool adDispFlg_ = false;
    Color dip_;
    /// A still of the play, in pixels, while the result fades in over it.
    mutable std::optional<Picture> behind_;
};

}  // namespace trm
