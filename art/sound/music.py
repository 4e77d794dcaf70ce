"""Plays the ABC scores with the General MIDI sound font and mixes them.

A tune has three voices (melody, counter-melody, bass), chord symbols and perhaps drums. Each instrument is
rendered alone and set to a fixed loudness, so that any choice of instruments gives a balanced mix.
"""

import tempfile
from collections import defaultdict
from pathlib import Path

import mido
import numpy as np

from audio import RATE, filtered, levelled, mono, read_raw, run, samples, trimmed

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TAIL_BEATS = 12
REVERB_CONTROL = 91

# A seat in the mix: loudness in LUFS, place from left (-1) to right (1), reverb send.
MELODY = (-20, 0.0, 70)
COUNTER = (-28, 0.35, 90)
BASS = (-25, 0.0, 20)
CHORDS = (-26, -0.35, 70)
DRUMS = (-31, 0.1, 40)


def compile_score(score):
    with tempfile.NamedTemporaryFile(suffix=".mid") as file:
        report = run("abc2midi", score, "-o", file.name).decode()
        if "Warning" in report or "Error" in report:
            raise ValueError(f"{score.name}: {report}")
        return mido.MidiFile(file.name)


def last_tick(midi):
    return max(sum(event.time for event in track) for track in midi.tracks)


def note_tracks(midi):
    return [track for track in midi.tracks if any(event.type == "note_on" for event in track)]


def notes_by_instrument(track):
    program, notes = None, defaultdict(list)
    for event in track:
        if event.type == "program_change":
            program = event.program
        elif event.type == "note_on":
            notes[program].append(event)
    return list(notes.values())


def play(midi, notes, reverb):
    """Renders only the given notes, followed by time enough for the last of them to ring out."""
    heard = set(map(id, notes))
    solo = mido.MidiFile(ticks_per_beat=midi.ticks_per_beat)
    for track in midi.tracks:
        events = (e.copy(velocity=0) if e.type == "note_on" and id(e) not in heard else e for e in track)
        solo.tracks.append(mido.MidiTrack(events))
    sends = [mido.Message("control_change", channel=n, control=REVERB_CONTROL, value=reverb) for n in range(16)]
    end = last_tick(midi) + TAIL_BEATS * midi.ticks_per_beat
    solo.tracks.append(mido.MidiTrack([*sends, sends[0].copy(time=end)]))
    with tempfile.TemporaryDirectory() as folder:
        source, output = Path(folder, "solo.mid"), Path(folder, "solo.raw")
        solo.save(source)
        run("fluidsynth", "-niq", "-r", RATE, "-T", "raw", "-O", "float", "-F", output, "-C", 0,
            "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.65",
            "-o", "synth.reverb.damp=0.4", "-o", "synth.reverb.level=0.6", SOUND_FONT, source)
        return read_raw(output.read_bytes(), 2)


def mixed(midi):
    tracks = note_tracks(midi)
    # abc2midi puts the chords and drums right after the voice that asks for them.
    seats = {4: (MELODY, CHORDS, COUNTER, BASS), 5: (MELODY, CHORDS, DRUMS, COUNTER, BASS)}[len(tracks)]
    stems = [
        levelled(play(midi, notes, reverb), lufs) * np.sqrt([1 - place, 1 + place])
        for track, (lufs, place, reverb) in zip(tracks, seats)
        for notes in notes_by_instrument(track)
    ]
    length = min(map(len, stems))
    return filtered(sum(stem[:length] for stem in stems), "highpass", 35)


def written_seconds(midi):
    """The length of the score's bars, without the ring of its last notes."""
    header = {event.type: event for event in midi.tracks[0]}
    metre = header["time_signature"]
    beats_per_bar = 4 * metre.numerator / metre.denominator
    beats = last_tick(midi) / midi.ticks_per_beat
    return round(beats / beats_per_bar) * beats_per_bar * header["set_tempo"].tempo / 1e6


def loop(score):
    """What rings on after the last bar is folded onto the first, as if the tune had just come round."""
    midi = compile_score(score)
    body, tail = np.split(mixed(midi), [samples(written_seconds(midi))])
    body[: len(tail)] += tail
    return body


def jingle(score):
    return trimmed(mixed(compile_score(score)), floor_db=-42)


def phrase(name):
    """A few notes on one instrument, as material for an effect."""
    midi = compile_score(Path(__file__).parent / "phrases" / f"{name}.abc")
    return trimmed(mono(play(midi, note_tracks(midi)[0], reverb=60)), floor_db=-34)
