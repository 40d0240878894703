"""The font of the large figures, taken from the system's Bebas Neue Bold."""
import shutil

from jobs import BakeError, Job, call

FAMILY = "Bebas Neue"


def plan():
    # Fontconfig answers with some other font when the wanted one is missing.
    family, path = call(["fc-match", "--format", "%{family[0]}\n%{file}", f"{FAMILY}:style=Bold"]).decode().split("\n")
    if family != FAMILY:
        raise BakeError(f"the font {FAMILY} is not installed (package fonts-bebas-neue)")
    yield Job("AgencyFB-Bold.ttf", path, _copy)


def _copy(source, path):
    shutil.copyfile(source, path)
