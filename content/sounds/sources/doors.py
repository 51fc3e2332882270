"""Doors, lockers and furniture."""

from studio.dsp import at, between, decay, lowpass, mix, noise, reverb, room, scatter, shape, tone
from studio.foley import body, bubble, burst, china, click, crackle, creak, metal, rustle, scrape, thud, whoosh, wood
from studio.library import sound


@sound("EFFECT_DOOR_SLIDE")
def classroom_door():
    level = [0.5, 1, 1, 0.7]
    return room(mix(at(0, wood(420, 0.08), -9), at(0, creak(0.7, [16, 30, 34, 22], wood(240, 0.1), level, 0.5)),
                    at(0, scrape(0.7, wood(330, 0.03), level), -5),
                    at(0.05, scatter(0.6, 22, lambda: china(between(1300, 1900), 0.07)), -13),
                    at(0.72, wood(190, 0.22), 1)))


@sound("EFFECT_DOOR_SLIDE2")
def front_door():
    """Glass in a light frame, on a metal rail."""
    level = [0.4, 1, 0.9, 0.8, 0.3]
    return room(mix(at(0, click(1100), -6), at(0.04, creak(0.95, [22, 44, 48, 26], metal(380, 0.07), level, 0.45)),
                    at(0.04, scrape(0.95, wood(200, 0.04), level), -6),
                    at(0.08, scatter(0.9, 35, lambda: china(between(1700, 2900), 0.09), level), -7),
                    at(1.0, metal(260, 0.18), -3)))


@sound("EFFECT_DOOR1")
def hinged_door():
    return room(mix(at(0, click(900), -4), at(0.07, metal(600, 0.1), -2), at(0.08, wood(200), -4),
                    at(0.2, creak(0.55, [260, 480, 560, 430], body(0.03, 800, 3600, 7), unevenness=0.03), -5)))


@sound("EFFECT_WOOD_OPEN", db=-1)
def cupboard():
    return room(mix(at(0, wood(520, 0.09), -2), at(0.02, scrape(0.16, wood(450, 0.03), [0.5, 1, 0]), -9),
                    at(0.16, wood(340, 0.15))))


@sound("EFFECT_LOCKER_OPEN")
def locker_opens():
    return room(mix(at(0, click(1300), -3), at(0.05, metal(420, 0.6)),
                    at(0.14, creak(0.26, [620, 900, 840], body(0.03, 1200, 4500, 6), unevenness=0.02), -9)))


@sound("EFFECT_LOCKER_CLOSE")
def locker_closes():
    return room(mix(at(0, metal(210, 1.0)), at(0, thud(140, 0.12), -7), at(0.045, click(1500), -6)))


@sound("EFFECT_BAN", db=2)
def locker_bursts():
    return reverb(mix(at(0, metal(130, 1.6)), at(0, burst(0.22, 300, 4000), 1), at(0, thud(90, 0.3), -4),
                      at(0.16, metal(300, 0.3), -10)), 0.7, -10)


@sound("EFFECT_GACHAGACHA")
def rusty_lock_rattles():
    latch, door = metal(750, 0.11), metal(260, 0.2)
    tugs = [(at(start, latch, db - 1), at(start + 0.055, door, db), at(start + 0.08, click(1700), db - 7))
            for start, db in [(0, 0), (0.17, -2), (0.42, 0), (0.57, -1), (0.73, -4)]]
    return room(mix(*(layer for tug in tugs for layer in tug)))


def bottles():
    return scatter(0.25, 20, lambda: china(between(1500, 2600), 0.2), [1, 0.4])


@sound("EFFECT_REIZOUKO_OPEN", db=-2)
def fridge_opens():
    hum = shape(tone(0.9, 100, [0.3, 0.6, 0.5, 0.4, 0.2, 0.2]) + 0.3 * noise(0.9, 300, 1500), [0, 1, 0.7, 0])
    return room(mix(at(0, shape(crackle(0.08, 2500, 500, 3000), [0.4, 1]), -6), at(0.07, bubble(270, 0.6), -3),
                    at(0.07, burst(0.14, 300, 1600)), at(0.14, bottles(), -9), at(0.12, hum, -16)))


@sound("EFFECT_REIZOUKO_CLOSE", db=-2)
def fridge_closes():
    return room(mix(at(0, thud(115, 0.22), -2), at(0, lowpass(wood(280, 0.13), 1500)), at(0.03, bottles(), -12),
                    at(0.02, decay(noise(0.25, 700, 2500), 0.02, 35), -13)))


@sound("EFFECT_CHAIR")
def chair_pushed_back():
    legs = creak(0.33, [90, 170, 150, 110], body(0.06, 330, 2800, 16), [0.6, 1, 0.8, 0.2], 0.2)
    return room(mix(at(0, wood(300), -3), at(0.02, legs), at(0.35, wood(250), -1), at(0.42, metal(520, 0.13), -8)))


@sound("EFFECT_HIKIZURU", db=-1)
def dragging():
    level = [0.5, 1, 0.6, 1, 0.8, 0]
    return room(mix(at(0, scrape(0.7, body(0.05, 200, 2200, 30), level)),
                    at(0, creak(0.7, [35, 55, 40], metal(170, 0.09), level, 0.6), -3),
                    at(0, shape(crackle(0.7, 400, 1200, 5000), level), -10)))


@sound("EFFECT_CURTAIN", db=-2)
def curtain_rings():
    level = [0.4, 1, 0.9, 0.3, 0]
    return room(mix(at(0, whoosh(0.55, [2400, 4600, 3600], 2, level)),
                    at(0, scatter(0.5, [70, 150, 50], lambda: click(between(1900, 3000)), level), -2),
                    at(0.05, rustle(0.55, 400, 2000, level), -9), at(0.5, click(1600), -11)))
