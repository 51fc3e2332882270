#!/usr/bin/python3
"""Measures the Ogg files in content/sounds as the game plays them. The exit status is 1 if any is faulty."""

import argparse
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

from studio import dsp, library, mastering

MOST_BYTES = 12_000_000
PIANO_KEYS = {f"EFFECT_PIANO_{name}": key for name, key in
              dict(DO1=60, RE1=62, MI1=64, FA1=65, SO1=67, RA1=69, SHI1=71, DO2=72, RE2=74).items()}

# The range that each figure must lie in. docs/sounds.md says what they mean.
LIMITS = {
    "off_target": (-2.5, 1),
    "peak": (-30, -1),
    "phone": (-6, 1),
    "onset_ms": (-5, 50),
    "end": (-200, -45),
    "seam": (0, 1.5),
    "cents": (-5, 5),
}


def onset_ms(asset, sound):
    envelope = np.abs(sound).max(axis=0)
    return 1000 * (np.argmax(envelope > envelope.max() * dsp.gain(-26)) - asset.offset) / dsp.RATE


def seam(asset, sound):
    """The kink where the end meets the loop start, as a multiple of the sharpest kink in the 20 ms on either side."""
    reach = dsp.samples(0.02)
    joined = np.concatenate([sound[:, -reach:], sound[:, asset.loop_start :][:, :reach]], axis=1)
    kinks = np.abs(np.diff(joined, 2)).max(axis=0)
    across = [reach - 2, reach - 1]
    return kinks[across].max() / max(np.delete(kinks, across).max(), 1e-3)


def measure(asset, sound):
    played = sound[:, asset.offset :]
    loudness = mastering.loudness(asset, played)
    figures = {
        "seconds": dsp.duration(played),
        "lufs": loudness,
        "off_target": loudness - mastering.target_loudness(asset, library.recipes()[asset.name]),
        "peak": dsp.decibels(np.abs(played).max() * asset.volume),
        "phone": mastering.loudness(asset, dsp.highpass(played, 300)) - loudness,
    }
    if not asset.is_music:
        figures["onset_ms"] = onset_ms(asset, sound)
    if asset.loops:
        figures["seam"] = seam(asset, sound)
    else:
        figures["end"] = dsp.decibels(np.abs(played[:, -dsp.samples(0.002) :]).max() * asset.volume)
    if asset.name in PIANO_KEYS:
        figures["cents"] = dsp.cents_off(dsp.fit(played, 0.7), PIANO_KEYS[asset.name], reach=600)
    return figures


def picture(asset, sound, width):
    """The name, the waveform, and a spectrogram from 60 Hz to 16 kHz that spans 70 dB."""
    played = dsp.mono(sound[:, asset.offset :]) * asset.volume
    size = 4096 if len(played) > dsp.samples(5) else 1024 if len(played) > dsp.samples(0.8) else 512
    starts = np.linspace(0, len(played), width, endpoint=False).astype(int)
    frames = np.lib.stride_tricks.sliding_window_view(np.pad(played, size // 2), size)[starts]
    rows = (np.geomspace(16000, 60, 150) * 8192 / dsp.RATE).astype(int)
    db = dsp.decibels(np.abs(np.fft.rfft(frames * np.hanning(size), 8192))[:, rows].T)
    heat = np.clip(1 + (db - db.max()) / 70, 0, 1)
    colours = np.clip(np.stack([2.2 * heat - 0.4, 2.4 * heat - 1.4, 0.6 * np.sin(4 * heat)], axis=-1), 0, 1)

    image = Image.new("RGB", (width, 200), "#222")
    image.paste(Image.fromarray((255 * colours).astype(np.uint8)), (0, 50))
    draw = ImageDraw.Draw(image)
    draw.text((2, 1), f"{asset.name} {dsp.duration(played):.2f} s")
    for x, peak in enumerate(np.maximum.reduceat(np.abs(played), starts)):
        draw.line([x, 49, x, 49 - 45 * peak], "#8cf")
    return image


def write_sheets(folder, kind, sounds, columns, rows):
    width = 1800 // columns
    for first in range(0, len(sounds), columns * rows):
        sheet = Image.new("RGB", (1800, 204 * rows), "white")
        for index, (asset, sound) in enumerate(sounds[first : first + columns * rows]):
            sheet.paste(picture(asset, sound, width - 4), (index % columns * width, index // columns * 204))
        sheet.save(folder / f"{kind}-{first // (columns * rows) + 1}.png")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="ASSET", help="all of them if none is named")
    parser.add_argument("--sheets", type=Path, metavar="FOLDER", help="also draw their spectrograms there")
    arguments = parser.parse_args()

    assets = library.assets(arguments.names)
    faults = [f"{asset.name}: no file" for asset in assets if not asset.path.exists()]
    sounds = [(asset, asset.read()) for asset in assets if asset.path.exists()]
    for asset, sound in sounds:
        figures = measure(asset, sound)
        print(f"{asset.name:28}", *(f"{name}={value:<6.1f}" for name, value in figures.items()))
        faults += [f"{asset.name}: {name} is {figures[name]:.1f}, outside {low} to {high}"
                   for name, (low, high) in LIMITS.items() if name in figures and not low <= figures[name] <= high]

    total = sum(path.stat().st_size for path in library.SOUNDS.glob("*.ogg"))
    print(f"all files: {total / 1e6:.1f} MB")
    if total > MOST_BYTES:
        faults.append(f"the files take more than {MOST_BYTES / 1e6:.0f} MB")

    if arguments.sheets:
        arguments.sheets.mkdir(parents=True, exist_ok=True)
        write_sheets(arguments.sheets, "music", [pair for pair in sounds if pair[0].is_music], columns=1, rows=8)
        write_sheets(arguments.sheets, "effects", [pair for pair in sounds if not pair[0].is_music], columns=5, rows=5)
    if faults:
        raise SystemExit("\n".join(faults))


if __name__ == "__main__":
    main()
