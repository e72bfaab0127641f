#!/usr/bin/env python3
"""Finds a lambda that captures `this` or a reference and is handed to something that keeps it: a listener, a promise,
a timer, a worker, or an SDK call that answers later. Such a callback is made with `Bind`, so that it falls silent when
its object goes, and captures values only.

A reference that is given its own initialiser, `[&path = Kept(...)]`, says what it refers to, and passes. A call that
answers before it returns says so with `// NOLINT(stored-capture)` on the line of the lambda."""
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"

# What keeps the callbacks that it is given, by name.
KEEPERS = re.compile(
    r"^(AddListener|AddOnceListener|Then|Catch|Finally|WhenSettled|OnComplete|OnKill|OnUpdate|OnStart|OnStepComplete"
    r"|AsyncRun|Post|RunOnMainThread|OnMainThread|RegisterTick|Delay|DelayCall)$"
    r"|^(Set|Add|Register)\w*(Listener|Handler|Action|Callback|Func)$"
)
# Where every call that takes a callback answers later, on the SDK's threads.
ANSWERING_LATER = ("sdk/", "ads/")
# Hands its callback on to the call that it is an argument of.
PASSING_ON = {"Bind"}
# Run their callbacks before they return, in the folders where calls answer later.
AT_ONCE = {"Guarded", "AnswerSend"}

LAMBDA = re.compile(r"[(,=]\s*\[([^\[\]]*)\]\s*(?:\(|\{|mutable)")
CALLEE = re.compile(r"([A-Za-z_]\w*)\s*(?:<[^<>()]*>)?\s*$")


def blanked(text):
    """The text with comments and the insides of literals made blank, so that offsets and lines stay."""
    blank = lambda match: re.sub(r"[^\n]", " ", match.group(0))
    return re.sub(r'//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', blank, text,
                  flags=re.S)


def captures_too_much(captures):
    items = [item.strip() for item in captures.split(",")]
    return any(item == "this" or (item.startswith("&") and "=" not in item) for item in items)


def enclosing_calls(text, start):
    """The names of the calls that the text at `start` is an argument of, innermost first."""
    depth = 0
    for at in range(start - 1, -1, -1):
        char = text[at]
        if char in ")]}":
            depth += 1
        elif char in "([{":
            if depth:
                depth -= 1
                continue
            if char != "(":
                return
            match = CALLEE.search(text[:at])
            if not match:
                return
            yield match.group(1)
            yield from enclosing_calls(text, match.start())
            return


def faults(file):
    path = file.relative_to(SOURCES).as_posix()
    source = file.read_text()
    text = blanked(source)
    lines = source.splitlines()
    for match in LAMBDA.finditer(text):
        if not captures_too_much(match.group(1)):
            continue
        calls = [call for call in enclosing_calls(text, match.start() + 1) if call not in PASSING_ON][:1]
        if not calls or calls[0] in AT_ONCE:
            continue
        call = calls[0]
        line = text.count("\n", 0, match.end()) + 1
        if "NOLINT(stored-capture)" in lines[line - 1]:
            continue
        if KEEPERS.search(call) or (path.startswith(ANSWERING_LATER) and call[0].isupper()):
            yield f"src/{path}:{line}: {call} keeps a callback that captures [{match.group(1).strip()}]; use Bind"


found = [fault for pattern in ("*.h", "*.cpp") for file in sorted(SOURCES.rglob(pattern)) for fault in faults(file)]
sys.exit("\n".join(found) or None)
