"""Who plays each voice of the scores, how loud and where on the stage."""

from studio.band import Instrument as I, track
from studio.dsp import RATE, fit, follow, mix, reverb, wobble, wrapped
from studio.library import assets, sound
from studio.score import Score


@sound("BGM_MAIN", db=-1)
def main_theme():
    score = Score("main", swing=0.6)
    band = mix(
        track(I.CLARINET, score.part("clarinet"), -1, -0.1),
        track(I.FLUTE, score.part("flute"), -1, 0.1),
        track(I.RECORDER, score.part("recorder", transpose=12), -2, 0.15),
        track(I.BASSOON, score.part("bassoon"), -4, 0.3),
        track(I.MARIMBA, score.part("marimba"), -5, -0.4),
        track(I.GLOCKENSPIEL, score.part("glockenspiel"), -13, 0.45),
        track(I.STRINGS, score.part("strings"), -10, -0.2),
        track(I.PIZZICATO, score.part("pizzicato"), -10, -0.45),
        track(I.NYLON_GUITAR, score.part("guitar", strum=0.009), -7, 0.35),
        track(I.UPRIGHT_BASS, score.part("bass"), -5),
        track(I.BRUSHES, score.part("brushes"), -18, -0.2),
        track(I.DRUMS, score.part("blocks"), -16, 0.5),
    )
    return wrapped(reverb(band, 1.3, -12), score.seconds)


@sound("BGM_PIANO")
def chorus_accompaniment():
    score = Score("chorus")
    piano = mix(
        track(I.PIANO, score.part("right", strum=0.004, looseness=0.008)),
        track(I.PIANO, score.part("left", pedal=2, looseness=0.008), -3),
    )
    return wrapped(reverb(piano, 2.0, -9), score.seconds)


@sound("BGM_WEDDING")
def wedding_march():
    score = Score("wedding")
    band = mix(
        track(I.TRUMPET, score.part("trumpets"), -1, 0.25),
        track(I.STRINGS, score.part("violins"), -1, -0.3),
        track(I.CHURCH_ORGAN, score.part("organ"), -4),
        track(I.CHURCH_ORGAN, score.part("pedal"), -8),
        track(I.TIMPANI, score.part("timpani"), -9, -0.2),
        track(I.ORCHESTRA_DRUMS, score.part("cymbals"), -14, 0.3),
    )
    return wrapped(reverb(band, 2.4, -8), score.seconds)


@sound("BGM_RECORDER", db=-1)
def recorder_lesson():
    score = Score("recorder")
    # No two children are quite in tune or in time.
    pupils = [("first", -0.6, 0.0), ("first", -0.2, 0.13), ("second", 0.2, -0.11), ("second", 0.6, 0.05)]
    recorders = [track(I.RECORDER, score.part(voice, looseness=0.02), -5, pan, bend) for voice, pan, bend in pupils]
    return wrapped(reverb(mix(*recorders, track(I.PIANO, score.part("piano"), -4)), 0.9, -11), score.seconds)


@sound("BGM_FRADANCE")
def hula():
    score = Score("hula", swing=0.62)
    tune = score.part("steel", looseness=0)
    # The steel slides up into every long note.
    slides = {}
    for start in sorted({note.start for note in tune if note.length > 1}):
        slides.update({start - 0.03: 0, start: -1.5, start + 0.1: -0.5, start + 0.22: 0})
    seconds = max(note.start + note.length for note in tune) + 3
    bend = follow(slides, seconds) + wobble(seconds, 5.2, 0.12) - 1
    band = mix(
        track(I.STEEL_GUITAR, tune, 0, -0.15, bend),
        track(I.UKULELE, score.part("ukulele", strum=0.011), -4, 0.4),
        track(I.UPRIGHT_BASS, score.part("bass"), -5),
        track(I.DRUMS, score.part("gourd"), -13, -0.4),
    )
    return wrapped(reverb(band, 1.6, -11), score.seconds)


@sound("BGM_SAMBA", db=1)
def samba():
    score = Score("samba")
    band = mix(
        track(I.TRUMPET, score.part("brass", transpose=-12), -2, -0.2),
        track(I.FLUTE, score.part("brass"), -4, 0.2),
        track(I.TROMBONE, score.part("trombone", transpose=-12), -8, 0.3),
        track(I.UKULELE, score.part("cavaquinho", strum=0.005), -7, -0.5),
        track(I.ELECTRIC_BASS, score.part("bass"), -6),
        track(I.DRUMS, score.part("surdo"), -6),
        track(I.DRUMS, score.part("shaker"), -8, 0.3),
        track(I.DRUMS, score.part("agogo"), -10, -0.3),
        track(I.DRUMS, score.part("whistle"), -8, 0.2),
    )
    return wrapped(reverb(band, 0.9, -14), score.seconds)


@sound("BGM_TV")
def television_show():
    score = Score("television")
    band = mix(
        track(I.BRASS, score.part("tune", transpose=-12), 0, -0.1),
        track(I.XYLOPHONE, score.part("tune"), -7, 0.35),
        track(I.TROMBONE, score.part("horns"), -8, 0.3),
        track(I.ELECTRIC_PIANO, score.part("keys"), -7, -0.4),
        track(I.ELECTRIC_BASS, score.part("bass"), -5),
        track(I.DRUMS, score.part("drums", looseness=0.002), -6),
    )
    return wrapped(reverb(band, 1.0, -14), score.seconds)


@sound("BGM_END")
def ending():
    (asset,) = assets(["BGM_END"])
    introduction = asset.loop_start / RATE
    score = Score("ending", crotchet=introduction / 32)
    band = mix(
        track(I.MUSIC_BOX, score.part("musicbox"), -5, 0.25),
        track(I.FLUTE, score.part("melody"), -1, -0.1),
        track(I.OBOE, score.part("oboe"), -1, 0.15),
        track(I.STRINGS, score.part("violins") + score.part("violins", transpose=12), 1, -0.25),
        track(I.CELLO, score.part("cello"), -7, 0.35),
        track(I.STRINGS, score.part("strings"), -9),
        track(I.PIANO, score.part("piano", pedal=2), -4),
        track(I.HARP, score.part("harp", pedal=4), -7, -0.45),
        track(I.UPRIGHT_BASS, score.part("bass"), -9),
    )
    piece = fit(reverb(band, 2.1, -9), score.seconds)
    # Its last moment turns into that of the introduction, which has the same notes and runs on into the loop start.
    blend = follow([0, 1], 0.25)
    last, lead_in = piece[:, -len(blend) :], piece[:, asset.loop_start - len(blend) : asset.loop_start]
    last[:] = last * (1 - blend) ** 0.5 + lead_in * blend**0.5
    return piece
