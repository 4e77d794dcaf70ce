"""One recipe for each sound effect. Chance is seeded, so a recipe always gives the same sound."""

from functools import partial

import numpy as np
from scipy import signal

from audio import RATE, faded, filtered, levelled, mix, samples
from music import phrase
from voices import speak


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def decay(seconds):
    """An envelope that falls by 52 dB in the given time."""
    return np.exp(-6 * clock(seconds) / seconds)


def glide(hertz):
    """A sine that follows one frequency per sample."""
    return np.sin(2 * np.pi * np.cumsum(hertz) / RATE)


def noise(chance, seconds, low, high):
    band = filtered(chance.standard_normal(samples(seconds)), "bandpass", (low, high))
    return band / band.std()


def burst(chance, seconds, low, high):
    return noise(chance, seconds, low, high) * decay(seconds)


def struck(hertz, seconds, overtones):
    """A struck object: each overtone is weaker and shorter than the one below it."""
    time = clock(seconds)
    return sum(
        np.sin(2 * np.pi * hertz * ratio * time) * decay(seconds) ** (1 + rank / 3) / (1 + rank)
        for rank, ratio in enumerate((1, *overtones))
    )


def thump(seconds, start, end):
    return glide(np.geomspace(start, end, samples(seconds))) * decay(seconds)


def crackle(chance, seconds, count):
    sparks = [(chance.uniform(0, seconds), burst(chance, 0.012, 1500, 8000)) for _ in range(count)]
    return mix(*((start, spark * np.exp(-2.5 * start / seconds)) for start, spark in sparks))


def button_click(_):
    return mix((0, thump(0.05, 500, 900)), (0.03, 0.8 * struck(1319, 0.12, (2, 4))))


def woosh(chance):
    """Bands of noise swell one after another, from low to high."""
    swell = np.hanning(samples(0.22))
    bands = enumerate(np.geomspace(300, 3800, 9))
    return mix(*((0.018 * rank, swell * noise(chance, 0.22, low, low * 1.5) * 0.88**rank) for rank, low in bands))


def buzzer(_):
    time = clock(0.15)
    rasp = sum(np.sin(2 * np.pi * hertz * n * time) / n for hertz in (147, 156) for n in range(1, 18, 2))
    beat = faded(rasp, 0.005, 0.02)
    return mix((0, beat), (0.19, beat))


def coins(chance):
    starts = (0, 0.055, 0.095, 0.16, 0.2, 0.27)
    return mix(*((at, struck(chance.uniform(2300, 3400), 0.3, (1.59, 2.31, 3.2)) * (1 - 2 * at)) for at in starts))


def slide_whistle(chance):
    hertz = np.geomspace(1250, 260, samples(0.7)) * (1 + 0.02 * np.sin(2 * np.pi * 8 * clock(0.7)))
    return faded(glide(hertz) + 0.15 * glide(2 * hertz) + 0.02 * noise(chance, 0.7, 800, 3000), 0.02, 0.2)


def ratchet(chance):
    return struck(1450, 0.05, (1.83, 2.9)) + 0.3 * burst(chance, 0.05, 1500, 6000) + thump(0.05, 420, 300)


def score_beep(_):
    """Beeps start 14 ms apart. This one lasts three such steps and has whole cycles in each, so they blend."""
    hertz = 18 / 0.014
    return faded(np.sin(2 * np.pi * hertz * clock(0.04)) + 0.2 * np.sin(4 * np.pi * hertz * clock(0.04)), 0.002, 0.035)


def gong(hertz, chance):
    """Close pairs of overtones beat against each other, and the shimmer blooms after the blow."""
    overtones = (1.52, 2.01, 2.47, 2.98, 3.66, 4.21, 5.43, 6.8)
    body = struck(hertz, 3, overtones) + 0.6 * struck(hertz * 1.012, 3, overtones)
    shimmer = sum(struck(high, 3, ()) for high in chance.uniform(6 * hertz, 24 * hertz, 40))
    return mix((0, body + 0.06 * faded(shimmer, 0.3, 1)), (0, 0.3 * burst(chance, 0.08, 150, 1500)))


def thunder(chance):
    rolls = [(at, faded(burst(chance, 2.4, 45, 420), 0.06, 0.3) * np.exp(-at)) for at in (0.05, 0.35, 0.8, 1.2, 1.7)]
    return mix((0, burst(chance, 0.5, 300, 6000)), (0, 0.6 * crackle(chance, 0.4, 70)), *rolls)


def bomb(chance):
    blast = mix((0, 2 * thump(0.8, 150, 30)), (0, burst(chance, 1.5, 60, 700)), (0, 0.7 * burst(chance, 0.3, 500, 5000)))
    return mix((0, np.tanh(blast)), (0.15, 0.07 * crackle(chance, 0.8, 40)))


def firework(hertz, sparks, chance):
    """Short, because they follow each other every 60 ms and each holds a channel while it lasts."""
    bang = mix((0, 1.5 * thump(0.2, hertz, hertz / 3)), (0, burst(chance, 0.28, hertz, 14 * hertz)))
    return mix((0, np.tanh(bang)), (0.1, 0.2 * crackle(chance, 0.45, sparks)))


def crowd(seconds, shouts, people, chance):
    """Applause with cheers over it: the announcer at many pitches, blurred by a hall."""
    takes = [f"speed {chance.integers(-800, 500)}c tempo -s {chance.uniform(0.3, 0.55):.2f}" for _ in range(people)]
    cheers = mix(*((chance.uniform(0, seconds / 4), speak(chance.choice(shouts), take)) for take in takes))
    cheers = signal.fftconvolve(cheers, burst(chance, 0.7, 250, 5000))
    clapping = phrase("applause")[samples(chance.uniform(0.5, 1)) :]
    together = mix((0, levelled(clapping, -21)), (0, levelled(cheers, -20)))
    return faded(together[: samples(seconds)], 0.06, seconds / 2)


# File name: recipe, loudness in LUFS. Those that pile up on each other are quieter.
EFFECTS = {
    "newselection2": (button_click, -18),
    "swipe1": (woosh, -21),
    "buzz": (buzzer, -18),
    "coins": (coins, -20),
    "harp": (lambda _: phrase("harp"), -18),
    "slidedown": (slide_whistle, -18),
    "metal": (ratchet, -22),
    "m1199_11": (lambda _: phrase("orchestra-hit"), -18),
    "newcrowd1": (partial(crowd, 2.8, ("Yay", "Hooray"), 10), -20),
    "newcrowd2": (partial(crowd, 3.0, ("Yeah", "Whoa", "Bravo"), 10), -20),
    "newcrowdscream": (partial(crowd, 3.6, ("Yay", "Woo", "Yahoo", "Wow"), 22), -18),
    "thunder2": (thunder, -18),
    "gong-a": (partial(gong, 131), -20),
    "gong-b": (partial(gong, 196), -20),
    "bomb": (bomb, -18),
    "scorebeep3": (score_beep, -25),
    "firework1": (partial(firework, 170, 20), -23),
    "firework2": (partial(firework, 240, 45), -23),
    "firework3": (partial(firework, 130, 30), -23),
    "firework4": (partial(firework, 320, 70), -23),
}
