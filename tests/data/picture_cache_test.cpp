#include <gmock/gmock.h>

#include "data/bitmap_data_master.h"
#include "data/pro.h"
#include "runtime/content/library.h"
#include "runtime/trace.h"
#include "support/test_host.h"

namespace trm {
namespace {

constexpr Color kRed = Color::rgb(0xff0000);
constexpr Color kWhite = Color::rgb(0xffffff);

class PictureCache : public testing::Test {
protected:
    PictureCache() {
        // This body runs after the members are built, so the cache already exists when the real
        // picture files are copied in, but no test has yet asked it for a picture.
        const std::filesystem::path folder = host.runtime.library().root() / "ui/pictures";
        create_directories(folder);
        copy(realContent() / "ui/pictures", folder);
    }

    // SOCK, stage 2 and most seals are left undrawn on purpose, so that the tests can ask for
    // pictures inside the tables that have no drawing.
    TestHost host{R"(
IMG_ITEM_BOX: {fill: "#f00", box: [-40, -40, 80, 80]}
IMG_SITUATION0: {clip: [-120, -120, 240, 240, 28], children: {sky: {fill: "#f00", box: [-500, -500, 1000, 1000]}}}
IMG_SITUATION1: {like: IMG_SITUATION0}
IMG_SITUATION1_MI: {fill: "#fff", box: [-120, -120, 240, 240]}
IMG_SEAL_0_0: {draw: ring_and_dot}
IMG_SEAL_0_1: {fill: "#f00", box: [-180, -180, 360, 360]}
)",
                  R"(<g id="ring_and_dot"><circle r="90" fill="none" stroke="#f00" stroke-width="20"/>
                     <rect x="136" y="-30" width="30" height="60" fill="#f00"/></g>)"};
    const Pro pro{{.ItemTable = "BOX\rSOCK", .SituationTable = "a\rb\rc"}};
    // Declared last because it is built from host.runtime and pro, and members are constructed in
    // the order of their declaration.
    BitmapDataMaster cache{host.runtime, pro};
};

TEST_F(PictureCache, SharesEachPictureAndFreesOnlySealsAfterTheCollection) {
    const auto icon = cache.getSituationIcon(0);
    const auto seal = cache.getSealImg(0, 0);
    const auto large = cache.getSealImg(0, 0, SealSize::full);
    cache.initScene(false);
    EXPECT_EQ(cache.getSealImg(0, 0), seal);
    EXPECT_EQ(cache.getSealImg(0, 0, SealSize::full), large);

    cache.initScene(true);
    EXPECT_EQ(cache.getSituationIcon(0), icon);
    // One owner each, namely the two local pointers: the cache has let go of both seals. The next
    // request has to draw the seal again, with the same pixels.
    EXPECT_EQ(seal.use_count() + large.use_count(), 2);
    EXPECT_EQ(cache.getSealImg(0, 0)->pixels(), seal->pixels());
}

TEST_F(PictureCache, BrowsingLargeSealsDoesNotKeepThemAll) {
    // A weak pointer does not keep the picture alive, so it expires once the cache drops it in
    // favour of the seven seals that follow.
    const std::weak_ptr<const Picture> first = cache.getSealImg(0, 0, SealSize::full);
    for (int index = 1; index < 8; ++index) cache.getSealImg(0, index, SealSize::full);
    EXPECT_TRUE(first.expired());
}

TEST_F(PictureCache, OutsideTheTablesIsNothingAndNotDrawnIsAStandIn) {
    EXPECT_FALSE(cache.getItemIcon(-1) || cache.getItemIcon(2) || cache.getSituationIcon(3) ||
                 cache.getSituationMonoIcon(-1) || cache.getSealImg(3, 0) || cache.getSealImg(0, -1));
    EXPECT_EQ(cache.getItemIcon(0)->colorAt({}), kRed);

    std::string lines;
    // The lines are joined without breaks, so that one pattern can check all four names in the
    // order of the requests.
    const auto listening = traceLines().connect([&](const std::string& line) { lines += line; });
    for (const auto& picture :
         {cache.getItemIcon(1), cache.getSituationIcon(2), cache.getSealImg(1, 4), cache.getSituationIconMi30()}) {
        EXPECT_EQ(picture->colorAt({}).alpha, 255);
    }
    EXPECT_THAT(lines, testing::ContainsRegex("IMG_ITEM_SOCK.*IMG_SITUATION2.*IMG_SEAL_1_4.*IMG_SITUATION30_MI"));
}

TEST_F(PictureCache, AnIconHasSmoothCornersAndALockedLookThatGivesNothingAway) {
    const Picture& icon = *cache.getSituationIcon(0);
    EXPECT_EQ(icon.colorAt({119.5, 0}), kRed);
    // The square reaches 120 units each way, so a clear point at 117 shows that the corner is cut.
    EXPECT_EQ(icon.colorAt({117, -117}).alpha, 0);
    // The top byte is alpha; a value between the extremes proves a softened edge.
    EXPECT_TRUE(std::ranges::any_of(icon.pixels(), [](auto pixel) { return pixel >> 24 > 64 && pixel >> 24 < 192; }));

    const Picture& locked = *cache.getSituationMonoIcon(0);
    EXPECT_LT(locked.colorAt({}).red - locked.colorAt({}).blue, 24);
    EXPECT_EQ(locked.colorAt({}).alpha, 255);
    EXPECT_EQ(locked.colorAt({117, -117}).alpha, 0);
    EXPECT_GT(cache.getSituationMonoIcon(1)->colorAt({}).green, 200) << "made from the white not-yet picture";
}

TEST_F(PictureCache, ASealIsOneStickerWithARimAndAShadow) {
    for (const SealSize size : {SealSize::thumbnail, SealSize::full}) {
        const Picture& seal = *cache.getSealImg(0, 0, size);
        // The ring covers radii 80 to 100, so -90 lies on the drawing and -105 just outside it.
        // The rectangle begins at 136, which puts 118 in the middle of a gap of 36 units.
        EXPECT_EQ(seal.colorAt({-90, 0}), kRed);
        EXPECT_EQ(seal.colorAt({-105, 0}), kWhite) << "the rim";
        EXPECT_EQ(seal.colorAt({0, 0}), kWhite) << "a hole is filled";
        EXPECT_EQ(seal.colorAt({118, 0}), kWhite) << "a narrow gap is bridged";
        EXPECT_GT(seal.colorAt({0, 115}).alpha, seal.colorAt({0, -115}).alpha + 16) << "the shadow falls downwards";
        EXPECT_EQ(seal.colorAt({0, 135}).alpha, 0);

        const Picture& largest = *cache.getSealImg(0, 1, size);
        // The drawing ends at 180, so 186 is on the rim and 203.9 is beyond it.
        EXPECT_EQ(largest.colorAt({0, 186}), kWhite);
        EXPECT_LT(largest.colorAt({0, 203.9}).alpha, 4) << "the shadow is cut off";
    }
}

}  // namespace
}  // namespace trm
