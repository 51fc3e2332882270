"""People and animals."""

from studio.band import Instrument as I, play
from studio.dsp import (at, between, decay, fade, fit, follow, highpass, lowpass, mix, resonance, reverb, rng, room,
                        saw, shape, ticks, wander, wobble)
from studio.foley import applause, bubble, bubbles, burst, chatter, clap, crackle, creak, ring, voice, whoosh
from studio.library import sound


@sound("EFFECT_ZAWA", db=-2)
def class_murmurs():
    pupils = [chatter(3.2, between(150, 310), rng.uniform(0.78, 0.95)) for _ in range(16)]
    return shape(reverb(mix(*pupils), 0.8, -3), [0.7, 1, 1, 0.9, 0.5, 0.1, 0])


def clapping_together(people, spread):
    """One beat of a class that claps in time."""
    claps = [at(spread * (person / people) ** 1.3, clap(), rng.uniform(-5, 0)) for person in range(people)]
    return reverb(mix(*claps), 0.5, -10)


@sound("EFFECT_CLAP1", db=-5)
def one_clap():
    return clapping_together(2, 0.012)


@sound("EFFECT_CLAP2", db=-3)
def several_clap():
    return clapping_together(7, 0.05)


@sound("EFFECT_CLAP3", db=1)
def everybody_claps():
    return clapping_together(18, 0.08)


@sound("EFFECT_CLAPS")
def applause_in_a_room():
    return reverb(applause(4, 18), 0.6, -8)


@sound("EFFECT_CLAP4")
def applause_in_the_gym():
    return reverb(applause(4.5, 55), 1.7, -4)


@sound("EFFECT_CLAP_IN_HALL", db=1)
def applause_in_the_hall():
    far_rows = shape(play(I.APPLAUSE, "C4", length=4.5), [1, 1, 1, 0.6, 0.2, 0])
    return reverb(mix(at(0, lowpass(applause(5.5, 110), 5000)), at(0, far_rows, -2)), 2.2, -2)


def bite(seconds, low, high):
    return mix(at(0, decay(crackle(seconds, [2500, 500, 150], low, high), 0.004, 22)),
               at(0, burst(0.08, 150, 600), -11))


@sound("EFFECT_COOKIE", db=-2)
def biscuit():
    chews = [at(0.36 + 0.24 * index, bite(0.16, 450, 2600 - 350 * index), -4 - 2 * index) for index in range(4)]
    return mix(at(0, bite(0.2, 800, 6000)), at(0, burst(0.02, 1000, 5000), -7), *chews)


@sound("EFFECT_POTECHI", db=-2)
def crisps():
    chews = [at(0.62 + 0.17 * index, bite(0.13, 1400, 8000 - 900 * index), -3 - 1.5 * index) for index in range(6)]
    return mix(at(0, shape(crackle(0.3, 260, 3000, 12000), [1, 1, 0.3]), -7), at(0.36, bite(0.2, 2000, 11000)), *chews)


@sound("EFFECT_EAT", db=-2)
def munching():
    def chew(pitch):
        hum = shape(voice(0.19, [pitch, pitch * 0.85], "nonu", 0.85), [0, 1, 0.6, 0])
        return mix(at(0, decay(crackle(0.06, 900, 900, 3500), db=20), -9), at(0.02, hum))

    return mix(at(0, bubble(520, 0.9), -3), at(0, burst(0.03, 800, 4000), -8),
               *(at(0.2 + 0.25 * index, chew(pitch), -2) for index, pitch in enumerate((280, 250, 275, 235))))


@sound("EFFECT_DRINK", db=-1)
def gulping():
    def gulp(pitch):
        return mix(at(0, burst(0.02, 700, 2500), -13),
                   at(0.01, decay(fit(bubble(pitch, -0.7), 0.1), db=15), -2),
                   at(0.09, decay(fit(bubble(pitch * 1.1, 1.8), 0.11), db=20)),
                   at(0.08, bubbles(0.1, 60, 600, 1500), -13))

    sigh = shape(voice(0.45, [250, 180], "aa", 0.85, breath=3), {0: 0, 0.05: 1, 0.45: 0})
    return mix(*(at(0.42 * index, gulp(pitch)) for index, pitch in enumerate((330, 360, 390))), at(1.45, sigh, -7))


@sound("EFFECT_HUNGRY")
def stomach_rumbles():
    rumble = shape(ticks(0.9, [38, 75, 95, 60, 42], 0.25), [0.4, 1, 1, 0.7, 0])
    whine = shape(ticks(0.6, follow([150, 290, 200, 110], 0.6) * wobble(0.6, 14, 0.18), 0.08), [0, 1, 0.6, 0])
    return mix(at(0, lowpass(resonance(rumble, [300, 520, 600, 360], 7), 1500)),
               at(0.75, lowpass(resonance(whine, [600, 950, 480], 7), 1800), -2),
               at(0.5, bubbles(0.9, 12, 250, 600), -9))


@sound("EFFECT_MEW", db=-1)
def cat():
    pitch = follow({0: 520, 0.1: 700, 0.25: 790, 0.5: 700, 0.75: 500}, 0.75) * wander(0.75, 14, 0.012)
    mew = highpass(voice(0.75, pitch, "nieaaaou", 0.56), 1100)
    return shape(mew, {0: 0, 0.02: 0.9, 0.2: 1, 0.5: 0.8, 0.75: 0})


@sound("EFFECT_BIRD", db=-1)
def pigeons_take_off():
    def wings(pace):
        beats = [at(pace * index * (1 + 0.015 * index),
                    mix(at(0, whoosh(0.08, [1500, 600], 1.2, [0.2, 1, 0.3, 0])), at(0, burst(0.03, 700, 4000), -3)),
                    -1.4 * index) for index in range(13)]
        return mix(*beats)

    pitch = follow([400, 520, 500, 380], 0.5) * wobble(0.5, 27, [0.07, 0.05, 0, 0])
    coo = shape(lowpass(voice(0.5, pitch, "uou", 0.9), 900) * wobble(0.5, 27, [0.8, 0.5, 0]), [0, 1, 0.5, 0.9, 0])
    return room(mix(at(0, coo, -2), at(0.12, wings(0.095)), at(0.33, wings(0.108), -2)))


@sound("EFFECT_INSECT", db=-2)
def stag_beetle():
    """It grinds its jaws, then opens its wings."""
    shell = ring(0.012, {2700: 1, 4100: 0.8, 6100: 0.5})
    jaws = [at(0.13 * index, creak(0.08, [130, 220], shell, [0.6, 1, 0]), -2) for index in range(4)]
    wings = saw(1.2, follow([95, 135, 150, 128, 145], 1.2) * wander(1.2, 16, 0.04))
    buzz = resonance(wings, [700, 1300, 900, 1400, 800], 1.5) * wander(1.2, 12, 0.4)
    return mix(*jaws, at(0.52, fade(buzz, 0.08, 0.45)))
