#!/usr/bin/env python3
"""Compose the room mock-up from the layout table in assets/README.md.

Every row of the table between the "layout:begin" and "layout:end" markers is
`| sprite | x | y | sort | tint | look |`; x, y is the sprite's centre in room
units (origin lower-left, y up). The look column picks rows for one look of the
room: "night", "day", or "-" for always.

  tools/compose.py [--look night|day] [--pose neutral_1] [--hide mess,deco,overlay/veil]
                   [--out room/mockup.svg] [--screen 375 --ui voice]

Looks combine with "+": --look night+celebrate adds the very-good-mood rows.
With --screen the picture is one phone screen (750 x 1334): the room scrolled that far to
the right, then the rows of the "screen" table (screen units, origin lower-left, y up).
"""
import argparse
import os
import re
import sys

ROOM_W, ROOM_H = 1500, 1334
HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)


def read_layout(name="layout"):
    text = open(os.path.join(ASSETS, "README.md"), encoding="utf-8").read()
    block = text.split("<!-- %s:begin -->" % name)[1].split("<!-- %s:end -->" % name)[0]
    rows = []
    for line in block.splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) < 6 or not cells[0].startswith("`"):
            continue
        rows.append({
            "sprite": cells[0].strip("`"),
            "x": float(cells[1]), "y": float(cells[2]),
            "sort": int(cells[3]),
            "tint": cells[4].strip("`"),
            "look": cells[5],
        })
    return rows


def inline(sprite, prefix):
    src = open(os.path.join(ASSETS, sprite + ".svg"), encoding="utf-8").read()
    root = re.search(r"<svg\b([^>]*)>", src)
    attrs = root.group(1)
    w = float(re.search(r'\bwidth="([\d.]+)"', attrs).group(1))
    h = float(re.search(r'\bheight="([\d.]+)"', attrs).group(1))
    vb = re.search(r'viewBox="([^"]+)"', attrs)
    body = src[root.end():src.rindex("</svg>")]
    body = re.sub(r'\bid="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), body)
    body = re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s%s)" % (prefix, m.group(1)), body)
    body = re.sub(r'href="#([^"]+)"', lambda m: 'href="#%s%s"' % (prefix, m.group(1)), body)
    return w, h, (vb.group(1) if vb else "0 0 %g %g" % (w, h)), body


def tint_filter(fid, hexcolor):
    r, g, b = (int(hexcolor[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return ('<filter id="%s" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
            'values="%.4f 0 0 0 0 0 %.4f 0 0 0 0 0 %.4f 0 0 0 0 0 1 0"/></filter>' % (fid, r, g, b))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--look", default="night")
    ap.add_argument("--pose", default="neutral_1")
    ap.add_argument("--hide", default="")
    ap.add_argument("--out", default=os.path.join(ASSETS, "room", "mockup.svg"))
    ap.add_argument("--screen", type=float, default=None,
                    help="a phone screen instead: the room scrolled this far right, with the interface")
    ap.add_argument("--ui", default="", help="interface looks to show on the screen, e.g. voice,tutorial")
    args = ap.parse_args()
    hidden = [h for h in args.hide.split(",") if h]
    looks = ["-"] + args.look.split("+")
    rows = [r for r in read_layout() if r["look"] in looks]
    rows = [r for r in rows if not any(r["sprite"] == h or r["sprite"].startswith(h + "/") for h in hidden)]
    rows.sort(key=lambda r: r["sort"])
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
           % (ROOM_W, ROOM_H, ROOM_W, ROOM_H)]
    if args.screen is not None:
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="750" height="%d" viewBox="0 0 750 %d">'
               % (ROOM_H, ROOM_H), '<g transform="translate(%g 0)">' % -args.screen]
    place(out, rows, args.pose, "r")
    if args.screen is not None:
        out.append("</g>")
        looks = ["-"] + [u for u in args.ui.split(",") if u]
        ui = sorted([r for r in read_layout("screen") if r["look"] in looks], key=lambda r: r["sort"])
        place(out, ui, args.pose, "u")
    out.append("</svg>\n")
    open(args.out, "w", encoding="utf-8").write("\n".join(out))


def place(out, rows, pose, tag):
    for i, r in enumerate(rows):
        sprite = r["sprite"].replace("{pose}", pose)
        if not os.path.exists(os.path.join(ASSETS, sprite + ".svg")):
            print("missing " + sprite, file=sys.stderr)
            continue
        w, h, vb, body = inline(sprite, "%s%d_" % (tag, i))
        x, y = r["x"] - w / 2, ROOM_H - (r["y"] + h / 2)
        group = "<g>"
        if r["tint"] not in ("-", ""):
            out.append(tint_filter("tint%s%d" % (tag, i), r["tint"]))
            group = '<g filter="url(#tint%s%d)">' % (tag, i)
        out.append('%s<svg x="%g" y="%g" width="%g" height="%g" viewBox="%s">%s</svg></g>'
                   % (group, x, y, w, h, vb, body))


if __name__ == "__main__":
    sys.exit(main())
