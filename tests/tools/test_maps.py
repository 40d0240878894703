"""usage: python3 -m unittest discover tests/tools"""
import sys
import unittest
import xml.etree.ElementTree as xml
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "bake"))

import maps
from jobs import BakeError
from tiles import MARKER_GIDS, Tile, Tileset


def platform(*lines):
    return maps.parse("\n".join(lines))["Platform"]


class MapBake(unittest.TestCase):
    def test_a_pit_is_outlined_but_not_the_border_or_a_falling_blocks_place(self):
        ground = platform(".....", "#~#.#")[1]
        self.assertEqual([tile and tile.edges for tile in ground], [("top",), 0, ("top", "right"), 0, ("top", "left")])

    def test_blocks_are_whole_at_the_surface_and_under_a_ceiling_at_any_height(self):
        rows = platform("look: sods", "#", ".", ".", "#", "#", "#")
        self.assertEqual([row[0].row for row in rows if row[0]], [1, 0, 1, 0])

    def test_the_tmx_has_markers_passable_ground_and_further_layers(self):
        layers = maps.parse("Bx.\n#+~\nlayer: StaticDec at 2 1\n-")
        root = xml.fromstring(maps.tmx(layers, Tileset(maps.tiles_in(layers))))
        gids = {layer.get("name"): [int(gid) for gid in layer.findtext("data").split(",")]
                for layer in root.iter("layer")}
        ignored = {int(tile.get("id")) + 1 for tile in root.iter("tile")}
        brick, marker, _, solid, passable, hollow = gids["Platform"]
        self.assertEqual((brick, marker, hollow), (268, 235, 0))
        self.assertNotIn(solid, ignored | {0})
        self.assertEqual(ignored, {passable, gids["StaticDec"][5]})

    def test_scenery_is_cut_into_tiles_behind_the_ground(self):
        layers = maps.parse("scenery: birds at 1 0\n...\n###")
        self.assertEqual(list(layers), ["Backdrop", "Platform"])
        self.assertEqual([[tile and (tile.column, tile.row) for tile in row] for row in layers["Backdrop"]],
                         [[0, (0, 0), (1, 0)], [0, (0, 1), (1, 1)]])

    def test_no_tile_takes_a_markers_id(self):
        tiles = {Tile(str(number)) for number in range(300)}
        tileset = Tileset(tiles)
        gids = {tileset.gid(tile) for tile in tiles}
        self.assertTrue(gids.isdisjoint(MARKER_GIDS))
        self.assertLessEqual(max(gids), tileset.count)

    def test_mistakes_are_refused(self):
        for source in ("", "##\n#", "#?", "look: cheese\n#", "##\nlayer: StaticDec at 1 0\n--",
                       "scenery: moat at 0 0\n#", "scenery: birds at 0 0\n#", "scenery: birds at 0 0, 1 0\n...\n..."):
            with self.subTest(source), self.assertRaises(BakeError):
                maps.parse(source)
