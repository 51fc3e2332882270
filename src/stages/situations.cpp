#include "stages/situations.h"

#include "shell/services.h"
#include "stages/situation.h"

namespace trm {

// The build lists the numbers of the situation_NN.cpp files, so that a new stage touches no other source.
#define TRM_STAGE(number) \
    template <>           \
    std::unique_ptr<Situation> makeStage<number>(const StageContext& context);
#include "stage_numbers.inc"
#undef TRM_STAGE

namespace {

/// Stands in the place of a stage that has not been made: a sign that says so, and the menu to leave by.
class ComingSoon final : public IFSituation {
public:
    explicit ComingSoon(Runtime& runtime) : IFSituation(runtime, "stages/coming_soon") {}

    void _start() override {}
    void play_loop() override {}
    void _remove() override {}
    bool useItem(int, int, int) override { return false; }
};

}  // namespace

std::unique_ptr<IFSituation> makeSituation(int stageNo, Services& services, SituationUtil& situationUtil) {
    const StageContext context{stageNo, services, situationUtil};
    switch (stageNo) {
#define TRM_STAGE(number) \
    case number:          \
        return makeStage<number>(context);
#include "stage_numbers.inc"
#undef TRM_STAGE
        default: return std::make_unique<ComingSoon>(services.runtime);
    }
}

}  // namespace trm
