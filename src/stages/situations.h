#pragma once

#include "play/if_situation.h"

namespace trm {

/// The SituationFactory of the game.
std::unique_ptr<IFSituation> makeSituation(int stageNo, Services& services, SituationUtil& situationUtil);

}  // namespace trm
