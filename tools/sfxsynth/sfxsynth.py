#!/usr/bin/env python3
"""Writes the game's short sound effects and its menu music loop as 16-bit mono WAV files.

Every sound is made here from oscillators, noise and envelopes (standard library only), and the
output is deterministic: running it again writes the same bytes.

    python3 tools/sfxsynth/sfxsynth.py OUTPUT_FOLDER
"""
import math
import os
import struct
import sys
import wave

RATE = 22050


class Noise:
    """A small linear congruential generator, so the noise is the same on every run."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def sine(freq, t):
    return math.sin(2.0 * math.pi * freq * t)


def triangle(freq, t):
    phase = (freq * t) % 1.0
    return 4.0 * abs(phase - 0.5) - 1.0


def square(freq, t, duty=0.5):
    return 1.0 if (freq * t) % 1.0 < duty else -1.0


def note(name):
    """Frequency of a note such as "C5" or "F#4" (A4 = 440 Hz)."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1,
             "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2.0 ** ((names[pitch] + 12 * (octave - 4)) / 12.0)


def envelope(t, length, attack=0.005, release=0.05):
    """Linear attack, linear release at the end, 1 in between; 0 outside the note."""
    if t < 0.0 or t >= length:
        return 0.0
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (length - t) / release) if release > 0 else 1.0
    return a * r


def click():
    out = []
    noise = Noise(7)
    length = 0.035
    for i in range(int(RATE * length)):
        t = i / RATE
        body = sine(1800.0, t) * math.exp(-t * 160.0)
        tick = noise.next() * math.exp(-t * 600.0) * 0.3
        out.append(0.8 * (body + tick) * envelope(t, length, 0.001, 0.005))
    return out


def hit():
    out = []
    noise = Noise(11)
    length = 0.18
    low = 0.0
    for i in range(int(RATE * length)):
        t = i / RATE
        # Noise through a one-pole low-pass, for a dull smack, over a falling thump.
        low += 0.25 * (noise.next() - low)
        smack = low * math.exp(-t * 30.0) * 1.6
        thump_freq = 140.0 * math.exp(-t * 8.0) + 50.0
        thump = sine(thump_freq, t) * math.exp(-t * 18.0)
        out.append(0.9 * (smack + thump) * envelope(t, length, 0.001, 0.03))
    return out


def shot():
    out = []
    noise = Noise(23)
    length = 0.14
    high = 0.0
    last = 0.0
    for i in range(int(RATE * length)):
        t = i / RATE
        # A bright crack (noise through a one-pole high-pass) over a short low knock.
        n = noise.next()
        high = 0.7 * (high + n - last)
        last = n
        crack = high * math.exp(-t * 45.0)
        knock = sine(90.0 * math.exp(-t * 12.0) + 40.0, t) * math.exp(-t * 25.0) * 0.8
        out.append((crack + knock) * envelope(t, length, 0.0005, 0.02))
    return out


def crash():
    out = []
    noise = Noise(31)
    length = 0.45
    low = 0.0
    for i in range(int(RATE * length)):
        t = i / RATE
        # Splintering: noise bursts at a falling rate, through a soft low-pass, over a thud.
        low += 0.35 * (noise.next() - low)
        rattle = 0.5 + 0.5 * square(18.0 * math.exp(-t * 2.0) + 6.0, t, 0.3)
        splinter = low * rattle * math.exp(-t * 7.0) * 1.4
        thud = sine(70.0 * math.exp(-t * 6.0) + 35.0, t) * math.exp(-t * 14.0)
        out.append(0.9 * (splinter + thud) * envelope(t, length, 0.001, 0.08))
    return out


def coin():
    out = []
    length = 0.32
    for i in range(int(RATE * length)):
        t = i / RATE
        freq = note("B5") if t < 0.07 else note("E6")
        tone = 0.6 * square(freq, t, 0.25) + 0.4 * sine(freq, t)
        decay = math.exp(-max(0.0, t - 0.07) * 9.0)
        out.append(0.35 * tone * decay * envelope(t, length, 0.002, 0.04))
    return out


def arpeggio(notes, step, tail, wave_fn, vibrato=0.0, gain=0.45):
    length = step * (len(notes) - 1) + tail
    count = int(RATE * length)
    out = [0.0] * count
    for k, name in enumerate(notes):
        freq = note(name)
        start = k * step
        note_length = tail if k == len(notes) - 1 else step * 1.5
        for i in range(int(RATE * start), min(count, int(RATE * (start + note_length)))):
            t = i / RATE - start
            f = freq * (1.0 + vibrato * sine(5.5, t))
            out[i] += gain * wave_fn(f, t) * math.exp(-t * 2.5) * envelope(t, note_length, 0.004, 0.06)
    return out


def win():
    return arpeggio(["C5", "E5", "G5", "C6"], 0.11, 0.45, triangle)


def lose():
    return arpeggio(["G4", "F#4", "F4", "E4"], 0.22, 0.6, triangle, vibrato=0.012, gain=0.5)


def music_loop():
    """Four bars at 120 beats a minute over C, A minor, F and G; the loop point is exact, and every
    note ends before it, so it repeats without a click."""
    beat = 0.5
    bars = [("C3", ["C4", "E4", "G4", "E4"]), ("A2", ["A3", "C4", "E4", "C4"]),
            ("F2", ["F3", "A3", "C4", "A3"]), ("G2", ["G3", "B3", "D4", "B3"])]
    length = beat * 4 * len(bars)
    count = int(RATE * length)
    out = [0.0] * count

    def add(freq, start, duration, gain, fn):
        for i in range(int(RATE * start), min(count, int(RATE * (start + duration)))):
            t = i / RATE - start
            out[i] += gain * fn(freq, t) * envelope(t, duration, 0.01, 0.08)

    for b, (bass, chord) in enumerate(bars):
        bar_start = b * 4 * beat
        for q in range(4):
            add(note(bass), bar_start + q * beat, beat * 0.9, 0.28, triangle)
        for e in range(8):
            add(note(chord[e % 4]) * 2.0, bar_start + e * beat / 2, beat / 2 * 0.8, 0.12,
                lambda f, t: sine(f, t) * math.exp(-t * 4.0))
    return out


SOUNDS = {
    "Click": click,
    "Hit": hit,
    "Coin": coin,
    "Win": win,
    "Lose": lose,
    "MenuMusicLoop": music_loop,
    "Shot": shot,
    "Crash": crash,
}


def write_wav(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.89 / peak  # every sound at the same peak, with headroom
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s * scale)) * 32767))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    folder = argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        write_wav(os.path.join(folder, name + ".wav"), make())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
