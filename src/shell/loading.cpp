/*
 * Drives the cover clip through its frames: close() starts it, hold() parks it at FRAME_HELD, and
 * open() plays on from there until the clip's own call_opened takes it off.
 */
#include "shell/loading.h"

#include "framework/my_funcs.h"

namespace trm {

Loading::Loading(Runtime& runtime) : Clip(runtime, "ui/shell/Loading") {
    onCall("call_opened", [this] {
        if (rehearsal_) rehearsal_->coverOpened();
        MyFuncs::childStop(*this);
        removeFromParent();
    });
}

void Loading::close(bool interstitialNotice) {
    // A change can begin again before the last cover has opened, and this rehearsal would still
    // stand for the old scene.
    rehearsal_.reset();
    runtime().root().add(*this);
    clip("_in").gotoAndStop(interstitialNotice ? 2 : 1);
    node("_in._in").setVisible(!interstitialNotice);
    if (interstitialNotice) {
        clip("_in.cm_inter").start();
    } else {
        clip("_in._in").start();
        clip("_in._in.hr").start();
    }
    start();
}

void Loading::hold() {
    runtime().root().add(*this);
    gotoAndStop(FRAME_HELD);
}

void Loading::holdOver(const Container& scene) {
    runtime().root().add(rehearsal_.emplace(runtime(), scene));
    runtime().root().setScreenFiller(&*rehearsal_);
    // Comes after the rehearsal is added, so that the cover lies in front.
    hold();
}

void Loading::open() {
    if (rehearsal_) {
        // The scene shows again, and the rest of what it holds is made ready while it plays.
        runtime().root().setScreenFiller(nullptr);
        rehearsal_->goOffScreen();
    }
    gotoAndPlay(FRAME_HELD);
}

}  // namespace trm
