"""assets/shapes/NAME.txt -> NAME.plist: the outlines of bodies that are more than a box.

    # A comment.
    [HillMonster] 168 x 122
    6,26 162,26 84,120

A body begins with its name and the size of its picture. Each further line is one convex polygon: three to eight
corners, anticlockwise, in points from the picture's bottom-left corner.
"""
import plistlib
import re

from jobs import ASSETS, BakeError, Job, write_text

BODY = re.compile(r"\[(\w+)\] (\d+) x (\d+)")
POLYGON = re.compile(r"[\d.]+,[\d.]+( [\d.]+,[\d.]+){2,7}")
MATERIAL = {"density": 1.0, "friction": 0.2, "restitution": 0.0}


def _corners(line, centre):
    """Measured from the picture's centre, where the game puts the body."""
    return [[float(number) - middle for number, middle in zip(corner.split(","), centre)]
            for corner in line.split()]


def _always_turns_left(corners):
    triples = zip(corners, corners[1:] + corners[:1], corners[2:] + corners[:2])
    return all((bx - ax) * (cy - by) > (by - ay) * (cx - bx) for (ax, ay), (bx, by), (cx, cy) in triples)


def _read(path):
    bodies = {}
    polygons = centre = None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        if (body := BODY.fullmatch(line)) and body[1] not in bodies:
            polygons = []
            centre = (int(body[2]) / 2, int(body[3]) / 2)
            bodies[body[1]] = {"fixtures": [{**MATERIAL, "polygons": polygons}]}
        elif POLYGON.fullmatch(line) and centre:
            polygons.append(_corners(line, centre))
            if not _always_turns_left(polygons[-1]):
                raise BakeError(f"{path.name}:{number}: not convex and anticlockwise")
        else:
            raise BakeError(f"{path.name}:{number}: repeated or not understood: {line}")
    return bodies


def plan():
    for path in sorted((ASSETS / "shapes").glob("*.txt")):
        yield Job(f"{path.stem}.plist", plistlib.dumps({"bodies": _read(path)}).decode(), write_text)
