#!/usr/bin/env python3
"""One-off move of the central command tables into the command families.

Reads the option pages of Frames/Command_Pages_Table.cpp, the 23 feature lists of
commands/Command_Features.cpp and the column rows of commands/Command_Columns.cpp as they were
at commit BASE, where the move started, and writes
for every family a file <folder>/<Family>_Pages.cpp with one function Declare_Commands that
declares the pages, features and columns of the numbers the family owns. It also adds the
function to the family's header and calls it at the end of the family's Register_Commands.

Ownership:
  * A number is owned by the family that registers its row (scripts/command_owners.txt: the
    numbers each family's Register_Commands registered at the start of the move).
  * A number no family registers (a command not built yet) goes to the family of its subject:
    its menu location in tables/CommandDDL.txt (the Description ends in "Location: A > B > C").
    Among the registered numbers whose location starts with the same prefix, taking the finest
    prefix first (A > B > C, then A > B, then A), the family that owns most of them takes it.
    Families tied there are compared by their numbers at the coarser prefixes (A > B, then A);
    still tied, the one owning the registered number nearest to it takes it (the lower number,
    then the family name, on equal distance).
  * A number without a location, or whose prefixes no registered number shares, goes to the
    executor's own family (Core_Commands in commands/), to be handed on when its family is
    built.

The multivariate and survey column layouts are built by Multivariate_Columns and
Survey_Columns of commands/Command_Columns.h; their command-specific extra columns are read
from the snapshot tests/data/commands/Command_Declarations.txt.

Run from the repository root: python3 scripts/move_command_declarations.py
"""

import collections
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The executor's own family (commands/Core_Commands.h) holds the unbuilt numbers that have no
# subject to go by.
CORE = "Core_Commands"
LIMIT = 118


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


# The central tables as they were when the move started (the move deletes them).
BASE = "e133e7ea"


def read_base(path):
    return subprocess.run(["git", "-C", ROOT, "show", BASE + ":" + path], check=True, capture_output=True,
                          text=True).stdout


def write(path, text):
    with open(os.path.join(ROOT, path), "w", encoding="utf-8") as f:
        f.write(text)


# ---- tokens of a C++ argument list (string literals have no escapes in these tables)

def split_args(text):
    args, depth, cur, i = [], 0, "", 0
    while i < len(text):
        c = text[i]
        if c == '"':
            j = text.index('"', i + 1)
            cur += text[i:j + 1]
            i = j + 1
            continue
        if c in "({[":
            depth += 1
        elif c in ")}]":
            depth -= 1
        if c == "," and depth == 0:
            args.append(cur.strip())
            cur = ""
        else:
            cur += c
        i += 1
    if cur.strip():
        args.append(cur.strip())
    return args


def c_string(text):
    return '"' + text + '"'


def unquote(token):
    assert token.startswith('"') and token.endswith('"'), token
    return token[1:-1]


# ---- the page table

def parse_pages():
    text = read_base("Frames/Command_Pages_Table.cpp")
    body = text[text.index("table = {"):]
    rows = []
    current = None
    for line in body.splitlines()[1:]:
        s = line.strip()
        m = re.match(r"^\{\{(.*)\}, \{$", s)
        if m:
            numbers = []
            for a, b in re.findall(r"\{(\d+), (\d+)\}", m.group(1)):
                numbers.extend(range(int(a), int(b) + 1))
            current = {"numbers": numbers, "entries": []}
            continue
        if s == "}},":
            rows.append(current)
            current = None
            continue
        if s == "};":
            break
        m = re.match(r"^(P|Me|Ms)\((.*)\),$", s)
        assert m and current is not None, line
        current["entries"].append((m.group(1), split_args(m.group(2))))
    return rows


def entry_code(kind, args):
    if kind == "Me":
        method = args[0].replace("PM::", "TPage_Method::")
        cond = args[1].replace("C::", "TOmit_Condition::")
        return "Method_Entry(" + method + ("" if cond.endswith("::Always") else ", " + cond) + ")"
    if kind == "Ms":
        cond = args[0].replace("C::", "TOmit_Condition::")
        return "Model_Source_Entry(" + ("" if cond.endswith("::Always") else cond) + ")"
    k, title, tab, primary, secondary, frame, parameter, own, section, cond = args[:10]
    tab_key = args[10] if len(args) > 10 else '""'
    fields = []
    if k != "K::Page":
        fields.append(".Kind = " + k.replace("K::", "TPage_Entry_Kind::"))
    fields.append(".Title = " + title)
    if tab != "0":
        fields.append(".Tab_Type = " + tab)
    if primary != '""':
        fields.append(".Primary = " + primary)
    if secondary != '""':
        fields.append(".Secondary = " + secondary)
    fields.append(".Frame = " + frame)
    if parameter != '""':
        fields.append(".Parameter = " + parameter)
    if own == "true":
        fields.append(".Own_Parameter = true")
    if section == "true":
        fields.append(".Command_Section = true")
    if tab_key != '""':
        fields.append(".Tab_Key = " + tab_key)
    if cond != "C::Always":
        fields.append(".Condition = " + cond.replace("C::", "TOmit_Condition::"))
    return "{" + ", ".join(fields) + "}"


# ---- the feature lists

FEATURES = [
    ("FG", "Faulted_Grids"), ("FC", "Faulted_Contours"), ("FS", "Faulted_Solids"), ("FM", "Map_Extras"),
    ("F3", "Scene_Extras"), ("FP", "Profile_Options"), ("FD", "No_2D_Fault_Map"), ("PS", "Symbol_Map_Columns"),
    ("SI", "Slice_Index_Map"), ("VL", "Vertical_Logs"), ("CD", "No_Collar_Distances"), ("NO3", "No_3D_Output"),
    ("NK", "No_Keys"), ("NA", "No_North_Arrow"), ("SB", "No_Scale_Bar"), ("CK", "Color_Key"),
    ("VE", "Vertical_Exaggeration"), ("GC", "No_Grid_Cells"), ("GN", "No_3D_Group_Name"),
    ("AZ", "Azimuth_Convention"), ("CP", "Column_Page"), ("AB", "Abstract_Docks_Left"), ("SE", "Not_Searchable"),
]


def parse_features():
    text = read_base("commands/Command_Features.cpp")
    out = {}
    for short, name in FEATURES:
        m = re.search(r"List_" + short + r"\(\)\n\{\n    static const std::vector<int> l = \{([^}]*)\};", text)
        assert m, short
        out[name] = [int(x) for x in m.group(1).replace("\n", " ").split(",")]
    return out


# ---- the column rows

def parse_columns():
    text = read_base("commands/Command_Columns.cpp")
    rows = []
    for m in re.finditer(r'^    \{\{([0-9, ]+)\}, ("[^"]*"), (\d+), (\d+), (\d+),\n     \{(.*)\},\n     \{(.*)\}\},$',
                         text, re.M):
        rows.append({"numbers": [int(x) for x in m.group(1).split(",")], "section": m.group(2),
                     "xy": int(m.group(3)), "z": int(m.group(4)), "required": int(m.group(5)),
                     "keys": split_args(m.group(6)), "titles": split_args(m.group(7))})
    kinds = {}
    for m in re.finditer(r"^    \{(\d+), \{([0-9, ]+)\}\},$", text, re.M):
        for n in m.group(2).split(","):
            kinds[int(n)] = int(m.group(1))
    m = re.search(r"kMultivar = \{([0-9, ]+)\};", text)
    multivar = [int(x) for x in m.group(1).split(",")]
    m = re.search(r"Command >= (\d+) && Command <= (\d+)\) \{\n        Survey_Row", text)
    survey = list(range(int(m.group(1)), int(m.group(2)) + 1))
    return rows, kinds, multivar, survey


def snapshot_columns():
    out = {}
    for line in read("tests/data/commands/Command_Declarations.txt").splitlines():
        m = re.match(r'^(\d+) columns kind (\d+) section "([^"]*)" xy \d+ z \d+ required \d+ keys \[(.*)\] titles \[(.*)\]$',
                     line)
        if m:
            out[int(m.group(1))] = (m.group(3), split_args(m.group(4)), split_args(m.group(5)))
    return out


# ---- ownership

def parse_owners():
    owners, headers = {}, {}
    for line in read("scripts/command_owners.txt").splitlines():
        if not line or line.startswith("#"):
            continue
        n, family, header = line.split()
        owners[int(n)] = family
        headers[family] = header
    return owners, headers


def parse_locations():
    locations = {}
    for line in read_base("tables/CommandDDL.txt").splitlines():
        m = re.match(r"^INSERT INTO CommandName \(.*\) VALUES \((\d+), '(?:[^']|'')*', \d+, '((?:[^']|'')*)'", line)
        if not m:
            continue
        d = m.group(2).replace("''", "'")
        loc = re.search(r"Location: (.*?)\.?$", d)
        if loc:
            locations[int(m.group(1))] = [p.strip() for p in loc.group(1).split(">")]
    return locations


def nearest_owner(n, owners, families=None):
    best = None
    for m, f in owners.items():
        if families is not None and f not in families:
            continue
        key = (abs(m - n), m > n, f)
        if best is None or key < best[0]:
            best = (key, f)
    return best[1]


def sharing(owners, locations, prefix):
    """Registered number -> family, for the registered numbers whose location starts with prefix."""
    return {m: f for m, f in owners.items() if locations.get(m, [])[:len(prefix)] == prefix}


def owner_of_unbuilt(n, owners, locations):
    loc = locations.get(n)
    if not loc:
        return CORE, "no location"
    for depth in range(len(loc), 0, -1):
        shared = sharing(owners, locations, loc[:depth])
        if not shared:
            continue
        tied = set(shared.values())
        # Most numbers at this prefix; a tie is broken at the coarser prefixes, then by nearness.
        for d in range(depth, 0, -1):
            counts = collections.Counter(f for f in sharing(owners, locations, loc[:d]).values() if f in tied)
            top = max(counts.values())
            tied = {f for f, c in counts.items() if c == top}
            if len(tied) == 1:
                break
        why = "location " + " > ".join(loc[:depth])
        if len(tied) == 1:
            return tied.pop(), why
        return nearest_owner(n, {m: f for m, f in shared.items() if f in tied}), why + " (nearest)"
    return CORE, "no family at its location"


# ---- writing

def wrap(head, items, tail, indent, sep=", "):
    """head + items joined by sep + tail, broken after a separator into lines of at most LIMIT
    characters, the continuation lines indented by indent."""
    line = head + sep.join(items) + tail
    if len(line) <= LIMIT:
        return [line]
    lines, cur = [], head
    for i, item in enumerate(items):
        piece = item + (sep if i + 1 < len(items) else tail)
        if len(cur) + len(piece.rstrip()) > LIMIT and cur.strip() not in ("", "{"):
            lines.append(cur.rstrip())
            cur = " " * indent
        cur += piece
    lines.append(cur.rstrip())
    return lines


def numbers_code(numbers):
    return "{" + ", ".join(str(n) for n in numbers) + "}"


INPUT_MODES = {1: "uimXY", 2: "uimXYZ", 3: "uimXYZG", 4: "uimASCII_XYZG", 5: "uimValue", 6: "uimFileAndTitle",
               7: "uimFileAndAttribute", 8: "uimLineEndpoints", 9: "uimImageColumns"}


def column_code(numbers, kind, row, special):
    """The Declare_Columns call of numbers: their layout code, and their columns."""
    head = "    Registry.Declare_Columns(" + numbers_code(numbers) + ", "
    if special is not None:
        # keys and titles are C literals already (the snapshot quotes as C does).
        builder, section, keys, titles = special
        args = ([c_string(section)] if builder == "Multivariate_Columns" else []) + [
            "{" + ", ".join(keys) + "}", "{" + ", ".join(titles) + "}"]
        kind_part = ".Kind = " + INPUT_MODES[kind] + ", " if kind != 10 else ""
        return wrap(head + "{" + kind_part + ".Columns = " + builder + "(", args, ")});", 8)
    if row is None:
        return wrap("    Registry.Declare_Columns({", [str(n) for n in numbers], "}, {.Kind = " + INPUT_MODES[kind] + "});", 8)
    lines = [head + "{" + (".Kind = " + INPUT_MODES[kind] + ", " if kind != 10 else "") + ".Columns = {"]
    lines.append("        .Section = " + row["section"] + ",")
    lines += wrap("        .Keys = {", row["keys"], "},", 12)
    lines += wrap("        .Titles = {", row["titles"], "},", 12)
    counts = []
    if row["xy"]:
        counts.append(".XY_Count = %d" % row["xy"])
    if row["z"]:
        counts.append(".Z_Count = %d" % row["z"])
    if row["required"]:
        counts.append(".Required_Count = %d" % row["required"])
    if counts:
        lines.append("        " + ", ".join(counts) + ",")
    lines.append("    }});")
    return lines


def family_file(family, header, pages, features, columns):
    name = family[:-len("_Commands")]
    words = name.replace("_", " ")
    out = [
        "// The option pages, feature flags and input columns of the %s commands, declared beside" % words,
        "// their rows by Register_Commands (numbers that have no row yet are commands not built yet).",
        "",
        '#include "%s"' % header,
        "",
    ]
    includes = ['"commands/Command_Registry.h"']
    if columns and any(c[3] is not None for c in columns):
        includes.append('"commands/Command_Columns.h"')
    if pages:
        includes.append('"commands/Frame_Type_Values.h"')
    out += ["#include " + i for i in sorted(includes)]
    out += ["", "namespace " + family + " {", "", "void Declare_Commands(TCommand_Registry& Registry)", "{"]
    first = True
    if pages:
        first = False
        for numbers, entries in pages:
            if not entries:
                out.append("    Registry.Declare_Pages(" + numbers_code(numbers) + ", {});")
                continue
            out.append("    Registry.Declare_Pages(" + numbers_code(numbers) + ", {")
            for code in entries:
                if len("        " + code + ",") <= LIMIT or not code.startswith("{"):
                    out.append("        " + code + ",")
                else:
                    out += wrap("        {", split_args(code[1:-1]), "},", 9)
            out.append("    });")
    if features:
        if not first:
            out.append("")
        first = False
        out.append("    using enum TCommand_Feature;")
        for numbers, names in features:
            call = "    Registry.Declare_Features(" + numbers_code(numbers) + ", " + " | ".join(names) + ");"
            if len(call) <= LIMIT:
                out.append(call)
            else:
                out += wrap("    Registry.Declare_Features({", [str(n) for n in numbers], "},", 8)
                out += wrap("        ", names, ");", 8, sep=" | ")
    if columns:
        if not first:
            out.append("")
        for numbers, kind, row, special in columns:
            out += column_code(numbers, kind, row, special)
    out += ["}", "", "}  // namespace " + family, ""]
    return "\n".join(out)


def add_to_family(family, header):
    h = read(header)
    decl = "void Register_Commands(TCommand_Registry& Registry);"
    note = ("// The family's option pages, feature flags and input columns (in %s_Pages.cpp); called by\n"
            "// Register_Commands.\n" % family[:-len("_Commands")])
    if "void Declare_Commands(" not in h:
        assert decl in h, header
        h = h.replace(decl, decl + "\n" + note + "void Declare_Commands(TCommand_Registry& Registry);", 1)
        write(header, h)
    source = header[:-2] + ".cpp"
    c = read(source)
    start = c.index("void Register_Commands(TCommand_Registry& Registry)\n{")
    depth, i = 0, c.index("{", start)
    while True:
        if c[i] == "{":
            depth += 1
        elif c[i] == "}":
            depth -= 1
            if depth == 0:
                break
        i += 1
    body = c[start:i]
    if "Declare_Commands(Registry);" not in body:
        c = c[:i] + "    Declare_Commands(Registry);\n" + c[i:]
        write(source, c)


def main():
    pages = parse_pages()
    features = parse_features()
    column_rows, kinds, multivar, survey = parse_columns()
    snap = snapshot_columns()
    owners, headers = parse_owners()
    locations = parse_locations()

    declared = set()
    for row in pages:
        declared.update(row["numbers"])
    for numbers in features.values():
        declared.update(numbers)
    for row in column_rows:
        declared.update(row["numbers"])
    declared.update(kinds)
    declared.update(multivar)
    declared.update(survey)
    assert all(0 <= n <= 1200 for n in declared)

    owner = dict(owners)
    reasons = collections.Counter()
    unbuilt = collections.defaultdict(list)
    for n in sorted(declared):
        if n not in owner:
            f, why = owner_of_unbuilt(n, owners, locations)
            owner[n] = f
            if why.startswith("location"):
                shared = why[len("location "):].replace(" (nearest)", "").count(">") + 1
                why = ("its full location" if shared == len(locations[n]) else "a coarser prefix") + \
                    (", nearest number" if "(nearest)" in why else "")
            reasons[why] += 1
            unbuilt[f].append(n)

    per_family = collections.defaultdict(lambda: {"pages": [], "features": [], "columns": []})

    # Pages in table order; a row whose numbers two families own is split between them.
    for row in pages:
        groups = collections.OrderedDict()
        for n in row["numbers"]:
            groups.setdefault(owner[n], []).append(n)
        codes = [entry_code(k, a) for k, a in row["entries"]]
        for f, numbers in groups.items():
            per_family[f]["pages"].append((numbers, codes))

    # Features: the numbers of one family with the same flags in one call.
    flags_of = collections.defaultdict(list)
    for _, name in FEATURES:
        for n in features[name]:
            flags_of[n].append(name)
    groups = collections.OrderedDict()
    for n in sorted(flags_of):
        groups.setdefault((owner[n], tuple(flags_of[n])), []).append(n)
    for (f, names), numbers in groups.items():
        per_family[f]["features"].append((numbers, list(names)))

    # Columns: each row's numbers by family; the numbers of a layout code alone likewise.
    column_of = {}
    for row in column_rows:
        for n in row["numbers"]:
            column_of.setdefault(n, row)
    entries = collections.OrderedDict()
    for n in sorted(set(column_of) | set(kinds) | set(multivar) | set(survey)):
        kind = kinds.get(n, 10)
        special = None
        if n in multivar or n in survey:
            section, keys, titles = snap[n]
            if n in multivar:
                special = ("Multivariate_Columns", section, keys[14:], titles[14:])
            else:
                assert section == "SURVEY"
                special = ("Survey_Columns", section, keys[12:], titles[12:])
        row = None if special else column_of.get(n)
        key = (owner[n], kind, id(row) if row else None, repr(special))
        entries.setdefault(key, (kind, row, special, []))[3].append(n)
    for (f, _, _, _), (kind, row, special, numbers) in entries.items():
        per_family[f]["columns"].append((numbers, kind, row, special))

    for f in sorted(per_family):
        header = headers[f]
        d = per_family[f]
        path = os.path.join(os.path.dirname(header), f[:-len("_Commands")] + "_Pages.cpp")
        write(path, family_file(f, header, d["pages"], d["features"], d["columns"]))
        add_to_family(f, header)

    print("unbuilt numbers by family:")
    for f in sorted(unbuilt, key=lambda f: (-len(unbuilt[f]), f)):
        print("  %-28s %3d  %s" % (f, len(unbuilt[f]), " ".join(str(n) for n in unbuilt[f])))
    print("rules:", dict(reasons))
    print("families with declarations:", len(per_family), "of", len(headers))


if __name__ == "__main__":
    sys.exit(main())
