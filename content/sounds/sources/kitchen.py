"""Water, cooking and tea."""

from studio.dsp import at, between, decay, fade, mix, noise, room, scatter, shape, wander
from studio.foley import bubble, bubbles, china, click, crackle, creak, metal, pour, rustle, thud, whoosh
from studio.library import sound


@sound("EFFECT_WATER", db=1)
def bucket_emptied():
    sheet = decay(noise(1.1, 400, 7000) * wander(1.1, 35, 0.7), 0.03, 32)
    return room(mix(at(0, bubbles(0.2, 70, 300, 900), -7), at(0.12, sheet), at(0.13, thud(140), -9),
                    at(0.13, bubbles(1.0, [700, 250, 40], 450, 4500, [1, 0.6, 0.3]), -1),
                    at(1.0, bubbles(0.9, 7, 800, 2000), -12)))


@sound("EFFECT_WATER2", db=-2)
def water_server():
    glugs = [at(start, bubble(pitch, 0.9), -3) for start, pitch in [(0.45, 270), (0.68, 330), (0.95, 290)]]
    return room(mix(at(0, click(1000), -9), at(0.03, pour(1.4, [900, 1300, 2300])), *glugs))


@sound("EFFECT_POUR_POT", db=-2)
def filling_the_teapot():
    return room(mix(at(0, pour(2.4, [420, 560, 800, 1250])), at(0, bubbles(2.2, 30, 280, 600), -7)))


@sound("EFFECT_POUR_CUP", db=-3)
def filling_a_cup():
    return room(pour(0.95, [1050, 1450, 2300]))


@sound("EFFECT_FUTTOU", db=-1)
def kettle_boils():
    level = [0.5, 0.8, 1, 1, 1, 0.2]
    return room(mix(at(0, bubbles(2.9, [40, 90, 110, 60], 220, 1100, level)),
                    at(0, fade(noise(2.9, 250, 1100) * wander(2.9, 18, 0.6), 0.05, 0.7), -8),
                    at(0.3, whoosh(2.6, [2600, 3400, 3600], 4, [0, 0.5, 1, 1, 0]), -8), at(2.7, click(1300), -6)))


@sound("EFFECT_TEALEAF", db=-5)
def leaves_into_the_pot():
    level = [0.6, 1, 0.3, 1, 0.5, 0]
    return room(mix(at(0, rustle(0.8, 3000, 11000, level)),
                    at(0, scatter(0.8, 70, lambda: china(between(2600, 3400), 0.04), level), -6),
                    at(0.82, metal(1500, 0.12), -8)))


@sound("EFFECT_SAUCER", db=-2)
def lid_on_the_teapot():
    lid = china(1900, 0.22)
    return room(mix(at(0, lid, -2), at(0.07, china(1350, 0.35)), at(0.12, creak(0.14, [24, 55], lid, [1, 0.1]), -8)))


@sound("EFFECT_FRY_DUMPLING", db=-2)
def dumplings_sizzle():
    level = {0: 0, 0.04: 1, 0.6: 0.7, 2.2: 0.5, 3: 0}
    return mix(at(0, shape(noise(3, 2500, 10000) * wander(3, 50, 0.35), level), -2),
               at(0, shape(crackle(3, 900, 1500, 11000), level)), at(0, shape(crackle(3, 25, 700, 5000), level), -9))
