"""As much of the MIDI file format as it takes to read abc2midi's output and to feed FluidSynth."""

import struct
from typing import NamedTuple

DRUM_BANK = 128

_NOTE_OFF, _NOTE_ON, _CONTROL, _PROGRAM, _PRESSURE, _BEND, _META = 0x80, 0x90, 0xB0, 0xC0, 0xD0, 0xE0, 0xFF
_SYSTEM_EXCLUSIVE = 0xF0
_DRUM_CHANNEL = 9
_BEND_RANGE = 12
_TICKS_A_SECOND = 2000


class Note(NamedTuple):
    start: float
    length: float
    key: int
    velocity: int


def read(data):
    """The notes, timed in crotchets, of each track that has any."""
    (division,) = struct.unpack_from(">H", data, 12)
    tracks, position = [], 14
    while position < len(data):
        (size,) = struct.unpack_from(">I", data, position + 4)
        tracks.append(_read_track(iter(data[position + 8 : position + 8 + size]), division))
        position += 8 + size
    return [notes for notes in tracks if notes]


def _read_number(stream):
    number = 0
    for byte in stream:
        number = number << 7 | byte & 0x7F
        if byte < 0x80:
            return number
    return None


def _read_track(stream, division):
    notes, held, tick = [], {}, 0
    while (delta := _read_number(stream)) is not None:
        tick += delta
        status, first = next(stream), next(stream)
        kind = status & 0xF0
        if status == _META:
            for _ in range(_read_number(stream)):
                next(stream)
        elif kind not in (_PROGRAM, _PRESSURE):
            second = next(stream)
            if kind == _NOTE_ON and second:
                held[first] = tick, second
            elif kind in (_NOTE_ON, _NOTE_OFF) and first in held:
                start, velocity = held.pop(first)
                # abc2midi starts every note one tick late.
                notes.append(Note((start - 1) / division, (tick - start + 1) / division, first, velocity))
    return sorted(notes)


def _write_number(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def _retune(key, cents):
    """A single-note tuning change for tuning program 0."""
    pitch = round((key + cents / 100) * (1 << 14))
    message = bytes([0x7F, 0x7F, 8, 2, 0, 1, key, pitch >> 14, pitch >> 7 & 0x7F, pitch & 0x7F, 0xF7])
    return bytes([0, _SYSTEM_EXCLUSIVE, len(message)]) + message


def write(bank, program, notes, bends, tuning, seconds):
    """A file for one instrument. Notes and the (time, semitones) bends are in seconds; `tuning` is {key: cents}."""
    channel = _DRUM_CHANNEL if bank == DRUM_BANK else 0
    # The bank, then the registered parameters 0 (the range of a bend) and 3 (the tuning program).
    controls = [(0, bank % DRUM_BANK), (101, 0), (100, 0), (6, _BEND_RANGE), (100, 3), (6, 0)]
    events = [(0, _CONTROL, *control) for control in controls] + [(0, _PROGRAM, program)]
    for time, semitones in bends:
        value = 8192 + round(8191 * semitones / _BEND_RANGE)
        events.append((time, _BEND, value & 0x7F, value >> 7))
    next_start = {}
    for note in sorted(notes, reverse=True):
        # A key is let go before it is struck again, or the late release would cut the new note short.
        end = min(note.start + note.length, next_start.get(note.key, seconds) - 0.002)
        next_start[note.key] = note.start
        events += [(note.start, _NOTE_ON, note.key, note.velocity), (max(end, note.start), _NOTE_OFF, note.key, 0)]
    events.append((seconds, _CONTROL, 123, 0))

    track, previous = bytearray().join(_retune(*entry) for entry in tuning.items()), 0
    for time, kind, *values in sorted(events, key=lambda event: event[0]):
        tick = round(time * _TICKS_A_SECOND)
        track += _write_number(tick - previous) + bytes([kind | channel, *values])
        previous = tick
    track += bytes([0, _META, 0x2F, 0])
    # With no tempo given, a crotchet lasts half a second.
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, _TICKS_A_SECOND // 2, b"MTrk", len(track)) + track
