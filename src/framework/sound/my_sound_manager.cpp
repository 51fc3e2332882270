/*
 * Keeps effects and music in two registries of MySound, and carries requests by key to them. Music
 * has one current track, named by nowBGM_, which playFadeBGM() sets and stopBGM() clears; effects
 * are limited by the set cacheSEArray_. Once a frame stepSounds() moves the volumes, and stops the
 * track when its fade-out ends. Sounds are never erased from the registries, so pointers to them
 * and loops over them stay valid while sounds are stopped.
 */
#include "framework/sound/my_sound_manager.h"

#include "runtime/trace.h"

namespace trm {

MySoundManager::MySoundManager(Runtime& runtime, Audio& audio, std::function<bool()> suspended)
    : audio_(audio), suspended_(std::move(suspended)), perFrame_(runtime, [this] { stepSounds(); }) {
    // perFrame_ is the last member, so it is destroyed before the registries that its callback
    // walks.
    perFrame_.subscribe();
}

void MySoundManager::add(Registry& registry, Key key, SoundRegistration registration) {
    registration.volume = std::min(registration.volume, VOLME_250);
    if (!key.empty()) registry.try_emplace(key, audio_, passes_, std::move(registration));
}

void MySoundManager::addBGM_loop(Key key, SoundRegistration registration, double loopStartTime) {
    registration.loopStartTime = loopStartTime;
    addBGM(key, std::move(registration));
}

MySound* MySoundManager::expect(Registry& registry, Key key) {
    if (const auto found = registry.find(key); found != registry.end()) return &found->second;
    trace(&registry == &music_ ? "登録のないBGMが指定されました" : "登録のないSEが指定されました");
    return nullptr;
}

MySound* MySoundManager::currentTrack() {
    // at() finds the key because nowBGM_ is only ever set to a registered one.
    return nowBGM_.empty() ? nullptr : &music_.at(nowBGM_);
}

void MySoundManager::playFadeBGM(Key key, int fadeMs) {
    if (suspended_() || key == nowBGM_ || !music_.contains(key)) return;
    stopBGM();
    music_.at(key)._play(fadeMs);
    nowBGM_ = key;
}

void MySoundManager::stopBGM() {
    if (suspended_()) return;
    if (MySound* track = currentTrack()) track->_stop();
    nowBGM_.clear();
}

void MySoundManager::stopFadeBGM(int fadeMs) {
    MySound* track = currentTrack();
    if (suspended_() || !track) return;
    // A fade advances only while there is a channel, so a paused or finished track is stopped at
    // once; otherwise it would stay current.
    if (!track->sounding()) return stopBGM();
    track->_stop_fade(fadeMs);
}

void MySoundManager::rePlayBGM() {
    if (MySound* track = currentTrack(); track && !suspended_()) track->_rePlay();
}

void MySoundManager::playSE(Key key) {
    if (suspended_() || !effects_.contains(key)) return;
    effects_.at(key)._play();
    // An effect already in the set takes no new place, so nothing is cut off for it. Effects that
    // have played to their end stay in the set, and count, until they are stopped.
    if (cacheSEArray_.contains(key)) return;
    // With a maximum of 5 and five others in the set, a sixth effect stops the one whose last pass
    // began first. The test for an empty set matters when the maximum is 0, as the minimum of an
    // empty range is undefined.
    if (!cacheSEArray_.empty() && cacheSEArray_.size() >= cacheSEMax) {
        const std::string oldest =
            std::ranges::min(cacheSEArray_, {}, [this](Key cached) { return effects_.at(cached).lastPlayTime(); });
        trace("SE削除します。一番古いSEのキャッシュの名前：", oldest);
        stopSE(oldest);
    }
    cacheSEArray_.insert(key);
}

void MySoundManager::stopSE(Key key) {
    if (!suspended_()) clearSE(key);
}

void MySoundManager::stopSEAll() {
    if (!suspended_()) clearSEAll();
}

void MySoundManager::chudanSEAll() {
    pause(effects_);
    cacheSEArray_.clear();
}

void MySoundManager::rePlaySEAll() {
    if (suspended_()) return;
    for (auto& [key, effect] : effects_) effect._rePlay();
}

void MySoundManager::pause(Registry& registry) {
    for (auto& [key, sound] : registry) {
        if (sound.sounding()) sound._chudan();
        // Sounds paused earlier keep their position; those neither sounding nor paused are
        // released. Suspension is not checked, so pausing also works then.
        if (!sound.paused()) sound._stop();
    }
}

void MySoundManager::mute(Registry& registry, bool muted) {
    if (suspended_()) return;
    // Sounds that are not playing are marked too, and start their next pass silent.
    for (auto& [key, sound] : registry) sound.setMuted(muted);
}

void MySoundManager::no_play_del_all() {
    if (suspended_()) return;
    // A paused track that stayed current could be neither resumed nor asked for again.
    if (const MySound* track = currentTrack(); track && track->paused()) stopBGM();
    for (auto& [key, track] : music_) {
        if (!track.sounding()) track._stop();
    }
    for (const auto& [key, effect] : effects_) {
        if (!effect.sounding()) clearSE(key);
    }
}

void MySoundManager::clearSE(Key key) {
    if (const auto found = effects_.find(key); found != effects_.end()) found->second._stop();
    // The key leaves the set together with the stop, or it would go on counting towards
    // cacheSEMax.
    cacheSEArray_.erase(key);
}

void MySoundManager::clearBGM(Key key) {
    if (MySound* track = expect(music_, key)) track->_stop();
    // Once cleared, the same track can be requested again; playFadeBGM() ignores a request for the
    // current key.
    if (key == nowBGM_) nowBGM_.clear();
}

void MySoundManager::clearSEAll() {
    for (const auto& [key, effect] : effects_) clearSE(key);
}

void MySoundManager::clearBGMAll() {
    for (const auto& [key, track] : music_) clearBGM(key);
}

void MySoundManager::startVolSE(Key key, double volume) {
    if (MySound* effect = expect(effects_, key)) effect->_start_vol(volume);
}

void MySoundManager::endVolSE(Key key, double volume) {
    if (MySound* effect = expect(effects_, key)) effect->_end_vol(volume);
}

void MySoundManager::insertVolSE(Key key, int timeMs, double volume) {
    if (MySound* effect = expect(effects_, key)) effect->_insert_vol(timeMs, volume);
}

void MySoundManager::resetSE(Key key) {
    if (MySound* effect = expect(effects_, key)) effect->_reset_vol();
    // _reset_vol() has also stopped the effect, so it gives up its place in the set.
    cacheSEArray_.erase(key);
}

void MySoundManager::startVolBGM(Key key, double volume) {
    if (MySound* track = expect(music_, key)) track->_start_vol(volume);
}

void MySoundManager::endVolBGM(Key key, double volume) {
    if (MySound* track = expect(music_, key)) track->_end_vol(volume);
}

void MySoundManager::insertVolBGM(Key key, int timeMs, double volume) {
    if (MySound* track = expect(music_, key)) track->_insert_vol(timeMs, volume);
}

void MySoundManager::resetBGM(Key key) {
    if (MySound* track = expect(music_, key)) track->_reset_vol();
    if (key == nowBGM_) nowBGM_.clear();
}

void MySoundManager::setLoopFedeBGM(Key key, int fadeMs) {
    MySound* track = suspended_() ? nullptr : expect(music_, key);
    if (!track) return;
    track->_start_vol(0);
    track->_insert_vol(fadeMs, track->defVol());
    // For a track of 60 s and a fade of 1000 ms, soundLen() is 600. The keys are then 0 at step 0,
    // the registered volume at steps 10 and 590, and 0 at step 600.
    track->_insert_vol(track->soundLen() * MySound::kStepMs - fadeMs, track->defVol());
    track->_end_vol(0);
}

void MySoundManager::stepSounds() {
    if (suspended_()) return;
    if (MySound* track = currentTrack(); track && track->sound_loop()) stopBGM();
    // The result is not needed: effects are never given a fade here, only an envelope.
    for (auto& [key, effect] : effects_) effect.sound_loop();
}

}  // namespace trm
