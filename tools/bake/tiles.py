"""The tiles of the maps, put together from the drawings of assets/pictures/terrain/."""
from dataclasses import dataclass
from itertools import count, product

TILE = 24
PLAIN_MARKER = 235
BRICK_MARKER = 268
MARKER_GIDS = (PLAIN_MARKER, 236, BRICK_MARKER, 269)


@dataclass(frozen=True, order=True)
class Tile:
    """One cell of a drawing, with outlines along some of its edges."""

    drawing: str
    column: int = 0
    row: int = 0
    edges: tuple = ()
    solid: bool = True

    def markup(self, x=0, y=0):
        part = f'<use href="#{self.drawing}" x="{-TILE * self.column}" y="{-TILE * self.row}"/>'
        outlines = "".join(f'<use href="#ground-edge-{edge}"/>' for edge in self.edges)
        return f'<svg x="{x}" y="{y}" width="{TILE}" height="{TILE}">{part}{outlines}</svg>'


class Tileset:
    """Numbers tiles, leaving out the markers' ids, and lays them out on one sheet."""

    COLUMNS = 16
    MARGIN = 0.5  # Points, so one pixel.
    PITCH = 25

    def __init__(self, tiles):
        free_gids = (gid for gid in count(1) if gid not in MARKER_GIDS)
        self._gids = dict(zip(sorted(tiles), free_gids))
        rows = (max(*MARKER_GIDS, *self._gids.values()) - 1) // self.COLUMNS + 1
        self.count = rows * self.COLUMNS
        self.width = self.COLUMNS * self.PITCH
        self.height = rows * self.PITCH

    def gid(self, cell):
        return self._gids[cell] if isinstance(cell, Tile) else cell

    def markup(self):
        return "".join(self._extruded(tile, gid) for tile, gid in self._gids.items())

    def _extruded(self, tile, gid):
        """The tile with its outermost pixels repeated around it, so that scaling shows no seams."""
        row, column = divmod(gid - 1, self.COLUMNS)
        # Along one axis: where a band begins in the cell, its length, and where it is taken from in the tile.
        bands = ((0, self.MARGIN, 0), (self.MARGIN, TILE, 0), (self.MARGIN + TILE, self.MARGIN, TILE - self.MARGIN))
        return "".join(f'<svg x="{column * self.PITCH + x}" y="{row * self.PITCH + y}" width="{width}" '
                       f'height="{height}">{tile.markup(-from_x, -from_y)}</svg>'
                       for (x, width, from_x), (y, height, from_y) in product(bands, bands))
