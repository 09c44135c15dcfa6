#!/usr/bin/env python3
"""Checks mulvo-sort's best assignment with a requests grid against an
independent integer program, solved by the cbc command.

    scripts/check-requests.py MULVO_SORT TRACK_A TRACK_B PARTICIPANTS REQUESTS WEIGHT
                              [WORK_FOLDER]

Reads the four grids itself (CSV, as the generated and benchmark camps are
written: no quoting) and writes one LP file: a yes-or-no column per camper,
slot and name the camper may hold there (pins hold the pinned track alone,
only rules bar the campers they do not admit), slacks for every bound, and
per together pair, slot and shared name a column at most either camper's,
per apart pair one at least both less one. Its objective is the unmet
requirements at a weight above everything else, then the total Happy Number
plus WEIGHT for every pair not kept in a track time. It then sorts the camp
with `mulvo-sort --best --request-weight WEIGHT`, scores the output grid the
same way, name by name, and compares; the report's "Pairs kept" line must
give the grid's counts. It sorts once more into a results workbook and
checks its Requests sheet (every pair, with its row's line, kept or not in
each track time) and the rosters' "not with" marks against the workbook's
own output grid. Prints one line and exits 0 when all holds, 1 otherwise.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zipfile

from itertools import combinations

from camp_grids import fold, read_camper_rows, read_lines, read_tracks

UNCHOSEN_RANK = 4


def read_campers(path):
    """Each camper's name, gender, grade and distinct chosen names with their ranks."""
    return [{"name": fold(cells[0]), "gender": cells[1], "grade": cells[2], "choices": choices}
            for cells, choices in read_camper_rows(path)]


def value_matches(value, cell):
    value, cell = value.strip(), cell.strip()
    if value.upper() == cell.upper():
        return True
    low, dash, high = value.partition("-")
    whole = lambda text: text.strip().isdigit()
    return bool(dash) and whole(low) and whole(high) and whole(cell) and \
        int(low) <= int(cell) <= int(high)


def read_requests(path, campers):
    """Pins by (camper, slot), only rules by (slot, track), pairs as (together, a, b, line)."""
    index = {c["name"]: i for i, c in enumerate(campers)}
    slots = {"A": [0], "TRACK A": [0], "B": [1], "TRACK B": [1], "BOTH": [0, 1]}
    pins, rules, pairs = {}, {}, []
    for number, line in enumerate(read_lines(path), start=2):
        cells = [cell.strip() for cell in line.split(",")]
        while cells and not cells[-1]:
            cells.pop()
        if not cells:
            continue
        kind = cells[0].lower()
        if kind == "pin":
            pins[(index[fold(cells[1])], slots[cells[2].upper()][0])] = fold(cells[3])
        elif kind == "only":
            for s in slots[cells[1].upper()]:
                rules.setdefault((s, fold(cells[2])), []).append(
                    ("gender" if cells[3].lower() == "gender" else "grade", cells[4:]))
        elif kind in ("together", "apart"):
            members = [index[fold(name)] for name in cells[1:] if name]
            pairs += [(kind == "together", a, b, number) for a, b in combinations(members, 2)]
    return pins, rules, pairs


def may_take(camper, slot, name, rules):
    for column, values in rules.get((slot, name), []):
        if not any(value_matches(v, camper[column]) for v in values):
            return False
    return True


def holdable(campers, slots, pins, rules):
    """Per camper and slot, the names it may hold there, each with its rank."""
    names = [set(e[0] for e in entries) for entries in slots]
    options = []
    for i, camper in enumerate(campers):
        per_slot = []
        for s in range(2):
            if (i, s) in pins:
                pinned = pins[(i, s)]
                per_slot.append({pinned: camper["choices"].get(pinned, UNCHOSEN_RANK)})
                continue
            per_slot.append({name: rank for name, rank in camper["choices"].items()
                             if name in names[s] and may_take(camper, s, name, rules)})
        options.append(per_slot)
    return options


def write_program(path, campers, slots, pins, options, pairs, weight):
    unmet_weight = 8 * len(campers) + 2 * weight * len(pairs) + 1
    terms, rows, binaries, bounds = [], [], [], []
    column = {}
    constant = 0
    for i, per_slot in enumerate(options):
        for s in range(2):
            constant += unmet_weight  # a slot left without a track
            held = []
            for name, rank in per_slot[s].items():
                x = "x_%d_%d_%d" % (i, s, len(column))
                column[(i, s, name)] = x
                terms.append("%+d %s" % (rank - unmet_weight, x))
                binaries.append(x)
                held.append(x)
            if held:
                rows.append(" + ".join(held) + (" = 1" if (i, s) in pins else " <= 1"))
        for name in set(per_slot[0]) & set(per_slot[1]):
            rows.append("%s + %s <= 1" % (column[(i, 0, name)], column[(i, 1, name)]))
    for s, entries in enumerate(slots):
        for e, (name, minimum, maximum) in enumerate(entries):
            count = [x for (i, slot, n), x in column.items() if slot == s and n == name]
            short, excess = "short_%d_%d" % (s, e), "excess_%d_%d" % (s, e)
            terms += ["+%d %s" % (unmet_weight, short), "+%d %s" % (unmet_weight, excess)]
            bounds += [short, excess]
            rows.append(" + ".join(count + [short]) + " >= %d" % minimum)
            rows.append(" + ".join(count) + (" - " if count else "- ") + excess +
                        " <= %d" % maximum)
    for p, (together, a, b, _) in enumerate(pairs):
        for s in range(2):
            if together:
                constant += weight
            for name in set(options[a][s]) & set(options[b][s]):
                y = "pair_%d_%d_%d" % (p, s, len(terms))
                xa, xb = column[(a, s, name)], column[(b, s, name)]
                bounds.append(y)
                if together:
                    terms.append("-%d %s" % (weight, y))
                    rows += ["%s - %s <= 0" % (y, xa), "%s - %s <= 0" % (y, xb)]
                else:
                    terms.append("+%d %s" % (weight, y))
                    rows.append("%s + %s - %s <= 1" % (xa, xb, y))
    with open(path, "w") as lp:
        # cbc reads lines of a limited length: a term on each.
        lp.write("Minimize\n obj:\n" + "\n".join(" " + t for t in terms or ["0 x_none"]))
        lp.write("\nSubject To\n")
        for n, row in enumerate(rows):
            lp.write(" r%d: %s\n" % (n, re.sub(r" ([+-]) ", r"\n \1 ", row)))
        lp.write("Bounds\n" + "".join(
            (" 0 <= %s <= 1\n" if v.startswith("pair_") else " %s >= 0\n") % v for v in bounds))
        lp.write("Binaries\n" + "".join(" %s\n" % x for x in binaries) + "End\n")
    return constant, unmet_weight


def solve(path):
    out = subprocess.run(["cbc", path, "solve"], capture_output=True, text=True).stdout
    if "Result - Optimal solution found" not in out:
        sys.exit("cbc did not prove %s optimal:\n%s" % (path, out[-2000:]))
    return round(float(re.search(r"Objective value:\s*(\S+)", out).group(1)))


def pair_kept(held, names, together, a, b, s):
    """A name the slot does not run is nobody's track, as the report counts it."""
    shared = held[a][s] == held[b][s] and held[a][s] in names[s]
    return shared == together


def grid_figures(grid_path, campers, slots, pairs):
    """Unmet, total Happy Number and pairs kept by kind and slot of an output grid."""
    rows = [row.split(",") for row in read_lines(grid_path)[: len(campers)]]
    held = [[fold(row[10]), fold(row[11])] for row in rows]
    names = [set(e[0] for e in entries) for entries in slots]
    unmet = sum(h == "BLANK" for pair in held for h in pair)
    happy = sum(int(row[12]) for row in rows)
    for s, entries in enumerate(slots):
        for name, minimum, maximum in entries:
            count = sum(1 for h in held if h[s] == name)
            unmet += max(0, minimum - count) + max(0, count - maximum)
    kept = {(t, s): 0 for t in (True, False) for s in range(2)}
    for together, a, b, _ in pairs:
        for s in range(2):
            kept[(together, s)] += pair_kept(held, names, together, a, b, s)
    return unmet, happy, kept


def kept_line(kept, pairs):
    asked = {t: sum(1 for p in pairs if p[0] == t) for t in (True, False)}
    parts = ["%s %d of %d in track A and %d of %d in track B" % (
        kind, kept[(t, 0)], asked[t], kept[(t, 1)], asked[t])
        for kind, t in (("together", True), ("apart", False)) if asked[t]]
    return "Pairs kept: " + ", ".join(parts) + "."


XLSX = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
        "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships"}


def workbook_sheets(path):
    """Each sheet of an .xlsx file as a list of rows of cell texts."""
    book = zipfile.ZipFile(path)
    shared = []
    if "xl/sharedStrings.xml" in book.namelist():
        for item in ElementTree.fromstring(book.read("xl/sharedStrings.xml")):
            shared.append("".join(t.text or "" for t in item.iter("{%s}t" % XLSX["m"])))
    links = {r.get("Id"): r.get("Target") for r in
             ElementTree.fromstring(book.read("xl/_rels/workbook.xml.rels"))}
    sheets = {}
    for sheet in ElementTree.fromstring(book.read("xl/workbook.xml")).find("m:sheets", XLSX):
        target = links[sheet.get("{%s}id" % XLSX["r"])]
        cells = {}
        for cell in ElementTree.fromstring(book.read("xl/" + target)).iter("{%s}c" % XLSX["m"]):
            letters, row = re.match(r"([A-Z]+)(\d+)", cell.get("r")).groups()
            column = 0
            for letter in letters:
                column = column * 26 + ord(letter) - 64
            kind, value = cell.get("t"), cell.find("m:v", XLSX)
            if kind == "s":
                text = shared[int(value.text)]
            elif kind == "inlineStr":
                text = "".join(t.text or "" for t in cell.iter("{%s}t" % XLSX["m"]))
            else:
                text = value.text if value is not None else ""
                text = re.sub(r"^(-?\d+)\.0$", r"\1", text)
            cells[(int(row) - 1, column - 1)] = text
        height = max((r for r, _ in cells), default=-1) + 1
        width = max((c for _, c in cells), default=-1) + 1
        sheets[sheet.get("name")] = [[cells.get((r, c), "") for c in range(width)]
                                     for r in range(height)]
    return sheets


def workbook_problems(path, campers, slots, pairs):
    """Where the Requests sheet or the rosters say other than the workbook's grid."""
    sheets = workbook_sheets(path)
    grid = sheets["Output grid"][1:]
    index = {fold(row[0]): i for i, row in enumerate(grid) if row and row[0]}
    held = [[fold(grid[index[c["name"]]][10]), fold(grid[index[c["name"]]][11])]
            for c in campers]
    names = [set(e[0] for e in entries) for entries in slots]
    listed = sheets.get("Requests", [[]])[1:]
    problems = []
    if len(listed) != len(pairs):
        problems.append("the Requests sheet lists %d pairs of %d" % (len(listed), len(pairs)))
    for row, (together, a, b, line) in zip(listed, pairs):
        expected = [str(line), "together" if together else "apart"]
        expected += ["kept" if pair_kept(held, names, together, a, b, s) else "not kept"
                     for s in range(2)]
        if row[:2] + row[4:6] != expected:
            problems.append("Requests sheet row %s %s" % (row, expected))
    for s, title in enumerate(("Track A rosters", "Track B rosters")):
        marks = {fold(row[0]): row[6] for row in sheets[title] if len(row) > 6 and row[0]}
        for together, a, b, _ in pairs:
            if not together:
                continue
            kept = pair_kept(held, names, together, a, b, s)
            for me, friend in ((a, b), (b, a)):
                found = re.search(r"not with (.*)", marks.get(campers[me]["name"], ""))
                friends = [fold(n.strip()) for n in found.group(1).split(",")] if found else []
                if (campers[friend]["name"] in friends) == kept:
                    problems.append("%s roster marks %s" % (title, campers[me]["name"]))
    return problems[:5]


def main():
    if len(sys.argv) < 7:
        sys.exit(__doc__)
    mulvo_sort, grids, weight = sys.argv[1], sys.argv[2:6], int(sys.argv[6])
    folder = sys.argv[7] if len(sys.argv) > 7 else tempfile.mkdtemp(prefix="requests_")
    os.makedirs(folder, exist_ok=True)
    slots = [read_tracks(grids[0]), read_tracks(grids[1])]
    campers = read_campers(grids[2])
    pins, rules, pairs = read_requests(grids[3], campers)
    options = holdable(campers, slots, pins, rules)
    lp = os.path.join(folder, "requests.lp")
    weighed = pairs if weight > 0 else []
    constant, unmet_weight = write_program(lp, campers, slots, pins, options, weighed, weight)
    optimum = solve(lp) + constant

    def sort(output):
        return subprocess.run(
            [mulvo_sort, "--track-a", grids[0], "--track-b", grids[1], "--participants",
             grids[2], "--requests", grids[3], "--request-weight", str(weight), "--output",
             output, "--best"], capture_output=True, text=True, errors="replace").stdout

    output = os.path.join(folder, "best.csv")
    report = sort(output)
    unmet, happy, kept = grid_figures(output, campers, slots, pairs)
    not_kept = 2 * len(weighed) - \
        sum(kept[(t, s)] for t in (True, False) for s in range(2)) if weighed else 0
    reached = unmet * unmet_weight + happy + weight * not_kept
    problems = []
    if reached != optimum:
        problems.append("grid %d (unmet %d, Happy Number %d, pairs not kept %d), optimum %d" % (
            reached, unmet, happy, not_kept, optimum))
    if pairs and kept_line(kept, pairs) not in report:
        problems.append("report lacks '%s'" % kept_line(kept, pairs))
    if pairs:
        workbook = os.path.join(folder, "best.xlsx")
        sort(workbook)
        problems += workbook_problems(workbook, campers, slots, pairs)
    print("%s: %d campers, %d pairs at weight %d, unmet %d, Happy Number %d, pairs not kept %d%s"
          % (os.path.basename(grids[3]), len(campers), len(pairs), weight, unmet, happy, not_kept,
             ": " + "; ".join(problems) if problems else ", as the program"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
