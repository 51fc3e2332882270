#include "stages/situations.h"

#include "runtime/content/content_error.h"
#include "stages/situation.h"

namespace trm {

// The build lists the numbers of the situation_NN.cpp files, so that a new stage touches no other source.
#define TRM_STAGE(number) \
    template <>           \
    std::unique_ptr<Situation> makeStage<number>(const StageContext& context);
#include "stage_numbers.inc"
#undef TRM_STAGE

std::unique_ptr<IFSituation> makeSituation(int stageNo, Services& services, SituationUtil& situationUtil) {
    const StageContext context{stageNo, services, situationUtil};
    switch (stageNo) {
#define TRM_STAGE(number) \
    case number:          \
        return makeStage<number>(context);
#include "stage_numbers.inc"
#undef TRM_STAGE
        default: throw ContentError("content/tables", "there is no stage " + std::to_string(stageNo));
    }
}

}  // namespace trm
