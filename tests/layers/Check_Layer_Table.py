#!/usr/bin/env python3
"""The layer table of docs/LAYERS.md, checked over the sources and the build's link map.

The table is read as data: each row is a layer (its number, or the row after the last number for
"apps"), its folders are the backticked names ending in '/', a parenthesised note after a folder
belongs to it, and "above `x/`" in a note orders the folder above x/ inside its layer. A row whose
"may use" starts with "everything" may use any folder. `<folder>` in a name stands for any folder
path, another `<name>` for one folder name other than ui. A path belongs to the entry matching
most of its folders; between equal matches a written-out name beats a placeholder, so
compilers/grid/ui/ is a window folder and compilers/common/ no family.

Rules, for the sources of every folder of the table (tests/, bench/ and fuzz/ lie outside):
  includes  an #include of a folder reaches its own folder, a lower layer, or a folder of its own
            layer that lies below it. Inside a layer, G lies below F when F's library links G's
            (directly or through other libraries of the link map) or a note puts F above G; so
            the inner orders (settings/ below coords/, Frames/ above commands/) come from the
            build and the notes, not from this script. Rows of "everything" include anything.
  families  the instances of a placeholder entry (compilers/<family>/) never include one another,
            windows included: compilers/a/ and compilers/a/ui/ include compilers/a/, the written-
            out folders beside the placeholder (compilers/common/, compilers/common/ui/) and the
            layers below, never compilers/b/. Nor does a family's library link another's.
  links     no library links a library of a higher layer, no library cycle, and no note puts a
            folder above one whose library links its own.
  folders   every folder that holds sources is a folder of the table, and so is every folder
            that a source includes from.

  Check_Layer_Table.py --source <root> --link-map <vn_link_map.json> --layers <LAYERS.md>
                       [--known <Known_Violations.txt>] [--skip <dir>]...
  Check_Layer_Table.py --self-test --layers <LAYERS.md>

Prints one line per violation. The known-violations file lists, one a line, violations that are
being removed; the check exits 1 on any violation not listed there and on any listed one that no
longer occurs, so the list can only shrink.
"""

import argparse
import json
import os
import re
import sys
import tempfile

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".cxx", ".c")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
ANY_FOLDER = "<folder>"
PLACEHOLDER = re.compile(r"^<[^<>/]+>$")
TARGET_TYPES = ("STATIC_LIBRARY", "SHARED_LIBRARY", "MODULE_LIBRARY", "OBJECT_LIBRARY", "EXECUTABLE")


class Entry:
    """One folder of the table: its row and its name split into folder names."""

    def __init__(self, index, name, layer, label, everything):
        self.index = index
        self.name = name
        self.parts = name.strip("/").split("/")
        self.layer = layer
        self.label = label
        self.everything = everything
        self.note = ""
        self.literals = sum(1 for p in self.parts if not PLACEHOLDER.match(p))
        # compilers/<family>/: its instances are siblings that never use one another.
        self.group = self.parts[0] != ANY_FOLDER and self.literals < len(self.parts)


class Place:
    """Where a path lies: its entry, the folder it matched (compilers/grid/) and its family."""

    def __init__(self, entry, folder, family):
        self.entry = entry
        self.folder = folder
        self.family = family  # (group entry index, family folder) or None


class Table:
    """The layer table of a LAYERS.md: its folders, the inner orders of its notes and the folders
    outside the layers."""

    def __init__(self, path):
        self.path = path
        self.entries = []
        self.outside = set()
        self.problems = []
        with open(path, encoding="utf-8") as f:
            self._parse(f.read().splitlines())
        if not self.entries:
            self.problems.append(f"{path} holds no layer table with the columns layer, folders, may use")
        by_name = {}
        for e in self.entries:  # a folder named in two rows belongs to the higher one
            if e.name not in by_name or by_name[e.name].layer < e.layer:
                by_name[e.name] = e
        self.entries = [e for e in self.entries if by_name[e.name] is e]
        self.by_name = by_name
        self.above = {}
        for e in self.entries:
            for m in re.finditer(r"\babove\s+((?:`[^`]+`(?:\s*,\s*|\s+and\s+)?)+)", e.note):
                for name in re.findall(r"`([^`]+/)`", m.group(1)):
                    if name in by_name:
                        self.above.setdefault(e.name, []).append(name)
                    else:
                        self.problems.append(f"the layer table's note on {e.name} names {name}, "
                                             "which is no folder of the table")
        self.tops = {e.parts[0] for e in self.entries if not PLACEHOLDER.match(e.parts[0])}

    def _parse(self, lines):
        columns = None
        layer = -1
        for line in lines:
            text = line.strip()
            if text.startswith("Outside the layers:"):
                self.outside |= {n.strip("/") for n in re.findall(r"`([^`]+/)`", re.sub(r"\([^()]*\)", "", text))}
            if not text.startswith("|"):
                columns = None
                continue
            cells = [c.strip() for c in text.strip("|").split("|")]
            if columns is None:
                names = [c.lower() for c in cells]
                if all(k in names for k in ("layer", "folders", "may use")):
                    columns = (names.index("layer"), names.index("folders"), names.index("may use"))
                continue
            if all(set(c) <= set("-: ") for c in cells):
                continue
            label, folders, may_use = (cells[i] for i in columns)
            number = re.match(r"\d+", label)
            layer = int(number.group()) if number else layer + 1
            everything = may_use.lower().startswith("everything")
            row = []
            pos = 0
            for m in re.finditer(r"\(([^()]*)\)", folders + "()"):
                for name in re.findall(r"`([^`]+/)`", folders[pos:m.start()]):
                    row.append(Entry(len(self.entries) + len(row), name, layer, label, everything))
                if row and m.group(1):
                    row[-1].note += m.group(1) + " "
                pos = m.end()
            self.entries.extend(row)

    @staticmethod
    def _match(entry, dirs):
        """(folders matched, folder) of entry on the folder names dirs, or None."""
        parts = entry.parts
        fits = lambda p, d: d != "ui" if PLACEHOLDER.match(p) else p == d
        if parts[0] == ANY_FOLDER:
            rest = parts[1:]
            for i in range(1, len(dirs) - len(rest) + 1):
                if all(fits(p, d) for p, d in zip(rest, dirs[i:])):
                    return i + len(rest), "/".join(dirs[:i + len(rest)]) + "/"
            return None
        if len(dirs) < len(parts) or not all(fits(p, d) for p, d in zip(parts, dirs)):
            return None
        return len(parts), "/".join(dirs[:len(parts)]) + "/"

    def place(self, rel):
        """The place of a file (a path relative to the root), or None when no entry holds it."""
        dirs = rel.split("/")[:-1]
        best = None
        for e in self.entries:
            m = self._match(e, dirs)
            if m and (best is None or (m[0], e.literals, -e.index) > (best[0], best[1].literals, -best[1].index)):
                best = (m[0], e, m[1])
        if best is None:
            return None
        family = None
        for e in self.entries:
            m = self._match(e, dirs) if e.group else None
            if m and m[1] not in self.by_name:
                family = (e.index, m[1])
        return Place(best[1], best[2], family)


def family_name(family):
    return family[1].rstrip("/").split("/")[-1]


def read_sources(root, table, skip_dirs):
    """{path: text} of the sources under root outside the skipped, hidden and build folders."""
    skip = {os.path.realpath(d) for d in skip_dirs}
    found = {}
    for top, dirs, files in os.walk(root):
        rel_top = os.path.relpath(top, root).replace(os.sep, "/")
        keep = []
        for d in sorted(dirs):
            full = os.path.join(top, d)
            if d.startswith(".") or os.path.realpath(full) in skip:
                continue
            if os.path.exists(os.path.join(full, "CMakeCache.txt")):
                continue
            if rel_top == "." and d in table.outside:
                continue
            keep.append(d)
        dirs[:] = keep
        for f in sorted(files):
            if f.endswith(SOURCE_SUFFIXES):
                rel = f if rel_top == "." else f"{rel_top}/{f}"
                with open(os.path.join(top, f), encoding="utf-8", errors="replace") as src:
                    found[rel] = src.read()
    return found


def resolve(root, table, rel, kind, name):
    """The path of an included file relative to root, or None for a header of another project."""
    if kind == '"':
        local = os.path.normpath(os.path.join(os.path.dirname(rel), name)).replace(os.sep, "/")
        if not local.startswith("..") and os.path.isfile(os.path.join(root, local)):
            return local
    path = os.path.normpath(name).replace(os.sep, "/")
    if path.startswith("..") or "/" not in path:
        return None
    top = path.split("/")[0]
    if top in table.tops or top in table.outside or os.path.isdir(os.path.join(root, top)):
        return path
    return None


class Links:
    """The libraries and programs of the link map, with the places of their sources."""

    def __init__(self, root, table, link_map, skip_dirs):
        skip = [os.path.realpath(d) + os.sep for d in skip_dirs]
        self.links = {}
        self.places = {}
        for t in link_map:
            if not t.get("dir") or t["type"] not in TARGET_TYPES:
                continue
            self.links[t["name"]] = t["links"]
            places = []
            for s in t.get("sources", []):
                full = os.path.realpath(s if os.path.isabs(s) else os.path.join(t["dir"], s))
                if any(full.startswith(d) for d in skip):
                    continue
                rel = os.path.relpath(full, root).replace(os.sep, "/")
                place = None if rel.startswith("..") else table.place(rel)
                if place:
                    places.append(place)
            self.places[t["name"]] = places
        self.links = {n: [d for d in ls if d in self.links] for n, ls in self.links.items()}
        self._reach = {}

    def reach(self, name):
        """Every target that name links, directly or through others."""
        if name not in self._reach:
            seen, todo = set(), list(self.links.get(name, []))
            while todo:
                n = todo.pop()
                if n not in seen:
                    seen.add(n)
                    todo.extend(self.links.get(n, []))
            self._reach[name] = seen
        return self._reach[name]

    def libraries_of(self, folder):
        return [n for n, ps in self.places.items() if any(p.folder == folder for p in ps)]

    def cycles(self):
        """One line per strongly connected group of targets: its shortest cycle from its first name."""
        index, low, stack, on, groups = {}, {}, [], set(), []

        def visit(v):
            index[v] = low[v] = len(index)
            stack.append(v)
            on.add(v)
            for w in self.links[v]:
                if w not in index:
                    visit(w)
                    low[v] = min(low[v], low[w])
                elif w in on:
                    low[v] = min(low[v], index[w])
            if low[v] == index[v]:
                group = []
                while True:
                    w = stack.pop()
                    on.discard(w)
                    group.append(w)
                    if w == v:
                        break
                if len(group) > 1 or v in self.links[v]:
                    groups.append(set(group))

        sys.setrecursionlimit(max(10000, 4 * len(self.links)))
        for v in sorted(self.links):
            if v not in index:
                visit(v)
        found = []
        for group in groups:
            start = min(group)
            paths, seen = [[start]], {start}
            while paths:
                path = paths.pop(0)
                nxt = sorted(w for w in self.links[path[-1]] if w in group)
                if start in nxt:
                    found.append("library cycle: " + " -> ".join(path + [start]))
                    break
                for w in nxt:
                    if w not in seen:
                        seen.add(w)
                        paths.append(path + [w])
        return found


def inner_order(table, links, folders):
    """{folder: folders of its layer that lie directly below it}, from the links and the notes,
    and the lines for notes that the links contradict."""
    by_entry = {}
    for f, e in folders.items():
        by_entry.setdefault(e.name, []).append(f)
    below, problems = {}, []
    for a, places in links.places.items():
        mine = {(p.folder, p.entry.layer) for p in places if not p.entry.everything}
        for b in links.reach(a) - {a}:
            for p in links.places.get(b, []):
                for f, layer in mine:
                    if p.entry.layer == layer and p.folder != f and not p.entry.everything:
                        below.setdefault(f, set()).add(p.folder)
    link_below = {f: set(s) for f, s in below.items()}
    for upper, lowers in table.above.items():
        for f in by_entry.get(upper, []):
            for name in lowers:
                for g in by_entry.get(name, []):
                    if f in closure(link_below, g):
                        lib_f, lib_g = links.libraries_of(f), links.libraries_of(g)
                        pair = next(((y, x) for y in lib_g for x in lib_f if x in links.reach(y)), None)
                        why = f"{pair[0]} links {pair[1]}" if pair else f"the libraries of {g} link {f}"
                        problems.append(f"the layer table puts {f} above {g}, but {why}")
                    below.setdefault(f, set()).add(g)
    return below, problems


def closure(below, folder):
    seen, todo = set(), list(below.get(folder, ()))
    while todo:
        f = todo.pop()
        if f not in seen:
            seen.add(f)
            todo.extend(below.get(f, ()))
    return seen


def check(root, table, link_map, skip_dirs=()):
    """Every violation of the table, one line each, sorted."""
    root = os.path.realpath(root)
    found = set(table.problems)
    sources = read_sources(root, table, skip_dirs)
    links = Links(root, table, link_map, skip_dirs)
    folders = {}
    for places in links.places.values():
        for p in places:
            folders[p.folder] = p.entry
    includes = []
    for rel, text in sources.items():
        src = table.place(rel)
        if src is None:
            found.add(f"{os.path.dirname(rel) or '.'}/ holds sources but is no folder of the layer table")
            continue
        folders[src.folder] = src.entry
        for kind, name in INCLUDE.findall(text):
            inc = resolve(root, table, rel, kind, name)
            if inc is None:
                continue
            dst = table.place(inc)
            if dst is None:
                where = "outside the layers" if inc.split("/")[0] in table.outside else "in no folder of the layer table"
                found.add(f"{rel} includes {inc}, which is {where}")
                continue
            folders[dst.folder] = dst.entry
            includes.append((rel, src, inc, dst))
    below, problems = inner_order(table, links, folders)
    found.update(problems)
    under = {}  # folder: the folders of its layer below it
    for rel, src, inc, dst in includes:
        s, d = src.entry, dst.entry
        if src.family and dst.family and src.family != dst.family:
            found.add(f"{rel} includes {inc}: family {family_name(src.family)} uses family {family_name(dst.family)}")
        elif s.everything or d.layer < s.layer or src.folder == dst.folder:
            continue
        elif d.layer > s.layer:
            found.add(f"{rel} includes {inc}, a higher layer ({s.label} -> {d.label})")
        else:
            if src.folder not in under:
                under[src.folder] = closure(below, src.folder)
            if dst.folder not in under[src.folder]:
                found.add(f"{rel} includes {inc}: {dst.folder} is not below {src.folder} in layer {s.label}")
    for a, places in links.places.items():
        if not places:
            continue
        low = min(places, key=lambda p: p.entry.layer)
        families = {p.family for p in places if p.family}
        for b in links.links[a]:
            theirs = links.places.get(b, [])
            if not theirs:
                continue
            high = max(theirs, key=lambda p: p.entry.layer)
            other = sorted({p.family for p in theirs if p.family} - families)
            if families and other:
                found.add(f"{a} links {b}: family {family_name(min(families))} uses family {family_name(other[0])}")
            elif not low.entry.everything and high.entry.layer > low.entry.layer:
                found.add(f"{a} links {b}, a higher layer ({low.entry.label} -> {high.entry.label})")
    found.update(links.cycles())
    return sorted(found)


def read_known(path):
    if not path:
        return set()
    with open(path, encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip() and not line.lstrip().startswith("#")}


def report(found, known):
    """The lines to print for the violations found against the known ones, and the exit code."""
    new = [v for v in found if v not in known]
    gone = sorted(known - set(found))
    lines = new + [f"listed in the known violations but no longer found: {v}" for v in gone]
    return lines, 1 if lines else 0


def self_test(layers):
    """The check on a small tree laid out by the real table, clean, then with planted faults."""
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "src")

        def write(rel, *includes):
            path = os.path.join(src, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write("".join(f'#include "{i}"\n' for i in includes) + "#include <vector>\n")

        write("platform/Files.h")
        write("core/Strings.h", "platform/Files.h")
        write("settings/Store.h", "core/Strings.h")
        write("coords/Transform.cpp", "settings/Store.h", "Transform.h")
        write("coords/Transform.h")
        write("plot2d/Doc.h", "coords/Transform.h")
        write("modelling/Model.h", "plot2d/Doc.h", "core/Strings.h")
        write("Zembra3D/Scene.cpp", "modelling/Model.h")  # above modelling by the note alone
        write("commands/Registry.h", "modelling/Model.h")
        write("Frames/Frame.h", "commands/Registry.h")
        write("compilers/common/Shared.h", "commands/Registry.h")
        write("compilers/grid/Grid.h", "compilers/common/Shared.h", "commands/Registry.h")
        write("compilers/grid/Grid_Commands.cpp", "Grid.h", "compilers/grid/Grid.h")
        write("compilers/grid/ui/Grid_Frame.h", "compilers/grid/Grid.h", "compilers/common/ui/Shared_Frame.h",
              "Frames/Frame.h")
        write("compilers/common/ui/Shared_Frame.h", "compilers/common/Shared.h")
        write("compilers/solid/Solid.h", "compilers/common/Shared.h")
        write("settings/ui/Window.cpp", "compilers/grid/ui/Grid_Frame.h", "settings/Store.h")
        write("tools/Tool.cpp", "settings/ui/Window.cpp")
        write("shell/app/Main.cpp", "compilers/solid/Solid.h", "compilers/grid/ui/Grid_Frame.h")
        write("tests/core/Strings_Test.cpp", "core/Strings.h", "shell/app/Main.cpp")
        write("build/CMakeCache.txt")
        write("build/moc_Frame.cpp", "shell/app/Main.cpp")

        def lib(name, folder, links, *files):
            return {"name": name, "type": "STATIC_LIBRARY", "dir": f"{src}/{folder}", "links": links,
                    "sources": [f"{src}/{folder}/{f}" for f in files]}

        link_map = [
            lib("vn_platform", "platform", ["sqlite3"], "Files.h"),
            lib("vn_core", "core", ["vn_platform", "Qt6::Gui"], "Strings.h"),
            lib("vn_settings", "settings", ["vn_core"], "Store.h"),
            lib("vn_settings_ui", "settings", ["vn_settings", "Qt6::Widgets"], "ui/Window.cpp"),
            lib("vn_coords", "coords", ["vn_settings"], "Transform.cpp", "Transform.h"),
            lib("vn_plot2d", "plot2d", ["vn_coords"], "Doc.h"),
            lib("vn_modelling", "modelling", ["vn_plot2d"], "Model.h"),
            lib("vn_Zembra3D", "Zembra3D", ["vn_core"], "Scene.cpp"),
            lib("vn_commands", "commands", ["vn_modelling"], "Registry.h"),
            lib("vn_Frames", "Frames", ["vn_commands"], "Frame.h"),
            lib("vn_compilers_common", "compilers/common", ["vn_commands"], "Shared.h"),
            lib("vn_compilers_common_ui", "compilers/common", ["vn_compilers_common"], "ui/Shared_Frame.h"),
            lib("vn_compilers_grid", "compilers/grid", ["vn_compilers_common"], "Grid.h", "Grid_Commands.cpp"),
            lib("vn_compilers_grid_ui", "compilers/grid", ["vn_compilers_grid", "vn_compilers_common_ui", "vn_Frames"],
                "ui/Grid_Frame.h"),
            lib("vn_compilers_solid", "compilers/solid", ["vn_compilers_common"], "Solid.h"),
            lib("vn_tools", "tools", [], "Tool.cpp"),
            lib("vn_shell", "shell", ["vn_compilers_grid_ui", "vn_compilers_solid", "vn_settings_ui"], "app/Main.cpp"),
            lib("test_core", "tests/core", ["vn_shell"], "Strings_Test.cpp"),
            {"name": "Qt6::Widgets", "type": "SHARED_LIBRARY", "dir": "", "links": ["Qt6::Gui"]},
        ]
        table = Table(layers)
        build = [os.path.join(src, "build")]
        failures = []
        clean = check(src, table, link_map, build)
        if clean:
            failures.append("the clean tree reports\n  " + "\n  ".join(clean))

        write("core/Strings.h", "platform/Files.h", "commands/Registry.h")
        write("compilers/grid/Grid_Commands.cpp", "Grid.h", "compilers/solid/Solid.h")
        write("compilers/solid/ui/Solid_Frame.cpp", "compilers/grid/ui/Grid_Frame.h", "compilers/common/ui/Shared_Frame.h")
        write("compilers/common/Shared.cpp", "compilers/grid/Grid.h")
        write("plot2d/Map.cpp", "modelling/Model.h")
        write("commands/Executor.cpp", "Frames/Frame.h")
        write("settings/Store.cpp", "ui/Window.h")
        write("settings/ui/Window.h")
        write("symbols/Symbols.cpp", "tests/core/Strings_Test.cpp", "Geo_Utilities/Geo.h")
        write("Geo_Utilities/Geo.h")
        planted = [dict(t, links=list(t["links"])) for t in link_map]
        links_of = {t["name"]: t["links"] for t in planted}
        links_of["vn_settings"].append("vn_coords")      # a library cycle
        links_of["vn_coords"].append("vn_tools")         # upward
        links_of["vn_compilers_solid"].append("vn_compilers_grid")
        links_of["vn_modelling"].append("vn_Zembra3D")   # against the note
        found = check(src, table, planted, build)
        expected = [
            "Geo_Utilities/ holds sources but is no folder of the layer table",
            "commands/Executor.cpp includes Frames/Frame.h: Frames/ is not below commands/ in layer 5 commands",
            "compilers/common/Shared.cpp includes compilers/grid/Grid.h: "
            "compilers/grid/ is not below compilers/common/ in layer 5 commands",
            "compilers/grid/Grid_Commands.cpp includes compilers/solid/Solid.h: family grid uses family solid",
            "compilers/solid/ui/Solid_Frame.cpp includes compilers/grid/ui/Grid_Frame.h: family solid uses family grid",
            "core/Strings.h includes commands/Registry.h, a higher layer (1 core -> 5 commands)",
            "library cycle: vn_coords -> vn_settings -> vn_coords",
            "plot2d/Map.cpp includes modelling/Model.h: modelling/ is not below plot2d/ in layer 4 models",
            "settings/Store.cpp includes settings/ui/Window.h, a higher layer (2 services -> 6 windows)",
            "symbols/Symbols.cpp includes Geo_Utilities/Geo.h, which is in no folder of the layer table",
            "symbols/Symbols.cpp includes tests/core/Strings_Test.cpp, which is outside the layers",
            "the layer table puts Zembra3D/ above modelling/, but vn_modelling links vn_Zembra3D",
            "vn_compilers_solid links vn_compilers_grid: family solid uses family grid",
            "vn_coords links vn_tools, a higher layer (2 services -> 6 windows)",
        ]
        if found != sorted(expected):
            failures.append("with the planted faults, missing\n  " + "\n  ".join(sorted(set(expected) - set(found)))
                            + "\nand not expected\n  " + "\n  ".join(sorted(set(found) - set(expected))))

        known = {expected[0], "an old violation that is gone"}
        lines, code = report(found, known)
        if code != 1 or expected[0] in lines or \
                "listed in the known violations but no longer found: an old violation that is gone" not in lines:
            failures.append("the known violations are not applied:\n  " + "\n  ".join(lines))
        if report(clean, set()) != ([], 0):
            failures.append("a clean tree without known violations fails")
    if failures:
        print("self-test: " + "\n".join(failures))
        return 1
    print("self-test: the check finds every planted fault, nothing in the clean tree, and keeps to the known list")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source")
    parser.add_argument("--link-map")
    parser.add_argument("--layers", required=True, help="the layer table (docs/LAYERS.md)")
    parser.add_argument("--known", help="the violations being removed, one a line")
    parser.add_argument("--skip", action="append", default=[], help="a folder not to scan (the build)")
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test(args.layers)
    if not (args.source and args.link_map):
        parser.error("--source and --link-map are needed")
    with open(args.link_map, encoding="utf-8") as f:
        link_map = json.load(f)
    found = check(args.source, Table(args.layers), link_map, args.skip)
    lines, code = report(found, read_known(args.known))
    for line in lines:
        print(line)
    if code:
        print(f"{len(lines)} difference(s) between the tree and the layer table {args.layers}"
              + (f" with its known violations {args.known}" if args.known else ""))
    else:
        rest = f", {len(found)} known violation(s) left in {args.known}" if found else ""
        print(f"layer table: the includes and links follow {args.layers}{rest}")
    return code


if __name__ == "__main__":
    sys.exit(main())
