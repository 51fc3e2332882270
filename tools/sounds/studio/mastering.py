"""Fits a sound to its registration: its start, its end and its level."""

import numpy as np

from .dsp import (RATE, decibels, delayed, duration, fade, fit, gain, highpass, peak_loudness, programme_loudness,
                  samples)

# At the registered volume. Effects stand a little in front of the music, and leave room for it under full scale.
MUSIC_LUFS = -21
EFFECT_LUFS = -18
CEILING_DB = -3

_MOST_LIMITING_DB = 7
_SHORTEST_SECONDS = 0.2


def target_loudness(asset, recipe):
    return (MUSIC_LUFS if asset.is_music else EFFECT_LUFS) + recipe.db


def loudness(asset, sound):
    """As the player hears it, at the registered volume."""
    return (programme_loudness if asset.is_music else peak_loudness)(sound * asset.volume)


def master(asset, recipe, sound):
    if not asset.loops:
        sound = _trimmed(highpass(sound, 40))
    # A volume below 1 must not push the file itself to full scale.
    ceiling = min(gain(CEILING_DB) / asset.volume, gain(-1.5))
    most_db = decibels(ceiling / np.abs(sound).max()) + _MOST_LIMITING_DB
    db, levelled = 0, sound
    for _ in range(4):  # limiting takes some loudness away again
        db = min(db + target_loudness(asset, recipe) - loudness(asset, levelled), most_db)
        levelled = _limited(sound * gain(db), ceiling)
    if asset.is_music and asset.offset:
        # Led into by its own end, the loop is encoded without an edge at its start.
        lead_in = fade(levelled[..., -asset.offset :], asset.offset / RATE / 2, 1e-6)
        return np.concatenate([lead_in, levelled], axis=-1)
    return delayed(levelled, asset.offset / RATE)


def _envelope(sound):
    return np.abs(np.atleast_2d(sound)).max(axis=0)


def _trimmed(sound):
    envelope = _envelope(sound)
    first = np.flatnonzero(envelope > envelope.max() * gain(-36))[0]
    last = np.flatnonzero(envelope > envelope.max() * gain(-54))[-1]
    kept = sound[..., max(0, first - samples(0.001)) : last]
    kept = fade(kept, 0.0005, duration(kept) / 8)
    return fit(kept, max(duration(kept), _SHORTEST_SECONDS))


def _limited(sound, ceiling):
    """Ducks smoothly for a few milliseconds around each peak above the ceiling."""
    reach = samples(0.002)
    needed = ceiling / np.maximum(_envelope(sound), ceiling)
    windows = np.lib.stride_tricks.sliding_window_view(np.pad(needed, 2 * reach, "edge"), 2 * reach + 1)
    smoothing = np.hanning(2 * reach + 1)
    return sound * np.convolve(windows.min(axis=1), smoothing / smoothing.sum(), "valid")
