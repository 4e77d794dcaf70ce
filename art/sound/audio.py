"""Signal tools shared by music, effects and voices: measuring, levelling and encoding.

A sound is a NumPy array of samples at RATE: one dimension for mono, (samples, 2) for stereo.
"""

import io
import subprocess

import numpy as np
import soundfile
from scipy import ndimage, signal

RATE = 44100
# Encoding overshoots a little; this keeps decoded peaks below -1 dBFS.
CEILING_DB = -2.5


def run(*command, stdin=b""):
    """Returns the command's output; a failure raises an error that holds its complaint."""
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if done.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {(done.stdout + done.stderr).decode(errors='replace')}")
    return done.stdout


def gain(decibels):
    return 10 ** (decibels / 20)


def samples(seconds):
    return round(seconds * RATE)


def mono(sound):
    return sound if sound.ndim == 1 else sound.mean(axis=1)


def filtered(sound, kind, hertz):
    return signal.sosfilt(signal.butter(2, hertz, kind, fs=RATE, output="sos"), sound, axis=0)


def mix(*placed):
    """Adds up (start in seconds, mono sound) pairs."""
    total = np.zeros(max(samples(start) + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[samples(start) :][: len(sound)] += sound
    return total


def faded(sound, fade_in, fade_out):
    index = np.arange(len(sound))
    ramp = np.minimum(index / samples(fade_in), index[::-1] / samples(fade_out))
    return (sound.T * np.minimum(ramp, 1)).T


def trimmed(sound, floor_db=-48):
    """Cuts the silence from both ends, so that a sound is heard at once and frees its channel early."""
    level = np.abs(mono(sound))
    heard = np.flatnonzero(level > level.max() * gain(floor_db))
    kept = sound[heard[0] : heard[-1] + 1]
    return faded(kept, 0.0005, min(0.05, len(kept) / RATE / 8))


def loudness(sound):
    """Loudness in LUFS, near enough: K-weighted power of the stretches that are not pauses."""
    weighted = filtered(sound, "highpass", 50)
    weighted += 0.58 * signal.lfilter(*signal.butter(1, 1700, "highpass", fs=RATE), weighted, axis=0)
    power = (weighted**2).reshape(len(sound), -1).sum(axis=1)
    blocks = np.array([block.mean() for block in np.array_split(power, max(1, len(power) // samples(0.2)))])
    if not blocks.any():
        raise ValueError("the sound is silent")
    return 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean()) - 0.691


def levelled(sound, lufs):
    return sound * gain(lufs - loudness(sound))


def limited(sound):
    """Dips the volume smoothly round each peak. It wraps round the ends, so a loop stays seamless."""
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    allowed = gain(CEILING_DB) / np.maximum(peaks, gain(CEILING_DB))
    width = samples(0.01) | 1
    dips = ndimage.minimum_filter1d(allowed, width, mode="wrap")
    return (sound.T * ndimage.uniform_filter1d(dips, width, mode="wrap")).T


def read_raw(data, channels):
    return np.frombuffer(data, "<f4").astype(float).reshape(-1, channels).squeeze()


def write_mp3(path, sound, lufs):
    # Limiting takes some loudness away, which the second round gives back.
    for _ in range(2):
        sound = limited(levelled(sound, lufs))
    wave = io.BytesIO()
    soundfile.write(wave, sound, RATE, "PCM_24", format="WAV")
    path.parent.mkdir(parents=True, exist_ok=True)
    # LAME writes the header that makes decoding gapless only when its output is a file.
    run("lame", "--quiet", "-V", 4, "--resample", RATE / 1000, "-", path, stdin=wave.getvalue())
