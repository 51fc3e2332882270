"""Buttons, rewards and verdicts. The tuned ones are in F, like the music that they are heard over."""

from studio.band import Instrument as I, play, track
from studio.dsp import at, decay, fade, fit, lowpass, mix, pulse, reverb, room, saw
from studio.foley import bubble, burst, click, creak, rustle, thud, whoosh, wood
from studio.library import sound
from studio.score import Score


@sound("SYSTEM_BUTTON", db=-3)
def button():
    bar = decay(fit(play(I.MARIMBA, "C6"), 0.25), db=25)
    return mix(at(0, bar), at(0, bubble(560, 0.9), -3), at(0, click(1500), -16))


@sound("SYSTEM_STAMP")
def rubber_stamp():
    return room(mix(at(0, thud(150, 0.16), -2), at(0, wood(330)), at(0.002, burst(0.05, 900, 5000), -6),
                    at(0.17, rustle(0.06, 1500, 6000, [0, 1, 0]), -22)))


@sound("SYSTEM_RELEASE")
def unlocking():
    return reverb(mix(at(0, click(1700), -9), at(0.06, click(1100), -6),
                      at(0.08, play(I.HARP, "F4 A4 C5 F5 G5 A5 C6", 0.04, 0.6), -2),
                      at(0.36, play(I.CELESTA, "F6 A6 C7", 0.03, 0.6))), 1.2, -11)


@sound("SYSTEM_ITEMGET")
def item_found():
    return reverb(mix(at(0, play(I.MARIMBA, "C5 F5 A5 C6", 0.07)), at(0, play(I.PIZZICATO, "F4"), -6),
                      at(0.28, play(I.GLOCKENSPIEL, "C6 F6", length=0.4), -2),
                      at(0.28, play(I.PIZZICATO, "A4 F5"), -4)), 0.9, -13)


@sound("SYSTEM_CAMERA", db=-1)
def shutter():
    return mix(at(0, click(1900), -2), at(0.012, click(800), -6), at(0.01, burst(0.09, 2500, 9000), -7),
               at(0.095, click(1300)), at(0.1, burst(0.13, 1800, 8000), -3),
               at(0.2, creak(0.2, [170, 240, 220], click(1400)), -12))


@sound("SYSTEM_CLEAR", db=2)
def fanfare():
    score = Score("clear")
    return reverb(mix(track(I.TRUMPET, score.part("tune"), 0, 0.1),
                      track(I.GLOCKENSPIEL, score.part("tune", transpose=12), -9, 0.4),
                      track(I.HORN, score.part("harmony"), -4, -0.3),
                      track(I.PIZZICATO, score.part("bass"), -6),
                      track(I.HARP, score.part("harp", pedal=4), -6, -0.4)), 1.3, -10)


@sound("SYSTEM_PAGE", db=-4)
def page_turn():
    return mix(at(0, rustle(0.12, 1500, 8000, [0.5, 1, 0.2]), -5), at(0.05, whoosh(0.26, [1200, 3400, 1800], 1), -2),
               at(0.26, burst(0.09, 350, 4000), -9))


@sound("EFFECT_DECISITON")
def decision():
    return reverb(mix(at(0, play(I.XYLOPHONE, "F5 C6", 0.075)), at(0.075, play(I.CELESTA, "F6 C6", length=0.25), -2),
                      at(0, play(I.WOODBLOCK, "C5"), -10)), 0.7, -14)


@sound("EFFECT_SELECT", db=-2)
def selection():
    return room(mix(at(0, play(I.PIZZICATO, "A5")), at(0, bubble(900, 0.8), -5), at(0.05, play(I.MARIMBA, "D6"), -4)))


@sound("EFFECT_CORRECT")
def right_answer():
    chime = "A6 F6 A6 F6"
    return reverb(mix(at(0, play(I.VIBRAPHONE, chime.replace("6", "5"), 0.13, 0.5, 120)),
                      at(0, play(I.GLOCKENSPIEL, chime, 0.13), -8)), 0.8, -14)


@sound("EFFECT_INCORRECT", db=-1)
def wrong_answer():
    def buzzer(seconds):
        return fade(lowpass(saw(seconds, 156) + pulse(seconds, 161, 0.15), 2600), 0.004, 0.03)

    return room(mix(at(0, buzzer(0.13), -1), at(0.19, buzzer(0.5)),
                    at(0, play(I.BASSOON, "Eb3", length=0.1), -5), at(0.19, play(I.BASSOON, "Eb3", length=0.45), -4)))


@sound("EFFECT_DOWN", db=-1)
def patience_sinks():
    return room(mix(at(0, play(I.CLARINET, "G5 Eb5 B4 G4", 0.1, 0.11, bend={0.3: 0, 0.5: -3})),
                    at(0, play(I.MARIMBA, "G5 Eb5 B4 G4", 0.1), -4)))
