#!/usr/bin/env python3
"""Converts the X11 misc-fixed bitmap fonts into the simulator's font art (mimicor/fonts/art/).

Source: the misc-fixed fonts of X.Org ("Public domain font.  Share and enjoy."), as shipped in
Debian's package xfonts-base. They are needed only to run this conversion once; the art files
it writes are committed and the build reads only those. Font 1 is drawn by hand and is not
written here.

    apt-get install -y xfonts-base pcf2bdf
    scripts/misc-fixed-to-charset-art.py [--fonts /usr/share/fonts/X11/misc] mimicor/fonts/art

Every glyph table is `height` rows. A normal table puts the baseline on its bottom row, so
glyphs that reach below it (descenders, commas, "_" and the like) are raised into the cell;
a descender table keeps them hanging below the baseline. A capital with a tail below the
baseline is squashed instead, to keep its top in line with the other capitals. A glyph taller than its table loses
rows: first the blank gap under an accent (or, for a raised glyph, a repeated stem row), then
a repeated row, then its middle row. Bytes 0x80 and up show the Windows-1252 character of the
same byte, 0xA9 a degree sign, and bytes the code page leaves undefined a "?".
"""

import argparse
import gzip
import os
import subprocess
import sys
import tempfile

UNDEFINED_IN_CP1252 = {0x81, 0x8D, 0x8F, 0x90, 0x9D}
WIDE_FORMS = "MmWw"
DESCENDER_FORMS = "gjpqy,"


class Font:
    """One built-in font: its source face and how the face is fitted into its tables."""

    def __init__(self, number, face, glyphs, fixed_width, spacing, height, raise_descenders=True,
                 below=0, bold=False, wide=False, descender_height=None):
        self.number = number
        self.face = face
        self.glyphs = glyphs
        self.fixed_width = fixed_width
        self.spacing = spacing
        self.height = height
        # Rows kept below the baseline in the normal table (only where nothing is raised).
        self.below = below
        self.raise_descenders = raise_descenders
        self.bold = bold
        self.wide = wide
        self.descender_height = descender_height


FONTS = [
    Font(2, "6x9", 162, 5, 1, 7, wide=True, descender_height=9),
    Font(3, "6x9", 186, 8, 1, 7, bold=True, wide=True, descender_height=9),
    Font(4, "5x8", 162, 5, 1, 7),
    Font(5, "6x10", 162, 5, 1, 8),
    Font(6, "6x10", 162, 8, 1, 8, bold=True),
    Font(7, "5x8", 162, 5, 1, 8, raise_descenders=False, below=1),
    Font(8, "8x13", 162, 8, 1, 10, descender_height=13),
    Font(9, "9x18", 162, 7, 2, 15, wide=True, descender_height=18),
    Font(10, "10x20", 186, 12, 1, 15, bold=True, wide=True, descender_height=18),
    Font(11, "9x18", 162, 7, 2, 16, wide=True),
    Font(12, "10x20", 186, 12, 1, 16, wide=True),
]


def glyph_character(byte):
    """The character the glyph of a byte shows, or None for a blank glyph."""
    if byte == 0xA9:
        return "\u00b0"
    if byte in (0x20, 0x7E, 0x7F, 0xA0, 0xAB):
        return None
    if byte in UNDEFINED_IN_CP1252:
        return "?"
    return bytes([byte]).decode("cp1252")


def read_bdf(path):
    """The face's name and its glyphs: code point -> (rows top first, each a list of bools, y of the top row)."""
    name = ""
    glyphs = {}
    lines = open(path, encoding="latin-1").read().split("\n")
    at = 0
    encoding = bbx = None
    while at < len(lines):
        line = lines[at]
        if line.startswith("FONT "):
            name = line[5:].strip()
        elif line.startswith("ENCODING"):
            encoding = int(line.split()[1])
        elif line.startswith("BBX"):
            bbx = [int(v) for v in line.split()[1:]]
        elif line == "BITMAP":
            width, height, x, y = bbx
            rows = []
            at += 1
            while lines[at] != "ENDCHAR":
                bits = int(lines[at], 16)
                size = len(lines[at]) * 4
                rows.append([False] * max(0, x) + [bool(bits >> (size - 1 - c) & 1) for c in range(width)])
                at += 1
            glyphs[encoding] = (rows, y + height - 1)
        at += 1
    return name, glyphs


def load_face(fonts_folder, face, scratch):
    pcf = os.path.join(fonts_folder, face + ".pcf.gz")
    bdf = os.path.join(scratch, face + ".bdf")
    with gzip.open(pcf, "rb") as packed, open(os.path.join(scratch, face + ".pcf"), "wb") as plain:
        plain.write(packed.read())
    subprocess.run(["pcf2bdf", "-o", bdf, os.path.join(scratch, face + ".pcf")], check=True)
    return read_bdf(bdf)


class Glyph:
    """Rows of dots, top first, and the index of the baseline row."""

    def __init__(self, rows, baseline):
        self.rows = rows
        self.baseline = baseline

    @property
    def width(self):
        return len(self.rows[0]) if self.rows else 0


def inked(rows):
    return [i for i, row in enumerate(rows) if any(row)]


def trim(rows, top_y):
    """Cuts blank columns at both sides and blank rows above and below (keeping the baseline)."""
    columns = [c for c in range(max(len(r) for r in rows)) if any(c < len(r) and r[c] for r in rows)]
    if not columns:
        return None
    left, right = columns[0], columns[-1]
    rows = [[c < len(r) and r[c] for c in range(left, right + 1)] for r in rows]
    ink = inked(rows)
    baseline = top_y  # index of the row at y = 0
    first, last = ink[0], max(ink[-1], min(baseline, len(rows) - 1))
    rows = rows[first:last + 1]
    baseline -= first
    while baseline >= len(rows):  # drawn wholly above the baseline
        rows.append([False] * len(rows[0]))
    if baseline < 0:  # drawn wholly below the baseline
        rows = [[False] * len(rows[0]) for _ in range(-baseline)] + rows
        baseline = 0
    return Glyph(rows, baseline)


def embolden(rows):
    return [[(c < len(r) and r[c]) or (0 < c <= len(r) and r[c - 1]) for c in range(len(r) + 1)] for r in rows]


def removable_row(rows, first, last, prefer_repeats):
    """The row between first and last (inclusive) whose removal harms the glyph least."""
    middle = (first + last) / 2
    blanks = [i for i in range(first + 1, last) if not any(rows[i])]
    repeats = [i for i in range(first + 1, last + 1) if any(rows[i]) and rows[i] == rows[i - 1]]
    blanks.sort()  # the gap under an accent is the top one
    repeats.sort(key=lambda i: abs(i - middle))
    for choice in ((repeats, blanks) if prefer_repeats else (blanks, repeats)):
        if choice:
            return choice[0]
    return int(middle)


def fit(glyph, above, below, raise_descenders, keep_top=False):
    """The glyph's rows in a table of above + below rows, the baseline being row above - 1.
    With keep_top a raised glyph is squashed rather than moved up, so that a capital's tail
    (as of "Q") does not lift the capital above the others."""
    rows = [list(r) for r in glyph.rows]
    baseline = glyph.baseline
    depth = len(rows) - 1 - baseline
    raised = raise_descenders and depth > 0 and any(any(r) for r in rows[baseline + 1:])
    limit = above
    if raised:
        if keep_top:
            limit = min(above, baseline + 1)
        baseline += depth
    while len(rows) - 1 - baseline > below:
        if not any(rows[-1]):
            rows.pop()
        else:
            rows.pop(removable_row(rows, baseline + 1, len(rows) - 1, True))
    while baseline + 1 > limit:
        ink = inked(rows[:baseline + 1])
        if ink and ink[0] > 0:
            rows = rows[ink[0]:]
            baseline -= ink[0]
            continue
        rows.pop(removable_row(rows, 0, baseline, raised))
        baseline -= 1
    blank = [False] * len(rows[0])
    top = [list(blank) for _ in range(above - 1 - baseline)]
    bottom = [list(blank) for _ in range(below - (len(rows) - 1 - baseline))]
    return top + rows + bottom


def widen(rows):
    """A wider form: the inner columns an odd number of columns from the nearer edge drawn
    twice, which keeps a symmetric glyph symmetric."""
    width = len(rows[0])
    order = []
    for c in range(width):
        order.append(c)
        if 0 < c < width - 1 and min(c, width - 1 - c) % 2 == 1:
            order.append(c)
    return [[r[c] for c in order] for r in rows]


class Table:
    def __init__(self, title, height, fixed_width, spacing):
        self.title = title
        self.height = height
        self.fixed_width = fixed_width
        self.spacing = spacing
        self.glyphs = []  # (byte, character or None, rows)

    def write(self, path):
        widest = max(len(rows[0]) for _, _, rows in self.glyphs)
        lines = ["; " + line for line in self.title]
        lines += [
            "glyphs %d" % len(self.glyphs),
            "bytes-per-row %d" % ((widest + 7) // 8),
            "height %d" % self.height,
            "fixed-width %d" % self.fixed_width,
            "spacing %d" % self.spacing,
        ]
        for byte, character, rows in self.glyphs:
            shown = "blank" if character is None else ("space" if character == " " else character)
            lines.append("")
            lines.append("glyph 0x%02X width %d ; %s" % (byte, len(rows[0]), shown))
            lines += ["".join("#" if dot else "." for dot in row) for row in rows]
        with open(path, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")


def convert(font, name, face_glyphs, folder):
    def source_glyph(character):
        rows, top_y = face_glyphs[ord(character)]
        if font.bold:
            rows = embolden(rows)
        return trim(rows, top_y)

    space_width = source_glyph("n").width // 2 + 1
    style = "emboldened by doubling each dot to its right, " if font.bold else ""
    source = "X11 misc-fixed %s (%s), public domain, from Debian's xfonts-base" % (font.face, name)
    note = "Converted by scripts/misc-fixed-to-charset-art.py."
    if font.raise_descenders:
        layout = "%d rows above the baseline, descenders raised into the cell" % font.height
    else:
        layout = "the whole %d-row cell, descenders in place" % font.height
    normal = Table(["Font %d, normal glyphs: %s; %s%s." % (font.number, source, style, layout), note],
                   font.height, font.fixed_width, font.spacing)
    wide = Table(["Font %d, wide M, m, W, w: %s; %sthe normal glyphs with every second inner column drawn twice."
                  % (font.number, source, style), note], font.height, font.fixed_width, font.spacing)
    descender = None
    if font.descender_height:
        below = font.descender_height - font.height
        descender = Table(["Font %d, descender forms: %s; %s%d rows above the baseline and %d below."
                           % (font.number, source, style, font.height, below), note],
                          font.descender_height, font.fixed_width, font.spacing)
    above = font.height - font.below
    for byte in range(0x20, 0x20 + font.glyphs):
        character = glyph_character(byte)
        glyph = source_glyph(character) if character is not None else None
        if glyph is None:
            rows = [[False] * (1 if byte == 0xAB else space_width) for _ in range(font.height)]
        else:
            rows = fit(glyph, above, font.below, font.raise_descenders, character.isupper())
        if len(rows[0]) > font.fixed_width:
            print("font %d: 0x%02X is %d wide, more than the fixed width %d"
                  % (font.number, byte, len(rows[0]), font.fixed_width), file=sys.stderr)
        normal.glyphs.append((byte, character, rows))
    base = os.path.join(folder, "font%02d" % font.number)
    normal.write(base + ".art")
    if font.wide:
        for index, character in enumerate(WIDE_FORMS):
            rows = widen(normal.glyphs[ord(character) - 0x20][2])
            wide.glyphs.append((0x20 + index, character, rows))
        wide.write(base + "-wide.art")
    if descender:
        for index, character in enumerate(DESCENDER_FORMS):
            rows = fit(source_glyph(character), font.height, descender.height - font.height, False)
            descender.glyphs.append((0x20 + index, character, rows))
        descender.write(base + "-descender.art")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--fonts", default="/usr/share/fonts/X11/misc", help="folder of the misc-fixed .pcf.gz files")
    parser.add_argument("art", help="folder to write the art files into")
    arguments = parser.parse_args()
    faces = {}
    with tempfile.TemporaryDirectory() as scratch:
        for font in FONTS:
            if font.face not in faces:
                faces[font.face] = load_face(arguments.fonts, font.face, scratch)
    for font in FONTS:
        name, glyphs = faces[font.face]
        convert(font, name, glyphs, arguments.art)


if __name__ == "__main__":
    main()
