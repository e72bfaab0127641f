#!/usr/bin/env python3
"""Checks that every include under src/ points to its own folder or to one before it in src/folders.txt."""
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"
FOLDERS = re.findall(r"^[a-z]\S*", (SOURCES / "folders.txt").read_text(), re.M)
PRIVATE_HEADERS = {"GLES": "platform/render/", "EGL": "platform/render/"}


def rank(path):
    return next((i for i, folder in enumerate(FOLDERS) if path.startswith(folder + "/")), None)


def faults(file):
    path = file.relative_to(SOURCES).as_posix()
    if rank(path) is None:
        yield f"src/{path}: its folder is not in src/folders.txt"
        return
    for bracket, header in re.findall(r'^#include (["<])(.+?)[">]', file.read_text(), re.M):
        if bracket == '"' and (rank(header) is None or rank(header) > rank(path)):
            yield f"src/{path}: {header} is not in this folder or a lower one"
        for prefix, owner in PRIVATE_HEADERS.items():
            if header.startswith(prefix) and not path.startswith(owner):
                yield f"src/{path}: only {owner} includes {header}"


found = [fault for pattern in ("*.h", "*.cpp") for file in sorted(SOURCES.rglob(pattern)) for fault in faults(file)]
sys.exit("\n".join(found) or None)
