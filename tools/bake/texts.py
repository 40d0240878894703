r"""assets/text/*.txt -> the three string tables.

An entry is a "[KEY]" line followed by one line for each language, "en:", "cn:" and "tw:". In a text, \n is
a line break. Lines that start with # are comments.
"""
import plistlib
import re

from jobs import ASSETS, BakeError, Job, write_text

TABLES = {"en": "i18n_en.plist", "cn": "i18n_zh_cn.plist", "tw": "i18n_zh_tw.plist"}
KEY = re.compile(r"\[(\w+)\]")
TEXT = re.compile(r"(en|cn|tw): (.+)")


def _read(path, entries):
    entry = None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        if (key := KEY.fullmatch(line)) and key[1] not in entries:
            entry = entries[key[1]] = {}
        elif (text := TEXT.fullmatch(line)) and entry is not None and text[1] not in entry:
            entry[text[1]] = text[2].replace(r"\n", "\n")
        else:
            raise BakeError(f"{path.name}:{number}: repeated or not understood: {line}")


def plan():
    entries = {}
    for path in sorted((ASSETS / "text").glob("*.txt")):
        _read(path, entries)
    for key, entry in entries.items():
        if entry.keys() != TABLES.keys():
            raise BakeError(f"the text {key} lacks a language")
    for language, name in TABLES.items():
        table = {key: entry[language] for key, entry in entries.items()}
        yield Job(name, plistlib.dumps(table).decode(), write_text)
