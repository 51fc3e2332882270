/*
 * Keeps slow picture work as two queues of jobs, from which loadOne takes a single job at a time,
 * while loadAll makes the remaining pictures at once.
 */
#include "menus/pending_pictures.h"

#include "runtime/leaves.h"

namespace trm {
namespace {

/// A raster is kept for a size and an angle, whatever the place, so a canvas of one pixel under each leaf will do.
void drawUnseen(Runtime& runtime, const Node& node) {
    if (!node.drawn()) return;
    if (const auto* container = dynamic_cast<const Container*>(&node)) {
        for (const Node* child : container->children()) drawUnseen(runtime, *child);
        return;
    }
    const Matrix onScreen = runtime.designToScreen() * node.globalMatrix();
    // Brings the leaf's centre to the canvas's origin, so that the one pixel lies under it, while
    // scale and angle stay those of the screen.
    const Paint paint{Matrix::translation(onScreen.map(node.localBounds().center()) * -1) * onScreen, {}};
    Picture pixel({0, 0, 1, 1});
    runtime.graphics().runDrawing([&] { node.drawInto(*runtime.graphics().canvasOn(pixel, false), paint); });
}

}  // namespace

void PendingPictures::add(Container& holder, Source source) {
    Bitmap& bitmap = holder.emplace<Bitmap>();
    holder.insert(bitmap, 0);
    pictures_.push_back([&bitmap, source = std::move(source)] { bitmap.setPicture(source()); });
}

void PendingPictures::rehearse(const Clip& page) {
    for (const Node* child : page.children()) {
        rehearsals_.push_back([&page, child] { drawUnseen(page.runtime(), *child); });
    }
}

bool PendingPictures::loadOne() {
    // Rehearsals wait for the last picture, since a bitmap that is still empty has nothing to make
    // ready.
    auto& jobs = pictures_.empty() ? rehearsals_ : pictures_;
    if (jobs.empty()) return false;
    // Run before it is popped, because popping destroys the function.
    jobs.front()();
    jobs.pop_front();
    return true;
}

void PendingPictures::loadAll() {
    rehearsals_.clear();
    while (!pictures_.empty()) loadOne();
}

}  // namespace trm
