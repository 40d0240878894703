"""assets/sounds/*.txt -> the sound effects, and the list of them that the game preloads.

A recipe is a "[Name]" line, which makes Name.mp3, followed by the layers to mix, one a line:

    STARTS  DECIBELS  SOURCE  [| SOX EFFECTS]

STARTS is a time in seconds, or several joined by commas; DECIBELS is the layer's peak beside the others'.

    tone SECONDS WAVE...           SoX's synth, held (only a sine can sweep down with /; others need -)
    hit SECONDS WAVE...            the same, struck and dying away
    play PROGRAM NOTES             ABC notes on a General MIDI instrument; a plain note lasts 0.1 s
    say VOICE PITCH SPEED WORDS    eSpeak NG; [[...]] holds phonemes

A line "all: SOX EFFECTS" treats the mix. Every effect is brought to the same loudness, from which a line
"level: DECIBELS" departs. Lines that start with # are comments.
"""
import re
from array import array

import audio
from jobs import ASSETS, BakeError, Job, call, write_text

LOUDNESS_DB = -15
# The ear judges a short sound by about this much of it.
LOUDNESS_SAMPLES = audio.RATE // 8
# SoX clips between effects, so whatever goes into them is turned down first.
HEADROOM_DB = -18
SILENCE_DB = -48
MONO = audio.raw(1)
NAME = re.compile(r"\[(\w+)\]")
LAYER = re.compile(r"([\d.,]+) +(-?\d+) +(tone|hit|play|say) +([^|]+)(?:\|(.+))?")
SETTING = re.compile(r"(all|level): (.+)")


def _synth(seconds, wave, envelope):
    return audio.sox(["--rate", audio.RATE, "--null", *MONO, "synth", seconds, *wave, *envelope])


def _tone(seconds, *wave):
    return _synth(seconds, wave, ["fade", "h", 0.005, seconds, 0.015])


def _hit(seconds, *wave):
    # Three straight fades multiply into a curve like that of something struck.
    return _synth(seconds, wave, ["fade", "t", 0.001, seconds, float(seconds) - 0.002] * 3)


def _play(program, *notes):
    score = f"X:1\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI program {program}\n%%MIDI nobeataccents\n"
    take = audio.perform(audio.to_midi(score + " ".join(notes) + "\n"))
    return audio.sox([*audio.raw(2), *MONO], take)


def _say(voice, pitch, speed, *words):
    speech = call(["espeak-ng", "--stdout", "-v", voice, "-p", pitch, "-s", speed, "-a", 50, " ".join(words)])
    return audio.sox(["--type", "wav", "-", *MONO], speech)


SOURCES = {"tone": _tone, "hit": _hit, "play": _play, "say": _say}


def _trim(samples):
    """Cuts the silence off both ends."""
    floor = audio.peak(samples) * audio.amplitude(SILENCE_DB)
    heard = [index for index, sample in enumerate(samples) if abs(sample) > floor]
    if not heard:
        raise BakeError("a layer is silent")
    return samples[heard[0]:heard[-1] + 1]


def _treat(samples, effects):
    gain = audio.amplitude(HEADROOM_DB) / audio.peak(samples)
    quiet = array("f", (sample * gain for sample in _trim(samples)))
    return _trim(audio.sox([*MONO, *MONO, *effects.split()], quiet))


def _add_layer(mix, starts, decibels, kind, arguments, effects):
    layer = _treat(SOURCES[kind](*arguments.split()), effects)
    gain = audio.amplitude(int(decibels)) / audio.peak(layer)
    for start in starts.split(","):
        audio.mix_into(mix, layer, round(float(start) * audio.RATE), gain)


def _loudness(samples):
    """The level of the loudest moment, leaving out the bass that small speakers cannot play."""
    heard = audio.sox([*MONO, *MONO, "highpass", -1, 200, "pad", 0, f"{LOUDNESS_SAMPLES}s"], samples)
    starts = range(0, len(samples), LOUDNESS_SAMPLES // 4)
    return max(audio.rms(heard[start:start + LOUDNESS_SAMPLES]) for start in starts)


def render(recipe, path):
    mix = array("f")
    settings = {"all": "", "level": "0"}
    for line in recipe.splitlines():
        if layer := LAYER.fullmatch(line):
            _add_layer(mix, *layer.groups(""))
        else:
            settings.update([SETTING.fullmatch(line).groups()])
    if not mix:
        raise BakeError("the recipe has no layer")
    sound = _treat(mix, f"highpass 30 {settings['all']}")
    audio.encode(sound, 1, audio.amplitude(LOUDNESS_DB + float(settings["level"])) / _loudness(sound), path)


def _read(path, recipes):
    recipe = None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        if (name := NAME.fullmatch(line)) and f"{name[1]}.mp3" not in recipes:
            recipe = recipes[f"{name[1]}.mp3"] = []
        elif (LAYER.fullmatch(line) or SETTING.fullmatch(line)) and recipe is not None:
            recipe.append(line)
        else:
            raise BakeError(f"{path.name}:{number}: repeated or not understood: {line}")


def plan():
    recipes = {}
    for path in sorted((ASSETS / "sounds").glob("*.txt")):
        _read(path, recipes)
    for name, recipe in recipes.items():
        yield Job(name, "\n".join(recipe), render)
    yield Job("audio_preload.txt", ",".join(sorted(recipes)), write_text)
