#!/usr/bin/env python3
"""Windows apart from models, checked over the sources and the build's link map.

Outside the ui folders (<folder>/ui/), shell/ and tests/, no source includes a Qt Widgets header
and no library or program links Qt6::Widgets, directly or through the libraries it links; nor do
the programs named with --target, wherever they are.

  Check_Windows_Apart.py --source <root> --link-map <vn_link_map.json>
                         --widgets-include <dir> --gui-include <dir> [--target <name>]...
  Check_Windows_Apart.py --self-test

Prints one line per violation and exits 1 when there is any.
"""

import argparse
import json
import os
import re
import sys
import tempfile

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".cxx", ".c")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
FREE_TOP_FOLDERS = {"tests", "shell"}
WIDGETS = "Qt6::Widgets"
# Qt modules built on Widgets (Qt6::SvgWidgets, Qt6::OpenGLWidgets) count as Widgets.
WIDGETS_MODULE = re.compile(r"^Qt6::\w*Widgets(Private)?$")


def widgets_headers(widgets_dir, gui_dir):
    """Header names of Qt Widgets; the few that Qt Gui also holds (qaction.h) are Gui's."""
    gui = set(os.listdir(gui_dir)) if gui_dir and os.path.isdir(gui_dir) else set()
    return {h for h in os.listdir(widgets_dir) if h not in gui}


def is_free_path(rel):
    parts = rel.replace(os.sep, "/").split("/")
    return parts[0] in FREE_TOP_FOLDERS or "ui" in parts[:-1]


def source_violations(root, headers, skip_dirs=()):
    found = []
    skip = {os.path.realpath(d) for d in skip_dirs}
    for top, dirs, files in os.walk(root):
        rel_top = os.path.relpath(top, root)
        keep = []
        for d in dirs:
            full = os.path.join(top, d)
            rel = os.path.normpath(os.path.join(rel_top, d))
            if d.startswith(".") or os.path.realpath(full) in skip:
                continue
            if os.path.exists(os.path.join(full, "CMakeCache.txt")):
                continue  # a build folder
            if is_free_path(rel + "/x"):
                continue
            keep.append(d)
        dirs[:] = keep
        for f in sorted(files):
            if not f.endswith(SOURCE_SUFFIXES):
                continue
            rel = os.path.normpath(os.path.join(rel_top, f))
            with open(os.path.join(top, f), encoding="utf-8", errors="replace") as src:
                text = src.read()
            for inc in INCLUDE.findall(text):
                first, _, rest = inc.partition("/")
                if first == "QtWidgets" or (not rest and inc in headers):
                    found.append(f"{rel} includes <{inc}>, a Qt Widgets header, outside the ui folders")
    return found


def link_violations(root, link_map, skip_dirs=(), also=()):
    targets = {t["name"]: t for t in link_map}

    def widgets_path(name, seen):
        """The chain of targets from name to Qt6::Widgets, or None."""
        if name == WIDGETS or WIDGETS_MODULE.match(name):
            return [name]
        if name in seen or name not in targets:
            return None
        seen.add(name)
        for dep in targets[name]["links"]:
            chain = widgets_path(dep, seen)
            if chain:
                return [name] + chain
        return None

    def free_target(t):
        """A target of the ui folders, shell/ or tests/: every source of it lies there (a ui
        library is defined beside its folder's library, but its sources are in ui/)."""
        sources = [s if os.path.isabs(s) else os.path.join(t["dir"], s) for s in t.get("sources", [])]
        skip = [os.path.realpath(d) + os.sep for d in skip_dirs]
        sources = [s for s in sources if not any(os.path.realpath(s).startswith(d) for d in skip)]
        sources = [os.path.relpath(s, root) for s in sources] or [os.path.relpath(t["dir"], root) + "/x"]
        inside = [s for s in sources if not s.startswith("..")]
        return not inside or all(is_free_path(s) for s in inside)

    found = []
    for t in link_map:
        if not t["dir"] or t["type"] not in ("STATIC_LIBRARY", "SHARED_LIBRARY", "MODULE_LIBRARY",
                                               "OBJECT_LIBRARY", "EXECUTABLE"):
            continue
        rel = os.path.relpath(t["dir"], root)
        if t["name"] not in also and (rel.startswith("..") or free_target(t)):
            continue
        chain = widgets_path(t["name"], set())
        if chain:
            found.append(f"{t['name']} ({rel}) links {WIDGETS}: " + " -> ".join(chain))
    return found


def run(root, link_map_file, widgets_dir, gui_dir, skip_dirs=(), also=()):
    with open(link_map_file, encoding="utf-8") as f:
        link_map = json.load(f)
    headers = widgets_headers(widgets_dir, gui_dir)
    if "QDialog" not in headers:
        return [f"no Qt Widgets headers in {widgets_dir}; the check would prove nothing"]
    missing = [f"no target {name} in the link map" for name in also if not any(t["name"] == name for t in link_map)]
    return missing + source_violations(root, headers, skip_dirs) + link_violations(root, link_map, skip_dirs, also)


def self_test():
    """The check on a small tree with known faults and known allowed cases."""
    with tempfile.TemporaryDirectory() as tmp:
        def write(rel, text=""):
            path = os.path.join(tmp, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        write("qt/QtWidgets/QDialog")
        write("qt/QtWidgets/QWidget")
        write("qt/QtWidgets/qaction.h")
        write("qt/QtGui/qaction.h")
        write("qt/QtGui/QImage")
        write("src/settings/Model.cpp", '#include "settings/Model.h"\n#include <QImage>\n#include <qaction.h>\n')
        write("src/settings/Bad.cpp", "#include <QDialog>\n")
        write("src/coords/Bad.h", "#  include <QtWidgets/QLabel>\n")
        write("src/settings/ui/Window.cpp", "#include <QDialog>\n")
        write("src/shell/Main.cpp", "#include <QWidget>\n")
        write("src/tests/settings/WindowTest.cpp", "#include <QWidget>\n")
        write("src/build/CMakeCache.txt")
        write("src/build/moc_Window.cpp", "#include <QWidget>\n")
        src = os.path.join(tmp, "src")
        link_map = [
            {"name": "vn_settings", "type": "STATIC_LIBRARY", "dir": f"{src}/settings", "links": ["Qt6::Gui"],
             "sources": [f"{src}/settings/Model.cpp"]},
            {"name": "vn_settings_ui", "type": "STATIC_LIBRARY", "dir": f"{src}/settings",
             "links": ["vn_settings", "Qt6::Widgets"], "sources": [f"{src}/settings/ui/Window.cpp"]},
            {"name": "vn_coords", "type": "STATIC_LIBRARY", "dir": f"{src}/coords", "links": ["vn_settings_ui"],
             "sources": ["Bad.h"]},
            {"name": "vn_mixed", "type": "STATIC_LIBRARY", "dir": f"{src}/settings", "links": ["Qt6::Widgets"],
             "sources": [f"{src}/settings/ui/Window.cpp", f"{src}/settings/Model.cpp"]},
            {"name": "vn_shell", "type": "STATIC_LIBRARY", "dir": f"{src}/shell", "links": ["Qt6::Widgets"],
             "sources": ["Main.cpp"]},
            {"name": "test_settings", "type": "EXECUTABLE", "dir": f"{src}/tests/settings",
             "links": ["vn_settings_ui"], "sources": ["WindowTest.cpp"]},
            {"name": "bench_x", "type": "EXECUTABLE", "dir": f"{src}/bench", "links": ["vn_coords"]},
            {"name": "vn_plot", "type": "STATIC_LIBRARY", "dir": f"{src}/plot", "links": ["Qt6::SvgWidgets"]},
            {"name": "Qt6::Gui", "type": "SHARED_LIBRARY", "dir": "", "links": []},
            {"name": "Qt6::Widgets", "type": "SHARED_LIBRARY", "dir": "", "links": ["Qt6::Gui"]},
        ]
        write("map.json", json.dumps(link_map))
        found = run(src, os.path.join(tmp, "map.json"), os.path.join(tmp, "qt/QtWidgets"),
                    os.path.join(tmp, "qt/QtGui"), also=["test_settings"])
    # vn_settings_ui is defined in settings/ beside vn_settings: its sources tell it apart. A
    # library with one source outside ui/ is not a ui library.
    expected = [
        "settings/Bad.cpp includes <QDialog>, a Qt Widgets header, outside the ui folders",
        "coords/Bad.h includes <QtWidgets/QLabel>, a Qt Widgets header, outside the ui folders",
        "vn_coords (coords) links Qt6::Widgets: vn_coords -> vn_settings_ui -> Qt6::Widgets",
        "vn_mixed (settings) links Qt6::Widgets: vn_mixed -> Qt6::Widgets",
        "vn_plot (plot) links Qt6::Widgets: vn_plot -> Qt6::SvgWidgets",
        "test_settings (tests/settings) links Qt6::Widgets: test_settings -> vn_settings_ui -> Qt6::Widgets",
        "bench_x (bench) links Qt6::Widgets: bench_x -> vn_coords -> vn_settings_ui -> Qt6::Widgets",
    ]
    if sorted(found) != sorted(expected):
        print("self-test: expected\n  " + "\n  ".join(sorted(expected)) + "\nfound\n  " + "\n  ".join(sorted(found)))
        return 1
    print("self-test: the check finds the seven planted faults and nothing else")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source")
    parser.add_argument("--link-map")
    parser.add_argument("--widgets-include")
    parser.add_argument("--gui-include")
    parser.add_argument("--skip", action="append", default=[], help="a folder not to scan (the build)")
    parser.add_argument("--target", action="append", default=[],
                        help="a target checked wherever it is defined (the console programs of tests/)")
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    if not (args.source and args.link_map and args.widgets_include):
        parser.error("--source, --link-map and --widgets-include are needed")
    found = run(args.source, args.link_map, args.widgets_include, args.gui_include, args.skip, args.target)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} violation(s) of the rule that windows live in <folder>/ui/")
        return 1
    print("windows apart: no Qt Widgets outside the ui folders, shell/ and tests/")
    return 0


if __name__ == "__main__":
    sys.exit(main())
