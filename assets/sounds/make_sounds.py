#!/usr/bin/env python3
"""Generates the Zephyrand sound effects.

Writes type.wav, word_correct.wav and buy.wav (16-bit PCM, mono, 22050 Hz)
next to this script. Uses only the standard library and no randomness, so
running it again always produces byte-identical files.
"""

import math
import os
import struct
import wave

RATE = 22050
PEAK = 10 ** (-6 / 20)  # about -6 dBFS
HERE = os.path.dirname(os.path.abspath(__file__))


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def mix_into(buf, samples, start_seconds):
    start = int(RATE * start_seconds)
    needed = start + len(samples)
    if needed > len(buf):
        buf.extend([0.0] * (needed - len(buf)))
    for i, s in enumerate(samples):
        buf[start + i] += s


def bell(freq, seconds, decay, partials=((1.0, 1.0),), attack=0.004):
    """A struck tone: sum of partials with an exponential decay."""
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-t * decay)
        if t < attack:
            env *= t / attack
        v = 0.0
        for ratio, gain in partials:
            v += gain * math.sin(2 * math.pi * freq * ratio * t)
        out.append(v * env)
    return out


def fade(buf, fade_in=0.002, fade_out=0.008):
    n_in = max(1, int(RATE * fade_in))
    n_out = max(1, int(RATE * fade_out))
    for i in range(min(n_in, len(buf))):
        buf[i] *= i / n_in
    for i in range(min(n_out, len(buf))):
        buf[len(buf) - 1 - i] *= i / n_out
    return buf


def normalise(buf, peak=PEAK):
    top = max(abs(s) for s in buf) or 1.0
    return [s * peak / top for s in buf]


def write_wav(name, buf):
    path = os.path.join(HERE, name)
    frames = b"".join(
        struct.pack("<h", max(-32767, min(32767, int(round(s * 32767)))))
        for s in buf
    )
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print(f"wrote {path} ({len(buf) / RATE * 1000:.0f} ms)")


def make_type():
    """Soft key click: a short noisy tick over a low thump, ~40 ms."""
    n = int(RATE * 0.040)
    buf = []
    seed = 12345  # tiny fixed LCG for the click's noise
    prev = 0.0
    for i in range(n):
        t = i / RATE
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        noise = seed / 0x3FFFFFFF - 1.0
        prev = prev * 0.55 + noise * 0.45  # soften the hiss a little
        tick = prev * math.exp(-t * 260)
        thump = math.sin(2 * math.pi * 190 * t) * math.exp(-t * 120)
        body = math.sin(2 * math.pi * 1400 * t) * math.exp(-t * 200) * 0.35
        buf.append(tick * 0.6 + thump * 0.8 + body)
    return fade(normalise(buf), 0.0008, 0.010)


def make_word_correct():
    """Bright rising two-note chime (E6 then A6), ~250 ms."""
    partials = ((1.0, 1.0), (2.0, 0.35), (3.0, 0.12))
    buf = silence(0.250)
    mix_into(buf, bell(1318.5, 0.110, 22, partials), 0.0)
    mix_into(buf, bell(1760.0, 0.170, 16, partials), 0.080)
    buf = buf[: int(RATE * 0.250)]
    return fade(normalise(buf), 0.002, 0.030)


def make_buy():
    """Coin "ching": two quick high notes with a shimmering tail, ~300 ms."""
    # Slightly inharmonic partials give the metallic ring of a coin.
    partials = ((1.0, 1.0), (2.76, 0.45), (5.40, 0.2))
    buf = silence(0.300)
    mix_into(buf, bell(1975.5, 0.090, 30, partials, attack=0.002), 0.0)
    second = bell(2637.0, 0.240, 13, partials, attack=0.002)
    # Shimmer: a gentle tremolo plus a slightly detuned copy that beats.
    for i in range(len(second)):
        t = i / RATE
        shimmer = 0.8 + 0.2 * math.sin(2 * math.pi * 28 * t)
        detuned = 0.3 * math.sin(2 * math.pi * 2649.0 * t) * math.exp(-t * 13)
        second[i] = (second[i] + detuned) * shimmer
    mix_into(buf, second, 0.060)
    buf = buf[: int(RATE * 0.300)]
    return fade(normalise(buf), 0.001, 0.040)


def main():
    write_wav("type.wav", make_type())
    write_wav("word_correct.wav", make_word_correct())
    write_wav("buy.wav", make_buy())


if __name__ == "__main__":
    main()
