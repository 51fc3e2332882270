#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/figure.h"

namespace trm {

struct ClipDef;
using Art = std::shared_ptr<const Drawing>;

/// The measures of a body. Poses and clothes are made for these defaults, a pupil's.
struct Build {
    /// From the floor to the hips, and from there to the neck.
    double legs = 74;
    double torso = 82;
    /// Half of the torso, seen from the front and from the side.
    double width = 33;
    double depth = 27;
    double arms = 66;
    /// The thickness of an arm.
    double limb = 17;
    /// 0 draws an arm as an even tube; above it, the shoulder, the biceps and the forearm swell round a slim elbow.
    double muscle = 0;
    double head = 1;
};

/// A drawing fixed to the head or the torso, which goes round with it.
struct Piece {
    enum class Kind {
        /// Lies in the surface and is cut off at its edge: a tie, a beard.
        print,
        /// Lies on the surface: glasses, an apron.
        flat,
        /// Stands out and looks alike from all sides: a bun, a hat, a rucksack.
        solid
    };
    enum class Layer { byDepth, front, back };

    Art art;
    /// Stand in for `art` when the wearer is seen from the side (facing right) or from behind.
    Art sideArt;
    Art backArt;
    bool onHead = true;
    Kind kind = Kind::solid;
    Layer layer = Layer::byDepth;
    /// Degrees from the front, towards the right of a front view.
    double around = 0;
    /// Down from the middle of the head, or from the neck.
    double y = 0;
    /// 1 is on the surface and 0 on the axis.
    double out = 1;
    /// How much it trails behind a movement; negative for what stands up.
    double swing = 0;
    bool mirror = false;
};

/// Hair is a cap with a hairline that runs all the way round the head, so one description gives every view.
struct Hair {
    /// x is in degrees from -180 to 180, y down from the middle of the head. Empty when bald.
    std::vector<Point> hairline;
    double width = 68;
    double top = -68;
    /// At 0 it follows the skull down to the nape; at 1 it hangs straight.
    double fall = 0;
    /// An outline of its own, like spikes or curls, in place of the smooth cap's.
    Art crown;
};

struct Outfit {
    /// How much of the arm and of the leg is covered, from the top; and of the leg, from the foot.
    double sleeves = 1;
    double trousers = 1;
    double socks = 0;
    /// Its length as a share of the leg; 0 for none.
    double skirt = 0;
    int pleats = 0;
};

struct Colors {
    Color ink, skin, hair, top, sleeve, bottom, socks, shoes;
};

/// How somebody is built and dressed.
struct Appearance {
    Build build;
    Hair hair;
    Outfit outfit;
    Colors colors;
    std::vector<Piece> pieces;
    /// A fist, an open hand and a pointing one, each reaching along +x.
    std::array<Art, 3> hands;
};

/// The drawings of an expression. Brows, and eyes when `mirrorEyes`, are drawn for the right of a front view.
struct Face {
    Art eyes;
    /// The one on the left of a front view.
    Art otherEye;
    Art shutEyes;
    Art brows;
    Art mouth;
    Art openMouth;
    Art cheeks;
    /// Colour over the whole face.
    Art wash;
    bool mirrorEyes = false;
    std::shared_ptr<const ClipDef> mark;
};

/// Something in a hand. Its origin is where it is gripped.
struct Held {
    Art art;
    Matrix placement;
    /// When named, it shows only while the holder's child of this name does.
    std::string shownWith;
};

}  // namespace trm
