#include "framework/sound/sound_master.h"

#include <sstream>

#include "framework/sound/sound_id.h"
#include "runtime/content/content_error.h"
#include "runtime/content/library.h"
#include "runtime/trace.h"

namespace trm {
namespace {

const std::string kTable = "sounds/registrations.tsv";

}  // namespace

SoundMaster::SoundMaster(Runtime& runtime, Audio& audio, std::function<bool()> suspended, std::function<int()> soundNg)
    : sm(runtime, audio, std::move(suspended)), soundNg_(std::move(soundNg)) {
    registerTable(runtime.library().readFile(kTable));
    cues_ = runtime.soundCue.connect([this](const std::string& name) {
        if (const auto id = soundIdNamed(name)) return playSE(soundKey(*id));
        trace("no sound is named ", name);
    });
}

void SoundMaster::registerTable(const std::string& table) {
    std::istringstream lines(table);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string where = kTable + ":" + std::to_string(++number);
        std::istringstream row(line);
        std::string name;
        if (!(row >> name) || name.starts_with('#')) continue;
        const auto id = soundIdNamed(name);
        if (!id) throw ContentError(where, "no sound id '" + name + "'");
        SoundRegistration sound;
        if (!(row >> sound.asset >> sound.startTime >> sound.loops >> sound.volume >> sound.loopStartTime)) {
            throw ContentError(where, "a row needs an id, an asset and four numbers");
        }
        if (*id < SOUND_ID::BGM_END_NO) {
            sm.addBGM(soundKey(*id), sound);
        } else {
            sm.addSE(soundKey(*id), sound);
        }
    }
}

void SoundMaster::muteSet() {
    if (soundNg_() == 1) {
        volOffBGM();
        volOffSE();
    } else {
        volOnBGM();
        volOnSE();
    }
}

void SoundMaster::playFadeBGM(Key key, int fadeMs) {
    trace("playFadeBGM");
    trace("so.data.soundNg:", soundNg_());
    sm.playFadeBGM(key, fadeMs);
}

}  // namespace trm
