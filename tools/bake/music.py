"""assets/music/Name.abc -> Name.mp3, a seamless loop.

A piece is one tune in ABC notation as abc2midi reads it, in one tempo throughout. Whatever still rings after
its last bar is laid over its first, and all pieces are brought to the same loudness, below the effects'. A
piece must still be heard from a single speaker.
"""
import io
import struct
from array import array

import audio
from jobs import ASSETS, BakeError, Job

LOUDNESS_DB = -25
CHANNELS = 2
META_EVENT = 0xFF
SET_TEMPO = 0x51
ONE_BYTE_EVENTS = (0xC0, 0xD0)
# Mixing the two channels into one, as a phone's one speaker does, costs a piece heard on one side alone 3 dB.
# Some instruments of the sound font reach the two in opposite phase, and all but vanish.
MONO_LOSS_DB = 4


def _read_number(track):
    """A MIDI number: seven bits a byte, the top bit set on all but the last."""
    number = 0
    while (byte := track.read(1)[0]) & 0x80:
        number = number << 7 | byte & 0x7F
    return number << 7 | byte


def _meta_events(data):
    """The (tick, kind, content) of a track's meta events, the last of which marks its end."""
    track = io.BytesIO(data)
    tick = 0
    while track.tell() < len(data):
        tick += _read_number(track)
        status = track.read(1)[0]
        if status == META_EVENT:
            kind = track.read(1)[0]
            yield tick, kind, track.read(_read_number(track))
        else:
            track.read(1 if status & 0xF0 in ONE_BYTE_EVENTS else 2)


def _seconds(midi):
    """The written length of a piece."""
    file = io.BytesIO(midi)
    track_count, ticks_per_quarter = struct.unpack(">10xHH", file.read(14))
    events = []
    for _ in range(track_count):
        (size,) = struct.unpack(">4xI", file.read(8))
        events += _meta_events(file.read(size))
    tempi = {int.from_bytes(content, "big") for _, kind, content in events if kind == SET_TEMPO}
    if len(tempi) != 1:
        raise BakeError("a piece needs exactly one tempo")
    # abc2midi ends its tracks a few ticks after the last bar line.
    eighths = round(2 * max(tick for tick, _, _ in events) / ticks_per_quarter)
    return eighths / 2 * tempi.pop() / 1e6


def check_in_mono(samples):
    middle = array("f", ((left + right) / 2 for left, right in zip(samples[0::2], samples[1::2])))
    if audio.rms(middle) < audio.amplitude(-MONO_LOSS_DB) * audio.rms(samples):
        raise BakeError("the piece cancels itself out in mono: an instrument has its channels in opposite phase")


def render(score, path):
    midi = audio.to_midi(score)
    take = audio.perform(midi)
    length = round(_seconds(midi) * audio.RATE) * CHANNELS
    loop = take[:length]
    audio.mix_into(loop, take[length:])
    check_in_mono(loop)
    audio.encode(loop, CHANNELS, audio.amplitude(LOUDNESS_DB) / audio.rms(loop), path)


def plan():
    for path in sorted((ASSETS / "music").glob("*.abc")):
        yield Job(f"{path.stem}.mp3", path.read_text(encoding="utf-8"), render)
