#pragma once

#include <string>

#include "play/if_situation.h"

namespace trm {

/// The SituationFactory of the game.
std::unique_ptr<IFSituation> makeSituation(int stageNo, Services& services, SituationUtil& situationUtil);
/// The full name of a stage's clip.
std::string stageClip(int stageNo);

}  // namespace trm
