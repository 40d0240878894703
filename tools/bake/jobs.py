"""Runs bake jobs in parallel, skipping those whose sources have not changed."""
import hashlib
import inspect
import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from functools import cache
from pathlib import Path
from typing import Callable

PROJECT = Path(__file__).resolve().parents[2]
ASSETS = PROJECT / "assets"
LEDGER = ".baked.json"


class BakeError(Exception):
    """A mistake in a source, worded for its author."""


@dataclass
class Job:
    """Makes one resource file: `make(source, path)` must depend on nothing but `source`."""

    name: str
    source: str
    make: Callable[[str, Path], None]

    def fingerprint(self):
        return hashlib.sha256((_code_of(self.make) + self.source).encode()).hexdigest()


@cache
def _code_of(function):
    """The source of the function's module and of the bake's own modules that it imports."""
    module = inspect.getmodule(function)
    imported = [other for _, other in inspect.getmembers(module, inspect.ismodule)
                if Path(__file__).with_name(f"{other.__name__}.py").exists()]
    return "".join(inspect.getsource(each) for each in [module, *imported])


def write_text(source, path):
    """The `make` of a job whose source is already the finished file."""
    path.write_text(source, encoding="utf-8")


def call(command, stdin=b""):
    """Runs a tool and returns its output."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def run(jobs, output):
    output.mkdir(parents=True, exist_ok=True)
    wanted = _fingerprints(jobs)
    baked = _read_ledger(output)
    for name in baked.keys() - wanted.keys():
        (output / name).unlink(missing_ok=True)
    due = [job for job in jobs if baked.get(job.name) != wanted[job.name] or not (output / job.name).exists()]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda job: _make(job, output), due))
    (output / LEDGER).write_text(json.dumps(wanted, indent=0))
    print(f"baked {len(due)} of {len(jobs)} resources")


def _fingerprints(jobs):
    wanted = {}
    for job in jobs:
        if job.name in wanted:
            raise BakeError(f"two sources make {job.name}")
        wanted[job.name] = job.fingerprint()
    return wanted


def _read_ledger(output):
    try:
        return json.loads((output / LEDGER).read_text())
    except (OSError, ValueError):
        return {}


def _make(job, output):
    path = output / job.name
    try:
        job.make(job.source, path)
    except BakeError as error:
        path.unlink(missing_ok=True)
        raise BakeError(f"{job.name}: {error}") from error
