#pragma once

namespace trm {

struct Services;

/// Tells the scene controller how to make each scene.
void registerScenes(Services& services);

}  // namespace trm
