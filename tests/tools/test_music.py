"""usage: python3 -m unittest discover tests/tools"""
import math
import sys
import unittest
from array import array
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "bake"))

import music
from jobs import BakeError


def stereo(left, right):
    return array("f", (sample for pair in zip(left, right) for sample in pair))


class MusicBake(unittest.TestCase):
    def test_a_piece_that_cancels_itself_out_in_mono_is_refused(self):
        tune = [math.sin(n / 10) for n in range(4410)]
        music.check_in_mono(stereo(tune, tune))
        music.check_in_mono(stereo(tune, [0] * len(tune)))
        with self.assertRaises(BakeError):
            music.check_in_mono(stereo(tune, [-sample for sample in tune]))
