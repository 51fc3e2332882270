#include "runtime/leaves.h"
#include "stages/situation.h"

namespace trm {
namespace {

// The hero hides from the class photo behind a waterfall, which parts for a second now and then.
// Three sightseers stand in the way, and each can only leave after the one beside him.
class Situation29 final : public Situation {
public:
    using Situation::Situation;

    void setPhoto(const std::shared_ptr<const Picture>& picture) override {
        if (endingPending()) return;
        if (hrShatterChance && mobu2Moved) {
            clip("photo_clear").start();
            clearPhotoBmp.setPicture(picture);
            toClear(0, 3, {kCaught});
        } else {
            clip("photo_bad").start();
            badPhotoBmp.setPicture(picture);
            toGameOver(0, 3, {kMissed});
        }
    }

private:
    enum Seal { kMissed, kCaught };
    static constexpr int HR_TOUJOU_CNT_MAX = 240;

    Bitmap clearPhotoBmp;
    Bitmap badPhotoBmp;
    bool mobu0Moved = false;
    bool mobu1Moved = false;
    bool mobu2Moved = false;
    int hrToujouCnt = 0;
    /// The wait is over: the waterfall parts at the end of its loop.
    bool takiOpenCheckFlg = false;
    bool hrShatterChance = false;

    void setUp() override {
        for (const char* mobu : {"mobu0", "mobu1", "mobu2"}) onTap(mobu, [this, mobu] { clip(mobu).start(); });
        onCall("call_checkMobu1Hit", [this] {
            if (!mobu0Moved) bumpBack("mobu1");
        });
        onCall("call_checkMobu2Hit", [this] {
            if (!mobu1Moved) bumpBack("mobu2");
        });
        onCall("call_endMobu0Move", [this] { mobu0Moved = true; });
        onCall("call_endMobu1Move", [this] { mobu1Moved = true; });
        onCall("call_endMobu2Move", [this] { mobu2Moved = true; });

        onCall("call_checkOpenTaki", &Situation29::call_checkOpenTaki);
        onCall("call_hrToujou", [this] { hrShatterChance = true; });
        onCall("call_hrKakure", [this] { hrShatterChance = false; });
        onCall("call_takiOpenEnd", [this] {
            node("taki_default").show();
            clip("taki_default").start();
            takiOpenCheckFlg = false;
        });

        clip("photo_clear.photo._in").add(clearPhotoBmp);
        clip("photo_bad.photo._in").add(badPhotoBmp);
    }

    void firstFrame() override { clip("taki_default").start(); }

    void eachFrame() override {
        if (!startFlg || takiOpenCheckFlg) return;
        // The wind gathers over the whole wait, so that the player can see the water will part by itself.
        if (++hrToujouCnt == 1) clip("taki_warn").start();
        if (hrToujouCnt <= HR_TOUJOU_CNT_MAX) return;
        hrToujouCnt = 0;
        takiOpenCheckFlg = true;
    }

    void bumpBack(std::string_view name) {
        Clip& mobu = clip(name);
        mobu.gotoAndStop(1);
        mobu.clip("_in").gotoAndPlay("FRAME_BUMP");
    }

    void call_checkOpenTaki() {
        if (takiOpenCheckFlg) {
            clip("taki_open").start();
            node("taki_default").hide();
        } else {
            clip("taki_default").start();
        }
    }
};

}  // namespace

template <>
std::unique_ptr<Situation> makeStage<29>(const StageContext& context) {
    return std::make_unique<Situation29>(context);
}

}  // namespace trm
