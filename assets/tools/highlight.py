#!/usr/bin/env python3
"""Writes <id>/<id>_highlight.svg for every care object: a soft warm glow ring that hugs
the object's own outline, on the same canvas, so it lays over (or under) the object at
the same centre. The object's drawing is copied in only as the glow's shape; the
highlight shows nothing of it. Run after changing a care object's picture."""
import os
import re

ASSETS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
IDS = ["tarot", "moon", "plantreading", "plantbreathe", "candle", "crystals", "journal", "books",
       "cat", "clothes", "massager", "painting", "bubbles", "altar"]
GLOW = "#FFF1CF"


def highlight(src):
    root = re.search(r"<svg\b([^>]*)>", src)
    body = src[root.end():src.rindex("</svg>")]
    body = re.sub(r'\bid="([^"]+)"', r'id="h_\1"', body)
    body = re.sub(r"url\(#([^)]+)\)", r"url(#h_\1)", body)
    body = re.sub(r'href="#([^"]+)"', r'href="#h_\1"', body)
    return ("<svg%s>\n"
            '  <filter id="glow" x="-10%%" y="-10%%" width="120%%" height="120%%">\n'
            '    <feMorphology in="SourceAlpha" operator="dilate" radius="6" result="grown"/>\n'
            '    <feGaussianBlur in="grown" stdDeviation="4.5"/>\n'
            '    <feComponentTransfer result="soft"><feFuncA type="linear" slope="1.7"/></feComponentTransfer>\n'
            '    <feComposite in="soft" in2="SourceAlpha" operator="out" result="ring"/>\n'
            '    <feFlood flood-color="%s"/>\n'
            '    <feComposite in2="ring" operator="in"/>\n'
            '  </filter>\n'
            '  <g filter="url(#glow)">%s</g>\n'
            "</svg>\n" % (root.group(1), GLOW, body))


def main():
    for i in IDS:
        for name in (i, i + "_day"):
            path = os.path.join(ASSETS, i, name + ".svg")
            if not os.path.exists(path):
                continue
            out = os.path.join(ASSETS, i, i + "_highlight" + name[len(i):] + ".svg")
            open(out, "w").write(highlight(open(path).read()))


if __name__ == "__main__":
    main()
