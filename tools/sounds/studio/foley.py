"""Models of things that are struck, rubbed, crumpled and poured, and of voices."""

import numpy as np

from .dsp import (RATE, at, band, between, convolve, decay, duration, fade, follow, lowpass, mix, noise, normalised,
                  overdrive, phase, resonance, rng, samples, scatter, shape, ticks, times, tone, wander)

# Solids


def ring(seconds, partials):
    """A struck thing with {frequency: level} partials; the higher they are, the sooner they die."""
    t = times(seconds)
    lowest = min(partials)
    modes = (level * np.sin(2 * np.pi * f * t) * np.exp(-6.5 * t / seconds * (f / lowest) ** 0.4)
             for f, level in partials.items() if f < 18000)
    return fade(normalised(sum(modes)), 0.0002, seconds / 10)


def body(seconds, low, high, count):
    """A struck thing of irregular shape, with `count` partials between two frequencies."""
    edges = np.geomspace(low, high, count + 1)
    return ring(seconds, {between(a, b): rng.choice([-1, 1]) * between(0.3, 1) * (low / a) ** 0.15
                          for a, b in zip(edges, edges[1:])})


def burst(seconds, low, high):
    return normalised(decay(noise(seconds, low, high), 0.0004))


def wood(pitch, seconds=0.14):
    return mix(body(seconds, pitch, pitch * 9, 22), 0.35 * burst(0.02, pitch * 2, 6000))


def click(pitch):
    """A latch, a switch or a small piece of plastic."""
    return mix(body(0.04, pitch, min(pitch * 5, 11000), 10), 0.4 * burst(0.006, pitch, 11000))


def metal(pitch, seconds):
    """A sheet of steel or tin."""
    return mix(body(seconds, pitch, min(pitch * 24, 10000), 70), 0.4 * burst(0.03, pitch * 3, 8000))


def china(pitch, seconds=0.25):
    """Porcelain or, higher up, glass."""
    partials = {pitch * ratio * between(0.95, 1.05): between(0.3, 1) for ratio in (1, 1.6, 2.3, 3.1, 4.3)}
    return mix(ring(seconds, partials), 0.4 * burst(0.005, 2000, 12000))


def bell(pitch, seconds):
    """A small gong or bell, whose paired partials beat."""
    partials = {1: 1, 1.004: 0.5, 2.32: 0.55, 2.331: 0.3, 3.9: 0.3, 5.7: 0.12}
    return ring(seconds, {pitch * ratio: level for ratio, level in partials.items()})


def thud(pitch, seconds=0.2):
    """Something soft and heavy. It is driven into overtones, as a phone's speaker has no bass."""
    drop = pitch * (1 + 1.2 * np.exp(-times(seconds) / 0.015))
    return mix(overdrive(decay(tone(seconds, drop)), 2.2), 0.9 * burst(seconds * 0.7, pitch * 2, pitch * 8))


def clap():
    slap = burst(between(0.05, 0.08), 400, 9000)
    cupped = normalised(resonance(slap, between(800, 2200), 3.5))
    return mix(cupped, 0.3 * slap)


def applause(seconds, people):
    """People who each clap at a pace and with hands of their own, and stop one after another."""
    total = np.zeros(samples(seconds + 0.2))
    for person in range(people):
        hands, pace, nearness = clap(), between(0.19, 0.3), between(0.25, 1)
        start, stop = 0.35 * person / people, seconds * rng.uniform(0.6, 1)
        while start < stop:
            stroke = hands * nearness * between(0.6, 1) * min(1, 0.25 + (seconds - start) / (0.45 * seconds))
            total[samples(start) : samples(start) + len(stroke)] += stroke
            start += pace * between(0.9, 1.1)
    return total


# Friction and air


def crackle(seconds, rate, low, high):
    """Tiny fractures, a few of them much stronger than the rest: paper, leaves, biscuits, hot fat."""
    count = samples(seconds)
    snaps = (rng.rand(count) < follow(rate, seconds) / RATE) * rng.randn(count) * rng.lognormal(0, 0.5, count)
    return normalised(band(convolve(snaps, burst(0.004, 200, 14000))[:count], low, high))


def rustle(seconds, low, high, level):
    """Cloth, paper or foliage in motion."""
    air = 0.1 * noise(seconds, low, high) * wander(seconds, 45, 0.8)
    return shape(air + crackle(seconds, 900, low, high), level)


def creak(seconds, rate, resonator, level=(0, 1, 1, 0), unevenness=0.15):
    """Sticking and slipping `rate` times a second, heard through the thing that does it."""
    return convolve(shape(ticks(seconds, rate, unevenness), level), resonator)


def scrape(seconds, resonator, level):
    return convolve(shape(noise(seconds) * wander(seconds, 60, 0.8), level), resonator)


def whoosh(seconds, centre, q=2.5, level=(0, 0.4, 1, 0.3, 0)):
    return shape(resonance(noise(seconds, 150, 6000), centre, q), level)


def slide_whistle(seconds, pitch):
    pitch = follow(pitch, seconds) * wander(seconds, 25, 0.006)
    return fade(tone(seconds, pitch, [1, 0.08, 0.14, 0.02]) + 0.4 * resonance(noise(seconds), pitch, 12), 0.02, 0.05)


# Water


def bubble(pitch, rise=0.5):
    """A bubble rings the shorter the smaller it is, and rises in pitch as it nears the surface."""
    seconds = 7 / (0.043 * pitch + 0.0014 * pitch**1.5)
    return decay(tone(seconds, [pitch, pitch * (1 + rise)]), 0.0008)


def bubbles(seconds, rate, low, high, level=1):
    return scatter(seconds, rate, lambda: bubble(between(low, high), between(0.1, 0.7)), level)


def pour(seconds, air_column):
    """A stream into a vessel, whose air column rings higher as it fills."""
    stream = bubbles(seconds, 260, 500, 4500, {0: 1, seconds * 0.8: 0.8, seconds: 0.1})
    splash = fade(noise(duration(stream), 400, 7000) * wander(duration(stream), 30, 0.9), 0.02, seconds / 3)
    vessel = resonance(stream + 0.3 * splash, air_column, 11)
    return mix(at(0, stream, -3), at(0, vessel), at(0, splash, -15), at(seconds + 0.03, bubble(1100), -14))


# Voices

_FORMANTS = {
    "a": (780, 1200, 2650, 3500),
    "i": (300, 2250, 2950, 3600),
    "u": (340, 1150, 2300, 3400),
    "e": (480, 1900, 2550, 3500),
    "o": (480, 820, 2600, 3400),
    "n": (250, 1000, 2300, 3300),
}
_BANDWIDTHS = (110, 130, 190, 260)


def voice(seconds, pitch, vowels, size=1.0, breath=0.04):
    """Glides through a string of vowels (and n). `size` is that of the throat: 1 a man's, 0.8 a child's."""
    pitch = follow(pitch, seconds) * wander(seconds, 60, 0.008)
    tracks = [follow(track, seconds) / size for track in np.array([_FORMANTS[vowel] for vowel in vowels]).T]
    angle = phase(seconds, pitch)
    voiced = 0
    for n in range(1, int(7000 / size / pitch.min())):
        response = 1 / n
        for centre, width in zip(tracks, _BANDWIDTHS):
            response = response * centre**2 / (centre**2 - (n * pitch) ** 2 + 1j * n * pitch * width / size)
        voiced = voiced + np.imag(response * np.exp(1j * n * angle))
    air = sum(resonance(noise(seconds), track, 6) for track in tracks[:3])
    return (voiced / voiced.std() + breath * air / air.std()) * wander(seconds, 30, 0.1)


def chatter(seconds, pitch, size):
    """One person talking, too far off to be understood."""
    phrases, start = [], rng.uniform(0, 0.3)
    while start < seconds:
        count = rng.randint(3, 9)
        length = count * between(0.11, 0.16)
        melody = pitch * np.linspace(1.15, 0.85, count) * rng.uniform(0.88, 1.12, count)
        syllables = np.abs(np.sin(phase(length, count / length / 2 * wander(length, 8, 0.3)))) ** 0.8
        words = voice(length, melody, rng.choice(list("aaiueeoon"), count + 1), size, breath=0.3)
        phrases.append(at(start, fade(words * syllables, 0.02, 0.06), rng.uniform(-5, 0)))
        start += length + between(0.08, 0.5)
    return lowpass(mix(*phrases), 3200)
