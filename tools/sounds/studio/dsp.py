"""Oscillators, envelopes, filters, rooms and mixing.

A sound is an array of samples, or two rows of them for stereo. Times are seconds and frequencies hertz. A *contour* is
a value that may change in the course of a sound: a number, a list spread evenly over it, or a {time: value} dict.
"""

import zlib

import numpy as np

RATE = 44100

rng = np.random.RandomState()


def seed(name):
    rng.seed(zlib.crc32(name.encode()))


def samples(seconds):
    return round(seconds * RATE)


def duration(sound):
    return sound.shape[-1] / RATE


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(db):
    return 10 ** (db / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def hertz(key):
    return 440 * 2 ** ((key - 69) / 12)


def between(low, high):
    """A random frequency or rate, even on the octave scale."""
    return low * (high / low) ** rng.rand()


def follow(contour, seconds):
    """A contour's value at every sample."""
    if isinstance(contour, dict):
        return np.interp(times(seconds), list(contour), list(contour.values()))
    values = np.atleast_1d(contour)
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def wobble(seconds, rate, depth):
    """A factor that swings regularly about 1."""
    return 1 + follow(depth, seconds) * np.sin(phase(seconds, rate))


def wander(seconds, rate, depth):
    """A factor that drifts at random about 1."""
    return 1 + depth * follow(rng.uniform(-1, 1, int(seconds * rate) + 2), seconds)


# Sources


def phase(seconds, pitch):
    return 2 * np.pi * np.cumsum(follow(pitch, seconds)) / RATE


def tone(seconds, pitch, harmonics=(1,)):
    pitch = follow(pitch, seconds)
    angle = phase(seconds, pitch)
    return sum(level * np.sin(n * angle) * (n * pitch < 18000) for n, level in enumerate(harmonics, 1))


def saw(seconds, pitch):
    return tone(seconds, pitch, 1 / np.arange(1, 49))


def pulse(seconds, pitch, width=0.5):
    pitch = follow(pitch, seconds)
    angle = phase(seconds, pitch)
    return sum(np.sin(np.pi * n * width) / n * np.cos(n * angle) * (n * pitch < 16000) for n in range(1, 49))


def noise(seconds, low=20, high=16000):
    hiss = band(rng.randn(samples(seconds)), low, high)
    return hiss / hiss.std()


def ticks(seconds, rate, unevenness=0.0):
    """Single-sample impulses at a rate."""
    turns = phase(seconds, follow(rate, seconds) * wander(seconds, 120, unevenness)) // (2 * np.pi)
    return np.diff(turns, prepend=-1) * (1 + unevenness * rng.uniform(-1, 1, len(turns)))


# Envelopes


def shape(sound, level):
    return sound * follow(level, duration(sound))


def fade(sound, attack=0.003, release=0.01):
    end = duration(sound)
    return shape(sound, {0: 0, attack: 1, max(end - release, attack + 1e-6): 1, end: 0})


def decay(sound, attack=0.001, db=55):
    """Dies away by `db` over the sound's length."""
    return fade(sound * gain(-follow([0, db], duration(sound))), attack, min(0.03, duration(sound) / 5))


def fit(sound, seconds):
    """Cut, or padded with silence, to a length."""
    fitted = np.zeros(sound.shape[:-1] + (samples(seconds),))
    kept = min(sound.shape[-1], fitted.shape[-1])
    fitted[..., :kept] = sound[..., :kept]
    return fitted


# Filters


def _transform_size(count):
    return 1 << int(count).bit_length()


def filtered(sound, response):
    """Through an analogue filter, given as a function of i times the frequency."""
    count = sound.shape[-1]
    size = _transform_size(count + 4096)
    s = 1j * np.fft.rfftfreq(size, 1 / RATE)
    return np.fft.irfft(np.fft.rfft(sound, size) * response(s), size)[..., :count]


def _two_poles(s, frequency, q=0.707):
    return (s / frequency) ** 2 + s / (frequency * q) + 1


def lowpass(sound, cutoff):
    return filtered(sound, lambda s: 1 / _two_poles(s, cutoff))


def highpass(sound, cutoff):
    return filtered(sound, lambda s: (s / cutoff) ** 2 / _two_poles(s, cutoff))


def band(sound, low, high):
    return lowpass(highpass(sound, low), high)


def resonance(sound, centre, q):
    """A band-pass whose centre is a contour: a state-variable filter, run sample by sample."""
    slopes = np.tan(np.pi * follow(centre, duration(sound)) / RATE)
    output, first, second = [], 0.0, 0.0
    for value, slope in zip(sound.tolist(), slopes.tolist()):
        passed = (slope * (value - second) + first) / (1 + slope * (slope + 1 / q))
        first = 2 * passed - first
        second += 2 * slope * passed
        output.append(passed / q)
    return np.array(output)


def convolve(sound, response):
    count = sound.shape[-1] + response.shape[-1] - 1
    size = _transform_size(count)
    return np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(response, size), size)[..., :count]


def normalised(sound):
    return sound / np.abs(sound).max()


def overdrive(sound, amount):
    return np.tanh(amount * normalised(sound))


def reverb(sound, seconds, db):
    """In a room that rings for `seconds`, its highs dying first; the room is `db` louder than the direct sound."""

    def response():
        octaves = [(150, 700, 1.0, 0.45), (700, 2800, 0.85, 0.8), (2800, 8000, 0.5, 0.7)]
        tail = mix(*(level * decay(noise(seconds * life, low, high), 0.01, 60) for low, high, life, level in octaves))
        return delayed(tail / np.linalg.norm(tail), 0.004 + 0.008 * seconds)

    room = response() if sound.ndim == 1 else np.array([response(), response()])
    return mix(sound, gain(db) * convolve(mono(sound), room))


def room(sound):
    return reverb(sound, 0.4, -16)


def hall(sound):
    return reverb(sound, 1.5, -9)


# Measuring


def cents_off(sound, key, reach):
    """How far from a key the sound's energy is centred, looking `reach` cents to either side of it."""
    size = 1 << 18
    power = np.abs(np.fft.rfft(mono(sound) * np.hanning(sound.shape[-1]), size))[1:] ** 2
    cents = 1200 * np.log2(np.fft.rfftfreq(size, 1 / RATE)[1:] / hertz(key))
    return np.average(cents, weights=power * (np.abs(cents) < reach))


def loudness_over_time(sound, window):
    """LUFS (ITU-R BS.1770) in a sliding window, every 10 ms."""

    def k_weighting(s):
        shelf = (1.585 * (s / 1682) ** 2 + 1.259 * s / (1682 * 0.707) + 1) / _two_poles(s, 1682)
        return shelf * (s / 38.1) ** 2 / _two_poles(s, 38.1, 0.5)

    weighted = filtered(np.atleast_2d(fit(sound, max(duration(sound), window) + 0.02)), k_weighting)
    energy = np.concatenate([[0], np.cumsum((weighted**2).sum(axis=0))])
    width = samples(window)
    power = (energy[width:] - energy[:-width])[:: samples(0.01)] / width
    return decibels(np.sqrt(np.maximum(power, 0))) - 0.691


def peak_loudness(sound):
    """The loudest fifth of a second, which is about what the ear sums up of a short sound."""
    return loudness_over_time(sound, 0.2).max()


def programme_loudness(sound):
    """The loudness of a long sound, leaving out its rests."""
    power = 10 ** (loudness_over_time(sound, 0.4) / 10)
    power = power[power > power.max() * 1e-5]
    return 10 * np.log10(power[power > power.mean() / 10].mean())


# Mixing


def mono(sound):
    return sound if sound.ndim == 1 else sound.mean(axis=0)


def delayed(sound, seconds):
    return np.concatenate([np.zeros(sound.shape[:-1] + (samples(seconds),)), sound], axis=-1)


def at(start, sound, db=0):
    """A layer of a mix. Layers with equal `db` are equally loud, however they were made."""
    return delayed(sound * gain(db - peak_loudness(sound)), start)


def mix(*layers):
    seconds = max(map(duration, layers))
    return sum(fit(layer, seconds) for layer in layers)


def scatter(seconds, rate, make, level=1):
    """Sounds from `make()` at random times and strengths; `rate` (a second) and `level` are contours."""
    starts = np.flatnonzero(rng.rand(samples(seconds)) < follow(rate, seconds) / RATE)
    level = follow(level, seconds)
    grains = [(start, normalised(make()) * level[start] * between(0.2, 1)) for start in [0, *starts]]
    total = np.zeros(max(start + len(grain) for start, grain in grains))
    for start, grain in grains:
        total[start : start + len(grain)] += grain
    return total


def wrapped(sound, period):
    """One turn of a loop: whatever rings on past its end is heard at its beginning."""
    turns = int(duration(sound) // period) + 1
    whole = fit(sound, turns * samples(period) / RATE)
    return whole.reshape(sound.shape[:-1] + (turns, -1)).sum(axis=-2)
