#!/usr/bin/env python3
"""Contact sheet of sprites for looking at them: tools/sheet.py OUT.svg [--tint #RRGGBB]
[--bg #RRGGBB] [--cols N] sprite [sprite ...]. A sprite "a+b" stacks b over a (the first
is tinted, as the companion's body is)."""
import argparse
import os
import re

ASSETS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def inner(name, prefix):
    s = open(os.path.join(ASSETS, name + ".svg")).read()
    root = re.search(r"<svg\b([^>]*)>", s)
    w = float(re.search(r'\bwidth="([\d.]+)"', root.group(1)).group(1))
    h = float(re.search(r'\bheight="([\d.]+)"', root.group(1)).group(1))
    body = s[root.end():s.rindex("</svg>")]
    body = re.sub(r'\bid="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), body)
    body = re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s%s)" % (prefix, m.group(1)), body)
    return w, h, body


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("sprites", nargs="+")
    ap.add_argument("--tint", default="")
    ap.add_argument("--bg", default="#F6E9D3")
    ap.add_argument("--cols", type=int, default=4)
    ap.add_argument("--cell", type=float, default=0)
    ap.add_argument("--band", type=float, default=0, help="draw a blanket band this high at each cell bottom")
    a = ap.parse_args()
    cells = []
    for i, entry in enumerate(a.sprites):
        layers = [inner(n, "c%d_%d_" % (i, j)) for j, n in enumerate(entry.split("+"))]
        cells.append((entry, layers))
    cw = a.cell or max(l[0] for _, ls in cells for l in ls) + 20
    ch = a.cell or max(l[1] for _, ls in cells for l in ls) + 20
    rows = (len(cells) + a.cols - 1) // a.cols
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g">' % (cw * a.cols, ch * rows),
           '<rect width="100%%" height="100%%" fill="%s"/>' % a.bg]
    if a.tint:
        r, g, b = (int(a.tint[k:k + 2], 16) / 255 for k in (1, 3, 5))
        out.append('<filter id="tint" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
                   'values="%f 0 0 0 0 0 %f 0 0 0 0 0 %f 0 0 0 0 0 1 0"/></filter>' % (r, g, b))
    for i, (entry, layers) in enumerate(cells):
        x0, y0 = (i % a.cols) * cw, (i // a.cols) * ch
        for j, (w, h, body) in enumerate(layers):
            f = ' filter="url(#tint)"' if a.tint and j == 0 and len(layers) > 1 else ""
            out.append('<g%s><svg x="%g" y="%g" width="%g" height="%g" viewBox="0 0 %g %g">%s</svg></g>'
                       % (f, x0 + (cw - w) / 2, y0 + (ch - h) / 2, w, h, w, h, body))
        if a.band:
            out.append('<rect x="%g" y="%g" width="%g" height="%g" fill="#66A19E"/>' % (x0, y0 + ch - a.band, cw, a.band))
    out.append("</svg>")
    open(a.out, "w").write("\n".join(out))


if __name__ == "__main__":
    main()
