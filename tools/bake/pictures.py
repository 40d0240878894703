"""assets/pictures/**/*.svg -> PNG files and sprite sheets.

Every <svg id="Name" width height> directly inside a source is a picture, measured in points, and becomes
Name.png; with data-sheet="Sheet" it becomes a frame of Sheet.plist instead. Ids are global: a picture may
<use> any picture or definition of any source.
"""
import plistlib
import re
import xml.etree.ElementTree as xml
from collections import defaultdict
from dataclasses import dataclass

from jobs import ASSETS, BakeError, Job, call, write_text

PIXELS_PER_POINT = 2
SHEET_WIDTH = 512
SHEET_GAP = 2
FOLDER = ASSETS / "pictures"
REFERENCE = re.compile(r'(?:href="|url\()#([^")]+)')


@dataclass
class Picture:
    name: str
    width: int
    height: int
    sheet: str
    family: str


class Library:
    """All the drawings of the game, by id."""

    def __init__(self):
        self.style = (FOLDER / "style.css").read_text()
        self.pictures = []
        self._markup = {}
        self._owner = {}
        for path in sorted(FOLDER.rglob("*.svg")):
            self._read(path)

    def document(self, width, height, body):
        """A self-contained SVG that draws `body`, with just the definitions it needs."""
        definitions = "".join(self._markup[name] for name in sorted(self._needs(body)))
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
                f'<style>{self.style}</style><defs>{definitions}</defs><g class="ink">{body}</g></svg>')

    def _read(self, path):
        root = _parse(path)
        for element in root.findall("defs/*"):
            self._define(element, path)
        for element in root.findall("svg"):
            self._define(element, path)
            self.pictures.append(_picture(element, path))

    def _define(self, element, path):
        name = element.get("id")
        if name is None:
            raise BakeError(f"{path.name}: a picture or definition has no id")
        for inner in element.iterfind(".//*[@id]"):
            self._claim(inner.get("id"), name, path)
        self._claim(name, name, path)
        self._markup[name] = xml.tostring(element, encoding="unicode").strip()

    def _claim(self, name, owner, path):
        if name in self._owner:
            raise BakeError(f"{path.name}: the id {name} is already taken")
        self._owner[name] = owner

    def _needs(self, body):
        needed = set()
        waiting = REFERENCE.findall(body)
        while waiting:
            name = waiting.pop()
            if name not in self._owner:
                raise BakeError(f"no picture or definition has the id {name}")
            if self._owner[name] not in needed:
                needed.add(self._owner[name])
                waiting += REFERENCE.findall(self._markup[self._owner[name]])
        return needed


def _parse(path):
    try:
        root = xml.parse(path).getroot()
    except xml.ParseError as error:
        raise BakeError(f"{path.name}: {error}") from error
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    return root


def _picture(element, path):
    name = element.get("id")
    width, height = element.get("width", ""), element.get("height", "")
    if not (width.isdigit() and height.isdigit()):
        raise BakeError(f"{path.name}: {name} needs a width and a height in whole points")
    family = path.relative_to(FOLDER).with_suffix("").as_posix()
    return Picture(name, int(width), int(height), element.get("data-sheet", ""), family)


def use(picture, x=0, y=0):
    return f'<use href="#{picture.name}" x="{x}" y="{y}"/>'


def render(document, path):
    call(["rsvg-convert", "--zoom", PIXELS_PER_POINT, "--output", path], document.encode())


def _pack(frames):
    """Lays frames out in rows and returns their places and the height they take."""
    places = []
    x = y = bottom = SHEET_GAP
    for frame in frames:
        if x + frame.width + SHEET_GAP > SHEET_WIDTH:
            x, y = SHEET_GAP, bottom
        places.append((frame, x, y))
        x += frame.width + SHEET_GAP
        bottom = max(bottom, y + frame.height + SHEET_GAP)
    return places, bottom


def _sheet_jobs(library, name, frames):
    places, height = _pack(frames)
    texture = f"{name}_sheet.png"
    rectangles = {f"{frame.name}.png": {"x": x, "y": y, "width": frame.width, "height": frame.height}
                  for frame, x, y in places}
    yield Job(texture, library.document(SHEET_WIDTH, height, "".join(use(*place) for place in places)), render)
    yield Job(f"{name}.plist", plistlib.dumps({"texture": texture, "frames": rectangles}).decode(), write_text)


def plan():
    library = Library()
    sheets = defaultdict(list)
    for picture in library.pictures:
        if picture.sheet:
            sheets[picture.sheet].append(picture)
        else:
            yield Job(f"{picture.name}.png", library.document(picture.width, picture.height, use(picture)), render)
    for name, frames in sheets.items():
        yield from _sheet_jobs(library, name, frames)
