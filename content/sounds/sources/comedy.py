"""Cartoon sounds: feelings, bumps and flights that make no such noise in life."""

import numpy as np

from studio.band import Instrument as I, play
from studio.dsp import (at, between, decay, duration, fade, follow, mix, overdrive, resonance, reverb, room, saw,
                        scatter, shape, times, tone, wobble, wrapped)
from studio.foley import bell, bubble, burst, click, creak, metal, ring, rustle, slide_whistle, thud, whoosh, wood
from studio.library import sound


@sound("EFFECT_BLINK", db=-3)
def blink():
    return room(mix(at(0, play(I.XYLOPHONE, "A6 C7", 0.085)),
                    at(0, bubble(1300, 1), -6), at(0.085, bubble(1600, 1), -6)))


@sound("EFFECT_SHINE", db=-1)
def sparkle():
    glitter = scatter(0.8, [40, 8], lambda: bell(between(4000, 8000), 0.25), [1, 0.3])
    return reverb(mix(at(0, play(I.GLOCKENSPIEL, "C6 F6 A6 C7 A6 C7", 0.05)), at(0.05, glitter, -7)), 1.3, -8)


@sound("EFFECT_SHAKIN")
def blade_gleams():
    steel = ring(1.5, {2480: 1, 2493: 0.7, 3710: 0.8, 5230: 0.8, 5251: 0.5, 6890: 0.6, 9120: 0.4})
    return reverb(mix(at(0, whoosh(0.15, [2500, 8000], 3, [0.3, 0.7, 1, 0.2]), -2), at(0, click(2000), -9),
                      at(0.12, steel), at(0.12, metal(1500, 0.25), -7)), 1.1, -11)


@sound("EFFECT_PUYON", db=-1)
def jelly():
    pitch = follow({0: 420, 0.04: 260, 0.13: 520, 0.5: 600}, 0.5) * wobble(0.5, 13, {0.08: 0, 0.15: 0.14, 0.5: 0.04})
    return mix(at(0, decay(tone(0.5, pitch, [1, 0.35, 0.12]), 0.006, 28)), at(0, bubble(450), -10))


@sound("EFFECT_JUMP", db=-1)
def spring():
    """A jaw harp: the mouth's resonance wobbles over a rising twang."""
    twang = saw(0.65, follow({0: 120, 0.12: 200, 0.65: 250}, 0.65) * wobble(0.65, 17, 0.05))
    return decay(resonance(twang, follow([450, 1300, 1600, 1700], 0.65) * wobble(0.65, 17, 0.25), 5), 0.004, 26)


@sound("EFFECT_JUMP2", db=-1)
def flying_off():
    rising = slide_whistle(0.9, follow([480, 1150, 1650, 1950, 2100], 0.9) * wobble(0.9, 11, [0, 0.04]))
    return room(mix(at(0, shape(rising, [1, 1, 0.6, 0])), at(0, play(I.PIZZICATO, "C4", bend={0: 0, 0.2: 7}), -3)))


@sound("EFFECT_EXTEND", db=-1)
def stretching():
    return room(slide_whistle(0.75, follow([620, 720, 1050, 1700, 1850], 0.75) * wobble(0.75, 7, 0.012)))


@sound("EFFECT_SHRINK", db=-1)
def shrivelling():
    falling = slide_whistle(0.8, follow([1800, 1250, 820, 560, 430], 0.8) * wobble(0.8, 9, [0.01, 0.07]))
    return room(shape(falling, [1, 0.9, 0.4]))


@sound("EFFECT_SUBERI")
def slip():
    squeak = fade(tone(0.2, follow([700, 1100, 2300], 0.2) * wobble(0.2, 60, 0.05), [1, 0.5, 0.25]), 0.01, 0.04)
    return room(mix(at(0, squeak), at(0, whoosh(0.3, [900, 3500]), -6),
                    at(0.18, play(I.XYLOPHONE, "C7 A6 F6 D6 B5 G5", 0.04), -3)))


def cork(pitch):
    """Drawn out of a tube that then rings at `pitch`."""
    pop = decay(tone(0.2, {0: pitch * 0.55, 0.025: pitch, 0.2: pitch * 1.12}, [1, 0.2, 0.25]))
    return room(mix(at(0, whoosh(0.07, [pitch * 3, pitch * 6], 4, [0.4, 1, 0.5]), -12), at(0.06, pop),
                    at(0.06, burst(0.02, 600, 5000), -11)))


@sound("EFFECT_SUPON1")
def big_pop():
    return cork(400)


@sound("EFFECT_SUPON2")
def small_pop():
    return mix(at(0, cork(820)), at(0.13, play(I.GLOCKENSPIEL, "A6", length=0.1), -14))


@sound("EFFECT_ASERI", db=-2)
def flustered():
    drops = [at(0.075 * index, bubble((1050, 1400, 1200)[index % 3], 1.1), -0.4 * index) for index in range(12)]
    return room(mix(*drops, at(0, play(I.XYLOPHONE, "E6 F6 " * 6, 0.075, velocity=70), -1)))


@sound("EFFECT_BOKE")
def punch_line_falls_flat():
    horn = play(I.TROMBONE, "Bb3 A3 Ab3", 0.26, 0.24, bend={0.6: 0, 0.8: -1.5})
    mute = 500 + 900 * np.sin(np.pi * times(duration(horn)) / 0.26) ** 2
    return room(mix(at(0, resonance(horn, mute, 2.5)), at(0.92, play(I.WOODBLOCK, "G4"), -2)))


@sound("EFFECT_PUSH", db=-3)
def tugging_the_cap_down():
    rubber = creak(0.17, [240, 520, 430], ring(0.012, {750: 1, 1500: 0.5}), unevenness=0.04)
    return mix(at(0, rustle(0.16, 500, 3500, [0.4, 1, 0]), -5), at(0.01, rubber), at(0.15, thud(220, 0.08), -6))


@sound("EFFECT_SHOOT", db=-1)
def chalk_flies():
    whistle = shape(tone(0.45, [3000, 2300, 1500, 1000]), [0, 1, 0.7, 0.3, 0])
    return mix(at(0, whoosh(0.45, [5000, 2600, 1200], 5, {0: 0, 0.04: 1, 0.45: 0})), at(0, whistle, -5))


@sound("EFFECT_SWING")
def bat_swings():
    level = {0: 0.1, 0.07: 0.4, 0.14: 1, 0.2: 0.35, 0.32: 0}
    return mix(at(0, whoosh(0.32, [300, 700, 950, 420, 260], 4, level)),
               at(0, whoosh(0.32, [900, 2400, 800], 2, level), -8))


@sound("EFFECT_HIT", db=1)
def chalk_on_forehead():
    return room(mix(at(0, play(I.WOODBLOCK, "E5", velocity=120)), at(0, burst(0.06, 1200, 7000), -3),
                    at(0, thud(240, 0.1), -6)))


@sound("EFFECT_HIT2")
def bump():
    return room(mix(at(0, wood(260, 0.2)), at(0, thud(130), -3), at(0.085, wood(420, 0.12), -5)))


@sound("EFFECT_HIT3", db=1)
def dramatic_blow():
    return reverb(mix(at(0, play(I.TAIKO, "D5", velocity=127), -2), at(0, overdrive(burst(0.25, 350, 2800), 3)),
                      at(0, play(I.ORCHESTRA_DRUMS, "57", length=0.5), -9)), 1.0, -12)


@sound("EFFECT_HIT4")
def heavy_bag_lands():
    return room(mix(at(0, thud(105, 0.3), -1), at(0, burst(0.2, 300, 1500)),
                    at(0.01, rustle(0.3, 900, 6000, [1, 0.3, 0.1, 0]), -5), at(0.13, thud(150, 0.12), -10)))


@sound("EFFECT_DASH")
def dashing_off():
    streak = shape(tone(0.6, {0: 700, 0.07: 2400, 0.6: 900}, [1, 0.3]), {0: 0, 0.03: 1, 0.25: 0.4, 0.6: 0})
    return room(mix(at(0, whoosh(0.8, {0: 700, 0.1: 3500, 0.8: 600}, 2, {0: 0.3, 0.08: 1, 0.35: 0.3, 0.8: 0})),
                    at(0, streak, -4), at(0, thud(180, 0.1), -7)))


@sound("EFFECT_DASH2", db=-1)
def feet_scrabble():
    """Two strides; the registration repeats them."""
    def stride(pitch):
        return mix(at(0, wood(pitch, 0.05)), at(0, burst(0.06, 1200, 6000), -3))

    return wrapped(mix(at(0.003, stride(380)), at(0.073, stride(520), -1)), 0.14)
