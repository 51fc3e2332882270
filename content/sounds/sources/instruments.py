"""Instruments, bells and singing that are heard within a scene."""

from functools import partial

from studio.band import Instrument as I, play, track
from studio.dsp import (at, band, between, decay, delayed, fade, fit, follow, hall, hertz, mix, overdrive, pulse,
                        reverb, room, scatter, shape, wander, wobble)
from studio.foley import bell, burst, creak, ring, thud, voice, whoosh, wood
from studio.library import sound
from studio.score import Score


def piano_key(name):
    return reverb(play(I.PIANO, name, length=1.0, velocity=96), 0.7, -20)


for syllable, name in dict(DO1="C4", RE1="D4", MI1="E4", FA1="F4", SO1="G4", RA1="A4", SHI1="B4", DO2="C5",
                           RE2="D5").items():
    sound(f"EFFECT_PIANO_{syllable}")(partial(piano_key, name))


@sound("EFFECT_PIANO_ENDING", db=3)
def solo_and_close():
    score = Score("chorus-finale")
    return reverb(mix(track(I.SOLO_VOICE, score.part("solo"), 0),
                      track(I.CHOIR, score.part("choir"), 1),
                      track(I.PIANO, score.part("right", strum=0.008), -3),
                      track(I.PIANO, score.part("left", pedal=2), -5)), 1.8, -9)


@sound("EFFECT_PIANO_FAIL", db=2)
def hands_fall_on_the_keys():
    return hall(mix(at(0, play(I.PIANO, "C2 F#2 C3 Eb3 F#3 B3 C4 F4 F#4", 0.003, 0.16, 120), -1),
                    at(0.22, play(I.PIANO, "B1 F2 B2 D3 F3 Bb3 B3 E4 F4", 0.003, 1.7, 127))))


@sound("EFFECT_PIANO_OPEN", db=-1)
def piano_lid():
    return hall(mix(at(0, creak(0.28, [70, 170, 120], wood(480, 0.04)), -4), at(0.28, wood(210, 0.2)),
                    at(0.28, play(I.PIANO, "C2 G2 D3 A3 E4 B4", length=0.5, velocity=30), -15)))


@sound("EFFECT_FAIL_SONG", db=1)
def voice_cracks():
    """Two good notes, then a high one that breaks and sags."""
    keys = follow({0: 65, 0.05: 67, 0.3: 67, 0.36: 72, 0.62: 72, 0.7: 74.6, 0.85: 75.2, 0.88: 83, 1.0: 82, 1.04: 74,
                   1.15: 73.4, 1.18: 80.5, 1.26: 80, 1.32: 72.5, 1.8: 66}, 1.8)
    sung = voice(1.8, hertz(keys) * wobble(1.8, 6, [0.005, 0.012, 0.04]), "naanaaeaaau", 0.82, breath=0.1)
    level = {0: 0, 0.04: 0.7, 0.28: 0.7, 0.33: 0.3, 0.4: 0.8, 0.84: 1, 0.87: 0.2, 0.9: 0.9, 1.15: 0.6, 1.5: 0.5, 1.8: 0}
    return reverb(shape(sung, level), 1.3, -16)


@sound("EFFECT_NOISY_SONG", db=3)
def bellowing():
    pitch = follow({0: 130, 0.1: 178, 0.4: 182, 0.5: 238, 1.5: 226, 1.9: 150}, 1.9) * wobble(1.9, 5.5, [0, 0.05])
    growl = voice(1.9, pitch, "uooeeeeeaa", 1.0, breath=0.25) * wobble(1.9, pitch / 3, 0.5)
    return reverb(fade(band(overdrive(growl, 4), 150, 4500), 0.04, 0.3), 1.3, -14)


@sound("EFFECT_SHAKUHACHI", db=2)
def giant_recorder():
    shaken = follow({0: -2, 0.2: 0, 1.6: 0, 2.0: -1}, 5) + wobble(5, 5, {0.5: 0, 1.5: 0.45}) - 1
    return hall(mix(at(0, play(I.SHAKUHACHI, "D4", length=0.95, velocity=120, bend={0: -2, 0.3: 0}), -1),
                    at(0.9, play(I.SHAKUHACHI, "G4", length=2.0, velocity=120, bend=shaken)),
                    at(0, whoosh(0.4, [900, 1500], 2, [0.4, 1, 0.3, 0]), -7)))


@sound("EFFECT_CHIME")
def school_chime():
    """The Westminster quarters, over the school's loudspeakers."""
    phrases = [at(start, play(I.TUBULAR_BELLS, names, 0.5, 1.6)) for start, names in
               [(0, "F4 A4 G4 C4"), (2.4, "F4 G4 A4 F4")]]
    return fade(fit(reverb(mix(*phrases), 1.8, -9), 6.8), 0.001, 2.2)


@sound("EFFECT_BELL", db=1)
def wedding_bell():
    def stroke(pitch):
        # Hum, prime, minor third, fifth and nominal, as a church bell is tuned; then the clang above them.
        ratios = {0.5: 0.35, 1: 0.7, 1.003: 0.3, 1.19: 0.7, 1.5: 0.25, 2: 1, 2.004: 0.4, 2.52: 0.3, 2.67: 0.3,
                  3.01: 0.6, 4.15: 0.45, 5.43: 0.3, 6.8: 0.15}
        return mix(ring(4.5, {pitch * ratio: level for ratio, level in ratios.items()}), 0.3 * burst(0.02, 900, 6000))

    swings = [at(0.48 * index, stroke((523, 440)[index % 2]), -index) for index in range(4)]
    return hall(mix(*swings))


@sound("EFFECT_BELL2", db=-2)
def jingle_bells():
    def shake():
        return scatter(0.1, 160, lambda: bell(between(2300, 3600), 0.3), [1, 0.4])

    return room(mix(at(0, shake()), at(0.17, shake(), -2), at(0.34, shake(), -5), at(0, play(I.DRUMS, "83"), -3)))


@sound("EFFECT_TORYANSE", db=-2)
def crossing_melody():
    notes = Score("crossing").part("tune", looseness=0)
    tune = mix(*(delayed(decay(pulse(0.92 * note.length, hertz(note.key), 0.4), 0.004, 9), note.start)
                 for note in notes))
    horn = band(tune, 700, 2800)
    # The loudspeaker across the road answers a little later.
    return reverb(mix(horn, 0.2 * delayed(horn, 0.07)), 1.0, -14)


@sound("EFFECT_HORROR", db=1)
def dread():
    return hall(mix(at(0, play(I.PIANO, "C2 Db2 G2 C3 Db3", length=2, velocity=115), -3), at(0, thud(60, 0.7), -9),
                    at(0, play(I.TREMOLO_STRINGS, "C4 Db4 F#4 G5 Ab5", length=2.1, bend={0.5: 0, 2.2: 1})),
                    at(0.1, whoosh(2.3, 700 * wander(2.3, 2, 0.4), 14), -9)))
