#!/usr/bin/env python3
"""Makes the Windows launcher's TrueType faces from Debian's font files. GDI+ draws only fonts
with TrueType (quadratic, glyf) outlines and no variation axes, while Debian ships Inter as a
variable TrueType font and Sora with PostScript (CFF) outlines.

    windows_fonts.py instance VARIABLE.ttf OUT.ttf WEIGHT FAMILY STYLE
        a static instance at that weight, named FAMILY with the style STYLE ("Regular", "Bold")
    windows_fonts.py truetype IN.otf OUT.ttf
        CFF outlines turned into TrueType, the names kept

The instances get a family name of their own, so that GDI+ never takes an installed face of the
same family (another build of it, or one without TrueType outlines) for the launcher's.
"""
import sys

from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable
from fontTools.varLib import instancer


def rename(font, family, style):
    """Family FAMILY and style STYLE in every record of the name table (on every platform); the
    typographic and variation names go, so the two legacy ones are the only ones read."""
    table = font["name"]
    table.names = [r for r in table.names if r.nameID not in (16, 17, 21, 22, 25)]
    full = family if style == "Regular" else f"{family} {style}"
    postscript = family.replace(" ", "") + "-" + style
    for record in table.names:
        value = {1: family, 2: style, 3: postscript, 4: full, 6: postscript}.get(record.nameID)
        if value is not None:
            record.string = value
    # The style bits that tell the bold face of the family from the regular one (without them
    # the system takes the regular face and thickens it).
    bold = style == "Bold"
    os2 = font["OS/2"]
    os2.fsSelection = (os2.fsSelection & ~((1 << 0) | (1 << 5) | (1 << 6))) | (
        (1 << 5) if bold else (1 << 6))
    font["head"].macStyle = (font["head"].macStyle & ~1) | (1 if bold else 0)


def instance(source, out, weight, family, style):
    font = TTFont(source)
    static = instancer.instantiateVariableFont(font, {"wght": float(weight)})
    rename(static, family, style)
    static.save(out)


def truetype(source, out):
    font = TTFont(source)
    if font.sfntVersion != "OTTO":
        sys.exit(f"windows_fonts: {source} has no CFF outlines")
    order = font.getGlyphOrder()
    glyph_set = font.getGlyphSet()
    glyf = newTable("glyf")
    glyf.glyphOrder = order
    glyf.glyphs = {}
    for name in order:
        pen = TTGlyphPen(glyph_set)
        # Cubic curves to quadratic ones within 1 font unit; TrueType outlines run the other way.
        glyph_set[name].draw(Cu2QuPen(pen, 1.0, reverse_direction=True))
        glyf.glyphs[name] = pen.glyph()
    font["loca"] = newTable("loca")
    font["glyf"] = glyf
    del font["CFF "]
    for table in ("VORG",):
        if table in font:
            del font[table]
    glyf.compile(font)
    hmtx = font["hmtx"]
    for name, glyph in glyf.glyphs.items():
        if hasattr(glyph, "xMin"):
            hmtx[name] = (hmtx[name][0], glyph.xMin)
    maxp = newTable("maxp")
    maxp.tableVersion = 0x00010000
    for field in ("maxZones", "maxTwilightPoints", "maxStorage", "maxFunctionDefs",
                  "maxInstructionDefs", "maxStackElements", "maxSizeOfInstructions",
                  "maxComponentElements", "maxComponentDepth"):
        setattr(maxp, field, 0)
    maxp.maxZones = 1
    font["maxp"] = maxp
    font["head"].glyphDataFormat = 0
    post = font["post"]
    post.formatType = 2.0
    post.extraNames = []
    post.mapping = {}
    post.glyphOrder = order
    font.sfntVersion = "\x00\x01\x00\x00"
    font.save(out)


def main():
    if len(sys.argv) == 7 and sys.argv[1] == "instance":
        instance(*sys.argv[2:7])
    elif len(sys.argv) == 4 and sys.argv[1] == "truetype":
        truetype(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
