#!/usr/bin/env python3
"""Runs the checks of .clang-tidy over the sources of src/ and tools/, after a build: each source with its own header,
the one of the same name beside it.

A source is checked again only when it, its header or its compile command has changed since it last passed, so that
a change to a header that everything includes does not check everything again. What passed is remembered under
~/.cache/zib."""
import hashlib
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build" / "release"
PASSED = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "zib" / "tidy"
JOBS = int(os.environ.get("JOBS", os.cpu_count() or 1))
CHECKED = ("src/", "tools/")


def own_header(source):
    header = Path(source).with_suffix(".h")
    return header if header.is_file() else None


def key(entry, rules):
    """The same in every checkout of the project."""
    digest = hashlib.sha256((entry["command"].replace(str(ROOT), "") + rules).encode())
    for path in filter(None, [Path(entry["file"]), own_header(entry["file"])]):
        digest.update(path.read_bytes())
    return digest.hexdigest()


def check(entry, passed):
    header = own_header(entry["file"])
    only = re.escape(str(header.resolve())) if header else "^$"
    result = subprocess.run(["clang-tidy-16", "-p", str(BUILD), "--quiet", f"--header-filter={only}", entry["file"]],
                            capture_output=True, text=True)
    if result.returncode == 0:
        passed.touch()
        return None
    return result.stdout.strip() or result.stderr.strip()


def main():
    rules = (ROOT / ".clang-tidy").read_text()
    entries = [entry for entry in json.loads((BUILD / "compile_commands.json").read_text())
               if Path(entry["file"]).resolve().relative_to(ROOT).as_posix().startswith(CHECKED)]
    PASSED.mkdir(parents=True, exist_ok=True)
    waiting = [(entry, PASSED / key(entry, rules)) for entry in entries]
    waiting = [(entry, passed) for entry, passed in waiting if not passed.exists()]
    with ThreadPoolExecutor(JOBS) as pool:
        faults = [fault for fault in pool.map(lambda item: check(*item), waiting) if fault]
    sys.exit("\n".join(faults) or None)


main()
