#!/usr/bin/env python3
"""Writes the breathing plant's frames (closed to open) and auras into assets/plantbreathe/.

    python3 assets/tools/plantbreathe.py
"""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "plantbreathe")
FRAMES = 8
W, H = 500, 560
SHIFT = 30  # the drawing is made on 440 units and centred on the wider frame
BASE = (220, 410)  # where the stems leave the pot


def svg(body, w=W, h=H, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <defs>{defs}</defs>\n{body}</svg>\n')


def rot(x, y, deg, cx, cy):
    a = math.radians(deg)
    dx, dy = x - cx, y - cy
    return cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a)


def pot():
    return ('  <ellipse cx="220" cy="540" rx="120" ry="12" fill="#7A4E3E" opacity="0.25"/>\n'
            '  <path d="M130 420 H310 L292 526 Q289 540 274 540 H166 Q151 540 148 526 Z" fill="url(#pot)" '
            'stroke="#CFA27F" stroke-width="4" stroke-linejoin="round"/>\n'
            '  <rect x="118" y="402" width="204" height="30" rx="12" fill="#F6E9D3" stroke="#CFA27F" stroke-width="4"/>\n'
            '  <path d="M138 462 H302" stroke="#66A19E" stroke-width="12"/>\n'
            '  <path d="M141 482 H299" stroke="#9CCAC3" stroke-width="5"/>\n')


POT_DEFS = ('<linearGradient id="pot" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#E6D1B1"/>'
            '<stop offset="0.45" stop-color="#FFF9EF"/><stop offset="1" stop-color="#E6D1B1"/></linearGradient>')


def leaf(tipx, tipy, angle, length, width, fill):
    """A pointed leaf whose base is at the tip of its stem, pointing along `angle` (0 = up)."""
    bx, by = tipx, tipy
    ex, ey = bx, by - length
    c1 = (bx - width, by - length * 0.35)
    c2 = (bx - width * 0.6, by - length * 0.85)
    c3 = (bx + width * 0.6, by - length * 0.85)
    c4 = (bx + width, by - length * 0.35)
    p = [rot(*q, angle, bx, by) for q in (c1, c2, (ex, ey), c3, c4)]
    vein = rot(bx, by - length * 0.8, angle, bx, by)
    d = (f"M{bx:.1f} {by:.1f} C{p[0][0]:.1f} {p[0][1]:.1f} {p[1][0]:.1f} {p[1][1]:.1f} {p[2][0]:.1f} {p[2][1]:.1f} "
         f"C{p[3][0]:.1f} {p[3][1]:.1f} {p[4][0]:.1f} {p[4][1]:.1f} {bx:.1f} {by:.1f} Z")
    return (f'    <path d="{d}" fill="{fill}"/>\n'
            f'    <path d="M{bx:.1f} {by:.1f} L{vein[0]:.1f} {vein[1]:.1f}" fill="none" stroke="#5A7658" '
            f'stroke-width="2.5" opacity="0.5" stroke-linecap="round"/>\n')


def fern(o):
    # Back leaves first; each stem fans out and lengthens as the plant opens.
    stems = [(-3, 0.95, "#86A07A"), (3, 0.95, "#86A07A"), (-2, 1.0, "#B3C79D"), (2, 1.0, "#B3C79D"),
             (-1, 1.08, "#86A07A"), (1, 1.08, "#DCE6CC"), (0, 1.15, "#B3C79D")]
    body = pot()
    stems_svg, leaves_svg = "", ""
    for slot, reach, fill in stems:
        angle = slot * (5 + 13 * o)
        length = (115 + 80 * o) * reach
        tip = rot(BASE[0], BASE[1] - length, angle, *BASE)
        ctrl = rot(BASE[0], BASE[1] - length * 0.55, angle * 0.4, *BASE)
        stems_svg += (f'    <path d="M{BASE[0]} {BASE[1]} Q{ctrl[0]:.1f} {ctrl[1]:.1f} {tip[0]:.1f} {tip[1]:.1f}"/>\n')
        leaves_svg += leaf(tip[0], tip[1] + 6, angle * (1.1 + 0.2 * o), 70 + 34 * o, 16 + 18 * o, fill)
    body = ('  <g fill="none" stroke="#5A7658" stroke-width="6" stroke-linecap="round">\n' + stems_svg + '  </g>\n'
            '  <g stroke="#5A7658" stroke-width="3" stroke-linejoin="round">\n' + leaves_svg + '  </g>\n' + body)
    return body


def petal(angle, length, width, fill, stroke, cx, cy):
    d = []
    pts = [(cx - width, cy - length * 0.4), (cx - width * 0.5, cy - length * 0.9), (cx, cy - length),
           (cx + width * 0.5, cy - length * 0.9), (cx + width, cy - length * 0.4)]
    p = [rot(*q, angle, cx, cy) for q in pts]
    d = (f"M{cx:.1f} {cy:.1f} C{p[0][0]:.1f} {p[0][1]:.1f} {p[1][0]:.1f} {p[1][1]:.1f} {p[2][0]:.1f} {p[2][1]:.1f} "
         f"C{p[3][0]:.1f} {p[3][1]:.1f} {p[4][0]:.1f} {p[4][1]:.1f} {cx:.1f} {cy:.1f} Z")
    return f'    <path d="{d}" fill="{fill}" stroke="{stroke}"/>\n'


def lotus(o):
    cx, cy = 220, 350
    body = ('  <ellipse cx="220" cy="520" rx="190" ry="22" fill="#7A4E3E" opacity="0.2"/>\n'
            '  <path d="M40 500 Q220 440 400 500 Q220 545 40 500 Z" fill="#9CCAC3" stroke="#427679" stroke-width="4"/>\n'
            '  <path d="M80 498 Q220 470 360 498" fill="none" stroke="#D3EAE5" stroke-width="4" stroke-linecap="round"/>\n'
            '  <g stroke="#5A7658" stroke-width="3.5" stroke-linejoin="round">\n'
            '    <path d="M60 470 Q80 430 150 440 L170 466 Q120 492 60 470 Z" fill="#86A07A"/>\n'
            '    <path d="M380 470 Q360 430 290 440 L270 466 Q320 492 380 470 Z" fill="#B3C79D"/>\n'
            '  </g>\n'
            '  <path d="M220 480 Q214 420 220 350" fill="none" stroke="#5A7658" stroke-width="8" stroke-linecap="round"/>\n')
    outer, inner = "", ""
    # Outer petals open wide; the inner ones follow, less far.
    for slot in (-3, -2, -1, 1, 2, 3):
        a = slot * (6 + 20 * o)
        outer += petal(a, 150 + 50 * o, 38 + 12 * o, "#E5AAAE", "#94566A", cx, cy)
    for slot in (-1.5, -0.5, 0.5, 1.5):
        a = slot * (4 + 16 * o)
        inner += petal(a, 135 + 30 * o, 32 + 10 * o, "#F6D9D6", "#C77F8C", cx, cy)
    # The golden heart shows on either side of the front petal once the flower has opened.
    centre = ""
    if o > 0.35:
        r = 12 + 22 * (o - 0.35)
        centre = (f'    <circle cx="{cx}" cy="{cy - 60}" r="{r:.1f}" fill="#F8DC97" stroke="#EDBE62" '
                  f'stroke-width="3" opacity="{min(1, (o - 0.35) * 3):.2f}"/>\n')
    front = petal(0, 125 + 20 * o, 30, "#FFF9EF", "#C77F8C", cx, cy)
    return (body + '  <g stroke-width="3.5" stroke-linejoin="round">\n' + outer + inner + centre + front + '  </g>\n')


def aura(colors):
    size = 1100
    stops = "".join(f'<stop offset="{off}" stop-color="{c}" stop-opacity="{a}"/>' for off, c, a in colors)
    defs = f'<radialGradient id="aura" cx="0.5" cy="0.5" r="0.5">{stops}</radialGradient>'
    rings = "".join(
        f'  <circle cx="550" cy="550" r="{r}" fill="none" stroke="#FFF9EF" stroke-width="3" opacity="{op}"/>\n'
        for r, op in ((200, 0.22), (300, 0.16), (400, 0.11), (500, 0.07)))
    return svg(f'  <circle cx="550" cy="550" r="550" fill="url(#aura)"/>\n' + rings, size, size, defs)


def main():
    os.makedirs(OUT, exist_ok=True)
    for i in range(FRAMES):
        o = i / (FRAMES - 1)
        o = o * o * (3 - 2 * o)  # ease at both ends, so the plant lingers closed and open
        with open(os.path.join(OUT, f"fern_{i}.svg"), "w") as f:
            f.write(svg(f'  <g transform="translate({SHIFT} 0)">\n' + fern(o) + '  </g>\n', defs=POT_DEFS))
        with open(os.path.join(OUT, f"lotus_{i}.svg"), "w") as f:
            f.write(svg(f'  <g transform="translate({SHIFT} 0)">\n' + lotus(o) + '  </g>\n'))
    with open(os.path.join(OUT, "aura_fern.svg"), "w") as f:
        f.write(aura([(0, "#B3C79D", 0.45), (0.55, "#86A07A", 0.2), (1, "#6F5A88", 0)]))
    with open(os.path.join(OUT, "aura_lotus.svg"), "w") as f:
        f.write(aura([(0, "#E5AAAE", 0.45), (0.55, "#C77F8C", 0.2), (1, "#6F5A88", 0)]))


if __name__ == "__main__":
    main()
