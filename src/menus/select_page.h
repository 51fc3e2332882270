#pragma once

#include <vector>

#include "menus/pending_pictures.h"
#include "runtime/clip.h"

namespace trm {

struct Services;

/// A page of stage select: its icons in the looks that the progress calls for, and its figures.
class SelectPage final : public Clip {
public:
    /// A DynamicEvent whose "selectNo" is the play position of the tapped icon.
    static constexpr std::string_view EVENT_SELECT = "EVENT_SELECT";

    /// The content's "SelectPage0" to "SelectPage6", with as many icons as that holds.
    SelectPage(Services& services, int page);

    int ICON_NUM() const { return int(icons_.size()); }
    /// Fills the icons with the play positions from this one on.
    void _init(int firstPosition);
    /// Withdraws the icons from the button manager.
    void _remove();

    /// Shows the icons with the selection, and without it.
    void _reload();
    void _reload_pageChange();
    /// Both ignore an icon that the page does not have.
    void playSituationClearMC(int icon);
    void playSituationReleaseMC(int icon);
    void startDisplay_anime();

    /// The icon that holds a play position, or -1.
    int getSituationBtnIndex(int position) const;

    PendingPictures pictures;

private:
    struct Icon {
        Clip& button;
        Clip& numberLogo;
        int position = -1;
    };

    void fill(Icon& icon);
    std::shared_ptr<const Picture> colorPicture(int position) const;
    bool hasIcon(int icon) const { return icon >= 0 && icon < ICON_NUM(); }

    Services& services_;
    std::vector<Icon> icons_;
    /// Only ever true on the last page.
    bool endStageCleared_ = false;
};

}  // namespace trm
