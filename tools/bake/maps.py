"""assets/maps/NAME.txt -> NAME.tmx, and the tileset that all maps share.

A map is a grid of one character a 24-point tile, top row first:

    ; A comment.
    look: turf
    ..........
    ###~~##..#
    ###~~##..#

    .   empty
    #   ground; the bake picks its edges from its neighbours, and the ground goes on past the map's borders
    +   drawn as ground, but not solid
    ~   empty, but its neighbours draw as if it were ground: the place of a falling block
    B   the bottom-left tile of a 48-point brick, which the game puts there
    x   a marker: neither seen nor solid
    , * n        a tuft of grass, a flower, a hero's grave
    ( - ) | :    a rope railing: "(--)" above "|::|"

"look: NAME" chooses what ground is made of, and "look M: NAME" makes the letter M solid ground of another look:

    turf      soil under one layer of turf
    bare      plain white earth, to hide a patch of white
    sods      turf and soil in layers, to hide BrickGround.png
    masonry   for the castle and the dark stages, to hide BrickCon.png
    bricks    to hide Brick.png

Blocks are laid from the surface down. Those of masonry and bricks begin at even columns.

The first grid is the layer "Platform", the only solid one. "layer: NAME at COLUMN ROW" begins another layer,
whose grid is a patch with its top-left tile there.

"scenery: NAME at COLUMN ROW, COLUMN ROW" puts the drawing backdrop-NAME behind the ground, with its top-left
tile at each of those places. It covers the stage's hills, and whatever else the game draws behind the map.
"""
import re
import xml.etree.ElementTree as xml
from dataclasses import dataclass, field
from itertools import product

from jobs import ASSETS, BakeError, Job, write_text
from pictures import PIXELS_PER_POINT, Library, render
from tiles import BRICK_MARKER, PLAIN_MARKER, TILE, Tile, Tileset

FOLDER = ASSETS / "maps"
TILESET_IMAGE = "Tiles.png"
LOOK = re.compile(r"look(?: ([AC-Z]))?: (\w+)")
LAYER = re.compile(r"layer: (\w+) at (\d+) (\d+)")
SCENERY = re.compile(r"scenery: ([\w-]+) at (\d+ \d+(?:, \d+ \d+)*)")

EMPTY = "."
GROUND = "#"
FALSE_GROUND = "+"
HOLLOW = "~"
MARKERS = {"B": BRICK_MARKER, "x": PLAIN_MARKER}
ORNAMENTS = {
    ",": "ground-tuft",
    "*": "ground-flower",
    "n": "ground-grave",
    "(": "ground-rail-left",
    "-": "ground-rail-rope",
    ")": "ground-rail-right",
    "|": "ground-rail-post",
    ":": "ground-rail-hanger",
}
# Columns and rows.
SCENERY_SIZES = {
    "pines": (4, 4),
    "tree": (3, 4),
    "dead-tree": (3, 4),
    "cottage": (5, 4),
    "windmill": (4, 7),
    "peaks": (12, 6),
    "cloud": (4, 2),
    "birds": (2, 2),
    "stones": (3, 2),
    "window": (2, 4),
    "banner": (2, 4),
    "torch": (2, 3),
}
SIDES = {"top": (0, -1), "bottom": (0, 1), "left": (-1, 0), "right": (1, 0)}
CORNERS = (("top", "left"), ("top", "right"), ("bottom", "left"), ("bottom", "right"))


@dataclass(frozen=True)
class Look:
    """Ground cut in quarters from a 48-point drawing, which may bring some sides' outlines with it."""

    drawing: str
    outlined: tuple = ()


LOOKS = {
    "turf": Look("ground-soil"),
    "bare": Look("ground-paper"),
    "sods": Look("BrickGround", ("top",)),
    "masonry": Look("ground-masonry", tuple(SIDES)),
    "bricks": Look("Brick", tuple(SIDES)),
}


@dataclass
class Patch:
    """A layer as it is written."""

    name: str
    column: int = 0
    row: int = 0
    rows: list = field(default_factory=list)


class Layer:
    """Chooses the tile of each cell of a map-sized grid."""

    def __init__(self, grid, looks):
        self._grid = grid
        self._looks = looks
        self._width = len(grid[0])
        self._height = len(grid)

    def tiles(self):
        """Row by row: a Tile, a marker's id, or 0 for nothing."""
        return [[self._tile(x, y) for x in range(self._width)] for y in range(self._height)]

    def _tile(self, x, y):
        sign = self._grid[y][x]
        if sign in self._looks:
            return self._ground(x, y, self._looks[sign], solid=sign != FALSE_GROUND)
        if sign in ORNAMENTS:
            return Tile(ORNAMENTS[sign], solid=False)
        if sign in MARKERS:
            return MARKERS[sign]
        if sign in (EMPTY, HOLLOW):
            return 0
        raise BakeError(f"unknown character '{sign}' in column {x}, row {y}")

    def _ground(self, x, y, look, solid):
        right_half = x % 2
        lower_half = self._depth(x, y, look) % 2 if look.outlined else y % 2
        rim = {"right" if right_half else "left", "bottom" if lower_half else "top"}
        drawn = rim.intersection(look.outlined)
        edges = [edge for edge in self._open_edges(x, y, look) if drawn.isdisjoint(edge.split("-"))]
        return Tile(look.drawing, right_half, lower_half, tuple(edges), solid)

    def _open_edges(self, x, y, look):
        """The sides that face the air or a joint, and the corners where two neighbours' outlines meet."""
        sides = [side for side, (dx, dy) in SIDES.items() if not self._joins(x + dx, y + dy, look)]
        if look.outlined and "left" not in sides and self._out_of_step(x, y, look):
            sides.append("left")
        corners = [f"{level}-{hand}" for level, hand in CORNERS
                   if level not in sides and hand not in sides
                   and not self._joins(x + SIDES[hand][0], y + SIDES[level][1], look)]
        return sides + corners

    def _out_of_step(self, x, y, look):
        """Whether the blocks to the left lie half a block higher or lower, which calls for a joint."""
        return (self._depth(x, y, look) - self._depth(x - 1, y, look)) % 2 == 1

    def _depth(self, x, y, look):
        """Rows below the surface. A ceiling has none, and ends with a whole block instead."""
        gaps = [row for row in range(self._height) if not self._joins(x, row, look)]
        above = [row for row in gaps if row < y]
        if above:
            return y - above[-1] - 1
        return y - (gaps[0] if gaps else self._height)

    def _joins(self, x, y, look):
        sign = self._grid[min(max(y, 0), self._height - 1)][min(max(x, 0), self._width - 1)]
        return sign == HOLLOW or self._looks.get(sign) == look


def parse(text):
    """The tiles of a map's layers, by name, from back to front."""
    looks = dict.fromkeys((GROUND, FALSE_GROUND), LOOKS["turf"])
    patches = [Patch("Platform")]
    scenery = []
    for line in map(str.rstrip, text.splitlines()):
        if look := LOOK.fullmatch(line):
            if look[2] not in LOOKS:
                raise BakeError(f"unknown look {look[2]}")
            looks.update(dict.fromkeys(look[1] or (GROUND, FALSE_GROUND), LOOKS[look[2]]))
        elif layer := LAYER.fullmatch(line):
            patches.append(Patch(layer[1], int(layer[2]), int(layer[3])))
        elif drawing := SCENERY.fullmatch(line):
            scenery += [(drawing[1], *map(int, place.split())) for place in drawing[2].split(",")]
        elif line and not line.startswith(";"):
            patches[-1].rows.append(line)
    for patch in patches:
        if len({len(row) for row in patch.rows}) != 1:
            raise BakeError(f"the layer {patch.name} needs rows of one length")
    width, height = len(patches[0].rows[0]), len(patches[0].rows)
    layers = {patch.name: Layer(_padded(patch, width, height), looks).tiles() for patch in patches}
    return {"Backdrop": _backdrop(scenery, width, height), **layers} if scenery else layers


def _backdrop(scenery, width, height):
    rows = [[0] * width for _ in range(height)]
    for name, left, top in scenery:
        if name not in SCENERY_SIZES:
            raise BakeError(f"unknown scenery {name}")
        for column, row in product(*map(range, SCENERY_SIZES[name])):
            x, y = left + column, top + row
            if x >= width or y >= height or rows[y][x]:
                raise BakeError(f"no room for the {name} at {left} {top}")
            rows[y][x] = Tile(f"backdrop-{name}", column, row, solid=False)
    return rows


def _padded(patch, width, height):
    if patch.column + len(patch.rows[0]) > width or patch.row + len(patch.rows) > height:
        raise BakeError(f"the layer {patch.name} reaches outside the map")
    rows = [""] * patch.row + [EMPTY * patch.column + row for row in patch.rows]
    rows += [""] * (height - len(rows))
    return [row.ljust(width, EMPTY) for row in rows]


def read(path):
    try:
        return parse(path.read_text(encoding="utf-8"))
    except BakeError as error:
        raise BakeError(f"{path.name}: {error}") from error


def tiles_in(layers):
    return {tile for rows in layers.values() for row in rows for tile in row if isinstance(tile, Tile)}


def tmx(layers, tileset):
    platform = layers["Platform"]
    size = {"width": len(platform[0]), "height": len(platform)}
    root = _element(None, "map", version="1.10", orientation="orthogonal", renderorder="right-down", **size,
                    tilewidth=TILE, tileheight=TILE)
    _add_tileset(root, tileset, tiles_in(layers))
    for number, (name, rows) in enumerate(layers.items(), 1):
        layer = _element(root, "layer", id=number, name=name, **size)
        lines = (",".join(str(tileset.gid(tile)) for tile in row) for row in rows)
        _element(layer, "data", encoding="csv").text = "\n" + ",\n".join(lines) + "\n"
    xml.indent(root)
    return xml.tostring(root, encoding="unicode", xml_declaration=True) + "\n"


def _add_tileset(root, tileset, used):
    def pixels(points):
        return round(points * PIXELS_PER_POINT)

    element = _element(root, "tileset", firstgid=1, name="ground", tilewidth=pixels(TILE), tileheight=pixels(TILE),
                       margin=pixels(tileset.MARGIN), spacing=pixels(2 * tileset.MARGIN),
                       columns=tileset.COLUMNS, tilecount=tileset.count, tilerendersize="grid")
    _element(element, "image", source=TILESET_IMAGE, width=pixels(tileset.width), height=pixels(tileset.height))
    for gid in sorted(tileset.gid(tile) for tile in used if not tile.solid):
        properties = _element(_element(element, "tile", id=gid - 1), "properties")
        _element(properties, "property", name="ignore", value=1)


def _element(parent, tag, **attributes):
    element = xml.Element(tag, {name: str(value) for name, value in attributes.items()})
    if parent is not None:
        parent.append(element)
    return element


def plan():
    maps = {path.stem: read(path) for path in sorted(FOLDER.glob("*.txt"))}
    tileset = Tileset({tile for layers in maps.values() for tile in tiles_in(layers)})
    yield Job(TILESET_IMAGE, Library().document(tileset.width, tileset.height, tileset.markup()), render)
    for name, layers in maps.items():
        yield Job(f"{name}.tmx", tmx(layers, tileset), write_text)
