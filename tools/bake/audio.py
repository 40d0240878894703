"""What music and sound effects share: playing a score, running SoX, levelling and encoding.

Sound passes between the steps as arrays of floats, the channels interleaved.
"""
import math
import operator
import re
import tempfile
from array import array
from pathlib import Path

from jobs import BakeError, call

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
# An MP3 decodes to slightly higher peaks than went in.
CEILING_DB = -2
COMPLAINT = re.compile(r"^(?:Error|Warning).*", re.MULTILINE)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(samples):
    return max(max(samples), -min(samples))


def rms(samples):
    return math.sqrt(sum(map(operator.mul, samples, samples)) / len(samples))


def raw(channels):
    """SoX's words for an array of samples in a pipe."""
    return ["--type", "f32", "--rate", RATE, "--channels", channels, "-"]


def sox(words, stdin=b""):
    # -R seeds the noise, so that a source always bakes to the same bytes.
    return array("f", call(["sox", "-R", "--no-dither", *words], bytes(stdin)))


def to_midi(score):
    """Compiles ABC notation. A warning, such as a bar of the wrong length, counts as an error."""
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder, "score.abc")
        midi = Path(folder, "score.mid")
        source.write_text(score, encoding="utf-8")
        report = call(["abc2midi", source, "-o", midi]).decode(errors="replace")
        if complaints := COMPLAINT.findall(report):
            raise BakeError("; ".join(complaints))
        return midi.read_bytes()


def perform(midi):
    """Plays a MIDI file, in stereo and well below full scale, until its last echo has died."""
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder, "score.mid")
        take = Path(folder, "take.raw")
        source.write_bytes(midi)
        call(["fluidsynth", "--no-midi-in", "--no-shell", "--chorus", "off", "--sample-rate", RATE,
              "--audio-file-type", "raw", "--audio-file-format", "float", "--fast-render", take,
              SOUND_FONT, source])
        return array("f", take.read_bytes())


def mix_into(samples, addition, start=0, gain=1):
    samples.extend([0] * (start + len(addition) - len(samples)))
    for index, sample in enumerate(addition, start):
        samples[index] += sample * gain


def encode(samples, channels, gain, path):
    """Writes an MP3, with less than `gain` if that would clip."""
    gain = min(gain, amplitude(CEILING_DB) / peak(samples))
    # A negative compression asks for a variable bit rate. Only then does SoX write the header that tells a
    # player how much padding to drop at both ends, without which a loop has a gap and an effect starts late.
    sox([*raw(channels), "--compression", "-5.2", "--comment", "", path, "vol", gain], samples)
