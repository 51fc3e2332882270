"""Things that are handled, dropped, thrown and broken."""

from studio.dsp import (at, band, between, decay, fade, follow, lowpass, mix, noise, overdrive, resonance, reverb, rng,
                        room, saw, scatter, shape, ticks, tone, wander, wrapped)
from studio.foley import (bell, body, burst, china, click, crackle, creak, metal, ring, rustle, scrape, thud, whoosh,
                          wood)
from studio.library import sound

# School things


@sound("EFFECT_CHALK", db=-2)
def chalk_writes():
    board, layers, start = wood(430, 0.06), [], 0
    for length in (0.1, 0.07, 0.24, 0.06, 0.06, 0.3, 0.12, 0.07, 0.2, 0.06, 0.1, 0.32):
        stroke = scrape(length, body(0.008, 1600, 6500, 12), [1, 0.8, 0.6, 0])
        layers += [at(start, mix(board, 0.8 * click(between(1700, 2400))), rng.uniform(-4, 0)),
                   at(start + 0.012, stroke, rng.uniform(-7, -3))]
        start += length + between(0.05, 0.15)
    return room(mix(*layers))


@sound("EFFECT_MAGICPEN", db=-3)
def marker_squeaks():
    def stroke(pitch):
        squeak = tone(0.11, follow(pitch, 0.11) * wander(0.11, 200, 0.03), [1, 0.5, 0.25])
        return shape(squeak + 0.45 * noise(0.11, 1800, 6000), [0, 1, 0.8, 0])

    return mix(*(at(0.135 * index, stroke([1700, 1350] if index % 2 else [1400, 2100]), rng.uniform(-3, 0))
                 for index in range(6)))


@sound("EFFECT_TONTON", db=-2)
def eraser_bounces():
    floor = mix(lowpass(wood(430, 0.08), 2500), 0.5 * thud(300, 0.06))
    return room(mix(*(at(start, floor, db) for start, db in [(0, 0), (0.22, -3), (0.37, -8), (0.47, -14)])))


@sound("EFFECT_KACHI", db=-5)
def switch():
    return room(mix(at(0, click(1200), -4), at(0.035, click(2000)), at(0.035, wood(700, 0.04), -7)))


@sound("EFFECT_CHARI", db=-3)
def glasses_clink():
    return room(mix(at(0, click(2200), -6), at(0, china(3300, 0.18), -3), at(0.06, bell(3900, 0.5)),
                    at(0.11, china(4400, 0.25), -7)))


# Paper, cloth and leaves


@sound("EFFECT_PAPER", db=-4)
def sheet_of_paper():
    return mix(at(0, rustle(0.5, 1200, 9000, [0.5, 1, 0.2, 0.8, 0.3, 0])), at(0.27, burst(0.06, 500, 3500), -6))


@sound("EFFECT_YABURE", db=1)
def paper_tears():
    level = {0: 0.6, 0.12: 0.8, 0.16: 0.05, 0.22: 0.9, 0.6: 1, 0.68: 0}
    fibres = crackle(0.68, [350, 500, 1500, 2600], 600, 9000)
    rip = resonance(fibres + 3 * ticks(0.68, [70, 110, 260], 0.6), [1300, 1700, 3400], 1.4)
    return room(mix(at(0, shape(rip, level)), at(0, shape(fibres, level), -5)))


@sound("EFFECT_BASA", db=-1)
def book_flops():
    return room(mix(at(0, rustle(0.1, 700, 6000, [0.4, 1]), -5), at(0.08, burst(0.2, 300, 3000)),
                    at(0.08, thud(160, 0.1), -8), at(0.1, rustle(0.28, 1200, 7000, [1, 0.4, 0]), -4)))


@sound("EFFECT_KASA", db=-1)
def umbrella():
    return room(mix(at(0, click(1800), -7), at(0.02, whoosh(0.17, [1500, 4200], 3, [0.3, 0.6, 1]), -8),
                    at(0.18, burst(0.17, 260, 1700)), at(0.18, thud(170, 0.1), -6), at(0.19, click(2300), -10),
                    at(0.19, rustle(0.25, 1800, 8000, [1, 0.3, 0]), -7)))


@sound("EFFECT_BUSH", db=-2)
def branches_shake():
    level = [0.5, 1, 0.25, 0.9, 1, 0.2, 0.6, 0.2, 0]
    return mix(at(0, rustle(0.85, 1800, 9000, level)), at(0, shape(crackle(0.85, 90, 600, 3000), level), -8))


# Breakage


def shards(seconds, rate):
    return scatter(seconds, [rate, rate / 3, rate / 10], lambda: china(between(2000, 6500), between(0.06, 0.3)),
                   [1, 0.5, 0.15])


@sound("EFFECT_GLASS_BREAK2", db=2)
def window_smashes():
    return room(mix(at(0, burst(0.35, 1200, 11000)), at(0, body(0.35, 700, 9000, 60), -1), at(0, thud(200, 0.08), -8),
                    at(0.02, shards(0.7, 170))))


@sound("EFFECT_GLASS_BREAK1")
def pieces_fall():
    return room(mix(at(0, china(1700, 0.3), -3), at(0, burst(0.1, 2500, 11000), -5), at(0.01, shards(1.0, 60)),
                    at(0.23, shards(0.3, 80), -4)))


@sound("EFFECT_GARAKUTA", db=1)
def avalanche_of_boxes():
    rate, level = [30, 45, 22, 6], [1, 1, 0.7, 0.3]
    return room(mix(at(0, scatter(1.4, rate, lambda: wood(between(220, 700), 0.11), level)),
                    at(0.05, scatter(1.3, 7, lambda: metal(between(450, 1000), 0.3), level), -3),
                    at(0, rustle(1.2, 900, 6000, [1, 0.7, 0]), -11), at(0, thud(120), -7),
                    at(1.3, creak(0.45, [9, 16, 40], metal(900, 0.1), [1, 0.6, 0.1]), -9)))


@sound("EFFECT_PAN", db=1)
def bang():
    """A balloon, and the starter's pistol."""
    return reverb(mix(at(0, overdrive(burst(0.11, 400, 7000), 5)), at(0, thud(260, 0.06), -7)), 0.8, -9)


# The ball in the gym


def ball(firmness):
    """The air in a ball rings at the modes of a sphere."""
    air = ring(0.45, {950: 1, 1530: 0.7, 2060: 0.5, 2580: 0.35, 3090: 0.2})
    return mix(at(0, thud(125, 0.16)), at(0, burst(0.07, 300, 1500), -1), at(0, air, -9 + firmness),
               at(0, burst(0.025, 1000, 5000), -12 + firmness))


def gym(dry):
    return reverb(dry, 1.4, -12)


@sound("EFFECT_BALL_BOUND2")
def ball_bounces():
    return gym(mix(at(0, ball(4)), at(0, wood(210, 0.12), -5)))


@sound("EFFECT_BALL_BOUND1")
def ball_hits_the_goal():
    return gym(mix(at(0, ball(2)), at(0, creak(0.3, 19, metal(310, 0.25), [1, 0.3, 0]), -2),
                   at(0.13, rustle(0.3, 1500, 6000, [0, 1, 0.4, 0]), -5)))


@sound("EFFECT_BALL_CATCH", db=-1)
def ball_in_hands():
    caught = decay(ball(-4), db=90)
    return gym(mix(at(0, caught, -3), at(0, burst(0.07, 700, 4000)), at(0.014, burst(0.05, 900, 5000), -4)))


@sound("EFFECT_KICK", db=1)
def ball_kicked():
    return gym(mix(at(0, overdrive(ball(6), 3)), at(0.04, whoosh(0.45, [700, 2200], 3, [0, 1, 0.4, 0]), -9)))


# Machines


@sound("EFFECT_SPRAY", db=-3)
def aerosol():
    def puff(seconds):
        hiss = noise(seconds, 3000, 11000)
        return fade((hiss + 1.5 * resonance(hiss, [5200, 5900], 5)) * wander(seconds, 40, 0.12), 0.012, 0.08)

    return mix(at(0, click(1800), -14), at(0.01, puff(0.2)), at(0.3, puff(0.75)))


@sound("EFFECT_CAR")
def car_passes():
    near = {0: 0.25, 0.35: 0.55, 0.65: 1, 0.95: 0.55, 1.5: 0.18, 2.4: 0}
    firing = follow({0: 88, 0.5: 92, 0.85: 70, 2.4: 66}, 2.4) * wander(2.4, 30, 0.02)
    engine = resonance(overdrive(saw(2.4, firing) + 0.5 * saw(2.4, firing / 2), 2), {0: 450, 0.65: 800, 1.4: 330}, 1.2)
    tyres = whoosh(2.4, {0: 900, 0.6: 1500, 1.0: 750, 2.4: 450}, 0.9, near)
    return fade(mix(at(0, shape(engine, near)), at(0, tyres, -1)), 0.04)


@sound("EFFECT_CLOCK", db=-5)
def clock_ticks():
    tick, tock = (mix(click(pitch * 3), 0.7 * wood(pitch, 0.07)) for pitch in (760, 560))
    return room(mix(*(at(0.5 * index, tock if index % 2 else tick) for index in range(6))))


@sound("EFFECT_DOOR_CHIME")
def doorbell():
    def bar(pitch, seconds):
        return mix(ring(seconds, {pitch: 1, pitch * 1.003: 0.25, pitch * 2.76: 0.22, pitch * 5.4: 0.08}),
                   0.12 * click(1200))

    return room(mix(at(0, bar(784, 1.8)), at(0.5, bar(622, 2.6))))


def telephone_bells():
    """A clapper between two gongs, for one second in every three."""
    low, high = (creak(1.05, 17, bell(pitch, 0.9), 1, 0.05) for pitch in (1180, 1490))
    return mix(at(0.01, low), at(0.039, high), at(0.01, creak(1.05, 34, click(1500), 1), -11))


@sound("EFFECT_PHONE_RINGING1", db=-1)
def telephone_near():
    return wrapped(room(telephone_bells()), 3)


@sound("EFFECT_PHONE_RINGING1_SMALL", db=-8)
def telephone_far():
    return wrapped(reverb(lowpass(lowpass(telephone_bells(), 1700), 2400), 0.7, -3), 3)


@sound("EFFECT_PHONE_RECIEVE", db=-1)
def receiver_lifted():
    return room(mix(at(0, wood(620, 0.06), -2), at(0.05, click(1000)), at(0.11, wood(800, 0.05), -4),
                    at(0.06, bell(1490, 0.7), -10)))


@sound("EFFECT_PHONE_TONE", db=-4)
def caller_has_hung_up():
    """Japan's busy tone, 400 Hz for half of every second, through an earpiece."""
    beep = band(overdrive(fade(tone(0.5, 400), 0.005, 0.008) + 0.02 * noise(0.5, 300, 3000), 2), 350, 3400)
    line = fade(noise(2.7, 400, 3000) + 6 * crackle(2.7, 20, 500, 3000), 0.01, 0.2)
    return mix(at(0, beep), at(1, beep), at(2, beep), at(0, line, -30))
