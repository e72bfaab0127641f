#!/usr/bin/env python3
"""Writes the Java stand-ins that stand_ins.txt lists, and a javac argument file naming them.

usage: stand_ins.py TABLE OUT_DIR

The table gives, for each type, a kind and a binary name, then its members indented below it, one a line, in Java's
own syntax without bodies. The kinds:

  interface  a callback interface; a name with "$" is nested in the type before the "$", which must be listed too
  bean       an object that the SDK hands over: its getters answer what a test put under their names, else zero or null
  class      a stand-in that records every call and answers as kiln.sdk.StandIn says; "singleton" as a member gives
             the static getInstance, "instance" the static field INSTANCE, and "new(...)" a constructor

A type name that the table defines may be written without its package.
"""

import re
import sys
from pathlib import Path

PRIMITIVES = {"void": None, "boolean": "Boolean", "int": "Integer", "long": "Long", "float": "Float",
              "double": "Double", "byte": "Byte", "char": "Character", "short": "Short"}


class Type:
    def __init__(self, kind, name, line):
        self.kind = kind
        self.name, _, self.parameters = name.partition("<")
        self.parameters = "<" + self.parameters if self.parameters else ""
        self.line = line
        self.members = []
        self.nested = []

    @property
    def package(self):
        return self.name.rsplit(".", 1)[0]

    @property
    def simple(self):
        return self.name.rsplit(".", 1)[1].rsplit("$", 1)[-1]


def read(table):
    types = []
    for number, raw in enumerate(Path(table).read_text(encoding="utf-8").splitlines(), 1):
        line = raw.split("#", 1)[0].rstrip()
        if not line:
            continue
        if not line.startswith(" "):
            kind, name = line.split(None, 1)
            if kind not in ("interface", "bean", "class"):
                sys.exit(f"{table}:{number}: unknown kind {kind}")
            types.append(Type(kind, name.strip(), number))
        elif not types:
            sys.exit(f"{table}:{number}: a member before any type")
        else:
            types[-1].members.append((number, line.strip()))
    return types


def qualify(text, names):
    """Writes every type that the table defines with its package, and nested types with a dot."""
    def replace(match):
        word = match.group(0)
        return names.get(word, word)
    return re.sub(r"(?<![\w.$])[A-Za-z_][\w$]*(?:\.[\w$]+)*", replace, text)


def split_method(text):
    match = re.fullmatch(r"(static\s+)?(.+?)\s+(\w+)\((.*)\)", text)
    if not match:
        return None
    parameters = []
    for parameter in filter(None, (p.strip() for p in re.split(r",(?![^<]*>)", match.group(4)))):
        kind, name = parameter.rsplit(None, 1)
        parameters.append((kind, name))
    return bool(match.group(1)), match.group(2), match.group(3), parameters


def boxed(result):
    return PRIMITIVES.get(result, result)


def class_literal(result):
    return re.sub(r"<.*>", "", result) + ".class"


def stand_in_body(kind, members, type_name, owner_text):
    lines = []
    for number, member in members:
        if member == "singleton":
            lines += [f"    private static final {type_name} INSTANCE = new {type_name}();",
                      f"    private {type_name}() {{}}",
                      f"    public static {type_name} getInstance() {{",
                      f"        StandIn.call({owner_text}, \"getInstance\", void.class);",
                      "        return INSTANCE;",
                      "    }"]
            continue
        if member == "instance":
            lines += [f"    public static final {type_name} INSTANCE = new {type_name}();",
                      f"    private {type_name}() {{}}"]
            continue
        constructor = re.fullmatch(r"new\((.*)\)", member)
        if constructor:
            parsed = split_method(f"void x({constructor.group(1)})")
            names = ", ".join(name for _, name in parsed[3])
            declared = ", ".join(f"{k} {n}" for k, n in parsed[3])
            lines += [f"    public {type_name}({declared}) {{",
                      f"        StandIn.call({owner_text}, \"<init>\", void.class{', ' if names else ''}{names});",
                      "    }"]
            continue
        parsed = split_method(member)
        if not parsed:
            sys.exit(f"line {number}: not a method: {member}")
        static, result, name, parameters = parsed
        declared = ", ".join(f"{k} {n}" for k, n in parameters)
        arguments = "".join(f", {n}" for _, n in parameters)
        call = f"StandIn.call({owner_text}, \"{name}\", {class_literal(result)}{arguments})"
        if kind == "bean":
            call = f"value(\"{name}\", {class_literal(result)})"
        head = f"    public {'static ' if static else ''}{result} {name}({declared}) {{"
        if result == "void":
            lines += [head, f"        {call};", "    }"]
        else:
            lines += [head, f"        return ({boxed(result)}) {call};", "    }"]
    return lines


def write_type(kind_type, names, indent=""):
    t = kind_type
    members = [(n, qualify(m, names)) for n, m in t.members]
    if t.kind == "interface":
        body = []
        for number, member in members:
            parsed = split_method(member)
            if not parsed:
                sys.exit(f"line {number}: not a method: {member}")
            _, result, name, parameters = parsed
            body.append(f"    {result} {name}({', '.join(f'{k} {n}' for k, n in parameters)});")
        head = f"public {'static ' if indent else ''}interface {t.simple}{t.parameters} {{"
    elif t.kind == "bean":
        body = stand_in_body("bean", members, t.simple, None)
        head = f"public {'static ' if indent else ''}class {t.simple} extends kiln.sdk.Bean {{"
    else:
        owner = t.name.replace("$", ".")
        body = stand_in_body("class", members, t.simple, f"\"{owner}\"")
        head = f"public {'static ' if indent else ''}final class {t.simple} {{"
    lines = [head] + body
    for inner in t.nested:
        lines += [""] + ["    " + l if l else l for l in write_type(inner, names, "    ")]
    lines.append("}")
    return lines


def main():
    table, out = sys.argv[1], Path(sys.argv[2])
    types = read(table)
    by_name = {t.name: t for t in types}
    names = {}
    for t in types:
        names[t.simple] = t.name.replace("$", ".")
        names[t.name] = t.name.replace("$", ".")
    tops = []
    for t in types:
        if "$" in t.name:
            outer = by_name.get(t.name.rsplit("$", 1)[0])
            if not outer:
                sys.exit(f"{table}:{t.line}: {t.name} is nested in a type that is not listed")
            outer.nested.append(t)
        else:
            tops.append(t)
    written = []
    for t in tops:
        path = out / (t.name.replace(".", "/") + ".java")
        path.parent.mkdir(parents=True, exist_ok=True)
        text = [f"package {t.package};", "", "import kiln.sdk.StandIn;", "",
                "/** Stands in for the SDK's type of this name; written from the stand-ins' table. */"]
        text += write_type(t, names)
        uses_stand_in = any("StandIn" in line for line in text[5:])
        if not uses_stand_in:
            text = text[:2] + text[4:]
        path.write_text("\n".join(text) + "\n", encoding="utf-8")
        written.append(str(path))
    (out / "sources.txt").write_text("\n".join(f'"{p}"' for p in written) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
