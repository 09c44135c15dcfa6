"""Reads a camp's CSV grids for the independent check scripts, as the
generated and benchmark camps are written: no quoting, no workbooks."""
import re


def fold(name):
    return name.rstrip(" ").upper()


def read_lines(path):
    """The grid's lines after its title row, without the empty ones at its end."""
    with open(path, encoding="latin-1", newline="") as grid:
        text = grid.read().replace("\r\n", "\n").replace("\r", "\n")
    lines = text.split("\n")[1:]
    while lines and lines[-1].strip(",") == "":
        lines.pop()
    return lines


def read_tracks(path):
    """Open entries as (folded name, minimum, maximum); canceled ones left out."""
    entries = []
    for line in read_lines(path):
        cells = line.split(",")
        if "*" in cells[0]:
            continue
        number = lambda cell: int(re.match(r"\s*(-?\d+)", cell).group(1))
        entries.append((fold(cells[0]), number(cells[1]), number(cells[2])))
    return entries


def read_camper_rows(path):
    """Each camper's row cells and its distinct chosen names with their ranks."""
    campers = []
    for line in read_lines(path):
        cells = line.split(",")
        if cells[2].strip().lower() in ("adult", "na", "n/a"):
            continue
        choices = {}
        for rank, choice in enumerate(cells[5:10]):
            name = fold(choice)
            if name != "BLANK" and name not in choices:
                choices[name] = rank
        campers.append((cells, choices))
    return campers
