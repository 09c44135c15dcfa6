#!/usr/bin/env python3
"""Checks mulvo-sort's fairest assignment against an independent sequence of
integer programs, solved by the cbc command.

    scripts/check-fairest.py MULVO_SORT TRACK_A TRACK_B PARTICIPANTS [WORK_FOLDER]

Reads the three grids itself (CSV, as the generated and benchmark camps are
written: no quoting), writes one LP file per stage (the fewest unmet
requirements; then, each earlier figure held by a row, the fewest 5th, 4th,
3rd and 2nd choices) and solves each with cbc. It then sorts the camp with
`mulvo-sort --fairest` and `--best`, counts the unmet requirements and the
places of each rank in their output grids, and compares: the fairest's
grid must reach every stage's optimum, its report's "Choices given" line
must give the grid's counts, and the best total's grid must leave as few
unmet. Prints one line and exits 0 when all holds, 1 otherwise.
"""
import os
import re
import subprocess
import sys
import tempfile

from camp_grids import fold, read_camper_rows, read_lines, read_tracks

RANKS = 5


class Program:
    """The camp as yes-or-no columns x_i_j_s, with unmet counted by slacks."""

    def __init__(self, campers, slots):
        self.columns = {}  # (camper, name, slot) -> column name
        self.rows = []
        self.slacks = []
        for i, (_, choices) in enumerate(campers):
            for name, rank in choices.items():
                for s, entries in enumerate(slots):
                    if any(e[0] == name for e in entries):
                        self.columns[(i, name, s)] = "x_%d_%d_%d" % (i, rank, s)
        by_camper, by_name = {}, {}
        for (i, name, s), column in self.columns.items():
            by_camper.setdefault((i, s), []).append(column)
            by_name.setdefault((name, s), []).append(column)
        for i, (_, choices) in enumerate(campers):
            for s in range(2):
                held = by_camper.get((i, s), [])
                if len(held) > 1:
                    self.rows.append(" + ".join(held) + " <= 1")
            for name in choices:
                pair = [self.columns.get((i, name, s)) for s in range(2)]
                if all(pair):
                    self.rows.append(" + ".join(pair) + " <= 1")
        for s, entries in enumerate(slots):
            for e, (name, minimum, maximum) in enumerate(entries):
                count = by_name.get((name, s), [])
                short, excess = "short_%d_%d" % (s, e), "excess_%d_%d" % (s, e)
                self.slacks += [short, excess]
                self.rows.append(" + ".join(count + [short]) + " >= %d" % minimum)
                self.rows.append(" + ".join(count + ["- " + excess]).replace("+ -", "-") +
                                 " <= %d" % maximum)
        self.campers = len(campers)
        self.ranks = {c: int(c.split("_")[2]) for c in self.columns.values()}

    def unmet(self):
        """Unmet, less the constant 2 per camper: terms and constant."""
        terms = ["- " + c for c in self.columns.values()] + ["+ " + s for s in self.slacks]
        return " ".join(terms), 2 * self.campers

    def places(self, rank):
        return " ".join("+ " + c for c, r in self.ranks.items() if r == rank) or "0"

    def write(self, path, objective, fixed):
        # cbc reads lines of a limited length: a term or two on each.
        wrap = lambda text: re.sub(r" ([+-]) ", r"\n \1 ", text)
        with open(path, "w") as lp:
            lp.write("Minimize\n obj: %s\nSubject To\n" % wrap(objective))
            for n, row in enumerate(self.rows + fixed):
                lp.write(" r%d: %s\n" % (n, wrap(row)))
            lp.write("Bounds\n")
            for slack in self.slacks:
                lp.write(" %s >= 0\n" % slack)
            lp.write("Binaries\n")
            for column in self.columns.values():
                lp.write(" %s\n" % column)
            lp.write("End\n")


def solve(path):
    out = subprocess.run(["cbc", path, "solve"], capture_output=True, text=True).stdout
    if "Result - Optimal solution found" not in out:
        sys.exit("cbc did not prove %s optimal:\n%s" % (path, out[-2000:]))
    return round(float(re.search(r"Objective value:\s*(\S+)", out).group(1)))


def lexicographic_optimum(program, folder):
    """The fewest unmet, then the fewest places of rank 4, 3, 2 and 1."""
    fixed, optima = [], []
    terms, constant = program.unmet()
    objectives = [(terms, constant)] + [(program.places(r), 0) for r in (4, 3, 2, 1)]
    for stage, (objective, constant) in enumerate(objectives):
        path = os.path.join(folder, "stage%d.lp" % stage)
        program.write(path, objective if objective != "0" else "0 x_none", fixed)
        optimum = solve(path) + constant if objective != "0" else 0
        optima.append(optimum)
        if objective != "0":
            fixed.append("%s = %d" % (objective, optimum - constant))
    return optima


def grid_figures(grid_path, campers, slots):
    """Unmet requirements and places per rank of an output grid's campers."""
    rows = read_lines(grid_path)[: len(campers)]
    counts = [dict(), dict()]
    unmet, places = 0, [0] * RANKS
    for (cells, choices), row in zip(campers, rows):
        held = row.split(",")[10:12]
        for s in range(2):
            name = fold(held[s])
            if name == "BLANK":
                unmet += 1
                continue
            places[choices[name]] += 1
            counts[s][name] = counts[s].get(name, 0) + 1
    for s, entries in enumerate(slots):
        for name, minimum, maximum in entries:
            count = counts[s].get(name, 0)
            unmet += max(0, minimum - count) + max(0, count - maximum)
    return unmet, places


def sort(mulvo_sort, grids, method, output):
    args = [mulvo_sort, "--track-a", grids[0], "--track-b", grids[1], "--participants",
            grids[2], "--output", output, method]
    return subprocess.run(args, capture_output=True, text=True, errors="replace").stdout


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    mulvo_sort, grids = sys.argv[1], sys.argv[2:5]
    folder = sys.argv[5] if len(sys.argv) > 5 else tempfile.mkdtemp(prefix="fairest_")
    os.makedirs(folder, exist_ok=True)
    slots = [read_tracks(grids[0]), read_tracks(grids[1])]
    campers = read_camper_rows(grids[2])
    optima = lexicographic_optimum(Program(campers, slots), folder)

    fairest = os.path.join(folder, "fairest.csv")
    report = sort(mulvo_sort, grids, "--fairest", fairest)
    unmet, places = grid_figures(fairest, campers, slots)
    best = os.path.join(folder, "best.csv")
    sort(mulvo_sort, grids, "--best", best)
    best_unmet, _ = grid_figures(best, campers, slots)

    reached = [unmet, places[4], places[3], places[2], places[1]]
    line = "Choices given: " + ", ".join(
        "%s %d" % (r, p) for r, p in zip(["1st", "2nd", "3rd", "4th", "5th"], places)) + "."
    problems = []
    if reached != optima:
        problems.append("grid %s, optimum %s" % (reached, optima))
    if line not in report:
        problems.append("report lacks '%s'" % line)
    if best_unmet != unmet:
        problems.append("best total leaves %d unmet" % best_unmet)
    print("%s: %d campers, unmet and 5th..2nd %s, places %s%s" % (
        os.path.basename(grids[2]), len(campers), optima, places,
        ": " + "; ".join(problems) if problems else ", as the programs"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
