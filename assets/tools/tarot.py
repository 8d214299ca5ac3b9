#!/usr/bin/env python3
"""Writes every tarot picture: per deck look the 78 faces, the back, the back's emblem and the
list preview; the cloth, the card paper and the outline glow; and each card's altar thing.

Run from assets/: python3 tools/tarot.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
from tarot_cards import CARDS  # noqa: E402

W, H = 320, 550
SUITS = ["Wands", "Cups", "Swords", "Pentacles"]
RANKS = ["Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
         "Page", "Knight", "Queen", "King"]

DECKS = {
    "nightgarden": dict(
        paper="#4E3D66", paper2="#3A2D52", edge="#2A2140", frame="#EDBE62", frame2="#F8DC97",
        plate="#F6E9D3", plate_edge="#CFA27F", glow="#6F5A88", numeral="#F8DC97",
        Wands=("#CFA27F", "#7A4E3E", "#B3C79D"), Cups=("#9CCAC3", "#427679", "#F8DC97"),
        Swords=("#DCD2E6", "#6F5A88", "#F8DC97"), Pentacles=("#F8DC97", "#C8744A", "#FFF9EF"),
        major=("#F8DC97", "#C8744A", "#FFF9EF", "#9CCAC3", "#E5AAAE"),
        back="#3A2D52", back2="#4E3D66", back_line="#F8DC97"),
    "sunrise": dict(
        paper="#FFF9EF", paper2="#FDE4C6", edge="#C8744A", frame="#C8744A", frame2="#EE9E6B",
        plate="#FDE4C6", plate_edge="#C8744A", glow="#F7C08F", numeral="#C8744A",
        Wands=("#A97457", "#7A4E3E", "#86A07A"), Cups=("#66A19E", "#427679", "#EDBE62"),
        Swords=("#A593BC", "#4E3D66", "#EDBE62"), Pentacles=("#EDBE62", "#C8744A", "#FFF9EF"),
        major=("#EE9E6B", "#94566A", "#A593BC", "#66A19E", "#C77F8C"),
        back="#EE9E6B", back2="#F7C08F", back_line="#FFF9EF"),
}


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body + "\n</svg>\n")


def star_points(cx, cy, r_out, r_in, n, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


# --- Suit emblems, centred on (x, y), about s tall.

def wand(x, y, s, c):
    fill, line, leaf = c
    w = s * 0.2
    return (f'<g stroke="{line}" stroke-width="2.5" stroke-linejoin="round">'
            f'<rect x="{x - w / 2:.1f}" y="{y - s / 2:.1f}" width="{w:.1f}" height="{s:.1f}" rx="{w / 2:.1f}" fill="{fill}"/>'
            f'<ellipse cx="{x + w * 1.3:.1f}" cy="{y - s * 0.22:.1f}" rx="{s * 0.14:.1f}" ry="{s * 0.07:.1f}" fill="{leaf}" transform="rotate(-30 {x + w * 1.3:.1f} {y - s * 0.22:.1f})"/>'
            f'<ellipse cx="{x - w * 1.3:.1f}" cy="{y + s * 0.05:.1f}" rx="{s * 0.12:.1f}" ry="{s * 0.06:.1f}" fill="{leaf}" transform="rotate(30 {x - w * 1.3:.1f} {y + s * 0.05:.1f})"/>'
            '</g>')


def cup(x, y, s, c):
    fill, line, shine = c
    top, bowl_w = y - s * 0.45, s * 0.36
    return (f'<g stroke="{line}" stroke-width="2.5" stroke-linejoin="round">'
            f'<path d="M{x - bowl_w:.1f} {top:.1f} H{x + bowl_w:.1f} Q{x + bowl_w:.1f} {y + s * 0.1:.1f} {x:.1f} {y + s * 0.1:.1f} '
            f'Q{x - bowl_w:.1f} {y + s * 0.1:.1f} {x - bowl_w:.1f} {top:.1f}Z" fill="{fill}"/>'
            f'<rect x="{x - s * 0.05:.1f}" y="{y + s * 0.1:.1f}" width="{s * 0.1:.1f}" height="{s * 0.24:.1f}" fill="{fill}"/>'
            f'<ellipse cx="{x:.1f}" cy="{y + s * 0.4:.1f}" rx="{s * 0.24:.1f}" ry="{s * 0.07:.1f}" fill="{fill}"/>'
            f'</g><path d="M{x - bowl_w * 0.6:.1f} {top + s * 0.1:.1f} Q{x - bowl_w * 0.55:.1f} {y - s * 0.05:.1f} {x - bowl_w * 0.1:.1f} {y - s * 0.02:.1f}" '
            f'fill="none" stroke="{shine}" stroke-width="2" stroke-linecap="round"/>')


def sword(x, y, s, c):
    fill, line, hilt = c
    b = s * 0.07
    return (f'<g stroke="{line}" stroke-width="2.5" stroke-linejoin="round">'
            f'<path d="M{x:.1f} {y - s / 2:.1f} L{x + b:.1f} {y - s / 2 + b * 2:.1f} V{y + s * 0.2:.1f} H{x - b:.1f} V{y - s / 2 + b * 2:.1f}Z" fill="{fill}"/>'
            f'<rect x="{x - s * 0.22:.1f}" y="{y + s * 0.2:.1f}" width="{s * 0.44:.1f}" height="{s * 0.07:.1f}" rx="{s * 0.03:.1f}" fill="{hilt}"/>'
            f'<rect x="{x - b * 0.7:.1f}" y="{y + s * 0.27:.1f}" width="{b * 1.4:.1f}" height="{s * 0.16:.1f}" fill="{hilt}"/>'
            f'<circle cx="{x:.1f}" cy="{y + s * 0.46:.1f}" r="{s * 0.05:.1f}" fill="{hilt}"/>'
            '</g>')


def pentacle(x, y, s, c):
    fill, line, starc = c
    r = s * 0.42
    return (f'<g stroke="{line}" stroke-width="2.5" stroke-linejoin="round">'
            f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{fill}"/>'
            f'<polygon points="{star_points(x, y, r * 0.78, r * 0.32, 5)}" fill="{starc}" stroke-width="2"/>'
            '</g>')


EMBLEM = {"Wands": wand, "Cups": cup, "Swords": sword, "Pentacles": pentacle}

# Pip centres in a 0..1 box (x, y), for two to ten.
PIPS = {
    2: [(0.5, 0.15), (0.5, 0.85)],
    3: [(0.5, 0.12), (0.5, 0.5), (0.5, 0.88)],
    4: [(0.25, 0.15), (0.75, 0.15), (0.25, 0.85), (0.75, 0.85)],
    5: [(0.25, 0.15), (0.75, 0.15), (0.5, 0.5), (0.25, 0.85), (0.75, 0.85)],
    6: [(0.25, 0.12), (0.75, 0.12), (0.25, 0.5), (0.75, 0.5), (0.25, 0.88), (0.75, 0.88)],
    7: [(0.25, 0.12), (0.75, 0.12), (0.5, 0.31), (0.25, 0.5), (0.75, 0.5), (0.25, 0.88), (0.75, 0.88)],
    8: [(0.25, 0.1), (0.75, 0.1), (0.5, 0.3), (0.25, 0.5), (0.75, 0.5), (0.5, 0.7), (0.25, 0.9), (0.75, 0.9)],
    9: [(0.25, 0.1), (0.75, 0.1), (0.25, 0.32), (0.75, 0.32), (0.5, 0.5), (0.25, 0.68), (0.75, 0.68), (0.25, 0.9),
        (0.75, 0.9)],
    10: [(0.25, 0.1), (0.75, 0.1), (0.5, 0.22), (0.25, 0.37), (0.75, 0.37), (0.25, 0.63), (0.75, 0.63),
         (0.5, 0.78), (0.25, 0.9), (0.75, 0.9)],
}


def roman(n):
    out = ""
    for v, s in ((10, "X"), (9, "IX"), (5, "V"), (4, "IV"), (1, "I")):
        while n >= v:
            out += s
            n -= v
    return out or "0"


def numeral(text, cx, y, h, color):
    """Roman numerals (and a zero ring) drawn with strokes: no fonts in the art."""
    glyph_w = {"I": 0.28, "V": 0.62, "X": 0.62, "0": 0.6}
    widths = [glyph_w[ch] * h for ch in text]
    gap = h * 0.18
    total = sum(widths) + gap * (len(text) - 1)
    x = cx - total / 2
    parts = []
    for ch, w in zip(text, widths):
        if ch == "I":
            parts.append(f"M{x + w / 2:.1f} {y:.1f} V{y + h:.1f}")
        elif ch == "V":
            parts.append(f"M{x:.1f} {y:.1f} L{x + w / 2:.1f} {y + h:.1f} L{x + w:.1f} {y:.1f}")
        elif ch == "X":
            parts.append(f"M{x:.1f} {y:.1f} L{x + w:.1f} {y + h:.1f} M{x + w:.1f} {y:.1f} L{x:.1f} {y + h:.1f}")
        else:
            parts.append(f"M{x + w / 2:.1f} {y:.1f} a{w / 2:.1f} {h / 2:.1f} 0 1 0 0.1 0")
        x += w + gap
    bar = f"M{cx - total / 2 - 4:.1f} {y - 3:.1f} H{cx + total / 2 + 4:.1f} M{cx - total / 2 - 4:.1f} {y + h + 3:.1f} H{cx + total / 2 + 4:.1f}"
    return (f'<path d="{" ".join(parts)}" fill="none" stroke="{color}" stroke-width="3.5" stroke-linecap="round" '
            f'stroke-linejoin="round"/><path d="{bar}" stroke="{color}" stroke-width="2" stroke-linecap="round"/>')


# --- Major arcana symbols, drawn in the box centred at (160, 255), about 240 tall.

def major_symbol(n, p):
    gold, deep, light, teal, rose = p["major"]
    line = p["edge"]
    cx, cy = 160, 255
    g = []
    a = g.append
    st = f'stroke="{line}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
    if n == 0:  # a small traveller's bundle, the sun and the cliff's edge
        a(f'<circle cx="215" cy="170" r="34" fill="{gold}" {st}/>')
        a(f'<path d="M70 390 Q140 330 200 360 L250 330 V400 H70Z" fill="{teal}" {st}/>')
        a(f'<path d="M110 330 L190 210" {st} fill="none"/><circle cx="195" cy="205" r="18" fill="{rose}" {st}/>')
        a(f'<g fill="{light}">' + "".join(f'<circle cx="{100 + 24 * i}" cy="{300 - 8 * i}" r="5"/>' for i in range(3)) + "</g>")
    elif n == 1:  # the lemniscate over a raised wand
        a(f'<path d="M160 165 C130 130 90 150 90 165 C90 180 130 200 160 165 C190 130 230 150 230 165 C230 180 190 200 160 165Z" fill="none" stroke="{gold}" stroke-width="7"/>')
        a(f'<rect x="150" y="205" width="20" height="170" rx="10" fill="{light}" {st}/>')
        a(f'<polygon points="{star_points(160, 205, 22, 9, 4)}" fill="{gold}" {st}/>')
    elif n == 2:  # a crescent between two pillars
        a(f'<rect x="70" y="150" width="36" height="230" fill="{deep}" {st}/><rect x="214" y="150" width="36" height="230" fill="{light}" {st}/>')
        a(f'<path d="M175 215 A48 48 0 1 0 175 295 A42 42 0 1 1 175 215Z" fill="{gold}" {st}/>')
    elif n == 3:  # the sign of growth among wheat
        a(f'<circle cx="160" cy="215" r="46" fill="none" stroke="{rose}" stroke-width="9"/>')
        a(f'<path d="M160 262 V345 M130 305 H190" stroke="{rose}" stroke-width="9" stroke-linecap="round"/>')
        for side in (-1, 1):
            a(f'<path d="M{160 + side * 85} 380 Q{160 + side * 95} 280 {160 + side * 80} 190" fill="none" stroke="{gold}" stroke-width="4"/>')
            for k in range(4):
                yy = 210 + k * 40
                a(f'<ellipse cx="{160 + side * (86 + 10)}" cy="{yy}" rx="13" ry="6" fill="{gold}" transform="rotate({side * 35} {160 + side * 96} {yy})"/>')
    elif n == 4:  # a crenellated throne
        a(f'<path d="M85 380 V210 H110 V180 H135 V210 H185 V180 H210 V210 H235 V380Z" fill="{deep}" {st}/>')
        a(f'<rect x="130" y="260" width="60" height="120" rx="6" fill="{gold}" {st}/>')
    elif n == 5:  # two crossed keys
        for ang in (-35, 35):
            a(f'<g transform="rotate({ang} 160 270)"><rect x="152" y="170" width="16" height="190" fill="{gold}" {st}/>'
              f'<circle cx="160" cy="165" r="26" fill="none" stroke="{gold}" stroke-width="10"/>'
              f'<rect x="168" y="320" width="28" height="12" fill="{gold}"/><rect x="168" y="342" width="20" height="12" fill="{gold}"/></g>')
    elif n == 6:  # two hearts
        for dx, col in ((-38, rose), (38, gold)):
            x = cx + dx
            a(f'<path d="M{x} 330 C{x - 80} 270 {x - 60} 190 {x} 225 C{x + 60} 190 {x + 80} 270 {x} 330Z" fill="{col}" {st} opacity="0.92"/>')
    elif n == 7:  # a chariot with its two wheels
        a(f'<path d="M90 220 H230 L215 320 H105Z" fill="{teal}" {st}/>')
        a(f'<polygon points="{star_points(160, 262, 26, 11, 6)}" fill="{gold}" {st}/>')
        for x in (105, 215):
            a(f'<circle cx="{x}" cy="340" r="34" fill="{light}" {st}/><circle cx="{x}" cy="340" r="8" fill="{deep}"/>')
    elif n == 8:  # a lion's face, and patience above it
        a(f'<path d="M160 132 C145 115 120 118 120 130 C120 142 145 150 160 132 C175 115 200 118 200 130 C200 142 175 150 160 132Z" fill="none" stroke="{gold}" stroke-width="5"/>')
        a("".join(f'<ellipse cx="{160 + 78 * math.cos(math.radians(k * 30)):.1f}" cy="{270 + 78 * math.sin(math.radians(k * 30)):.1f}" rx="30" ry="20" fill="{deep}" {st} transform="rotate({k * 30} {160 + 78 * math.cos(math.radians(k * 30)):.1f} {270 + 78 * math.sin(math.radians(k * 30)):.1f})"/>' for k in range(12)))
        a(f'<circle cx="160" cy="270" r="66" fill="{gold}" {st}/>')
        a(f'<circle cx="138" cy="258" r="6" fill="{line}"/><circle cx="182" cy="258" r="6" fill="{line}"/>')
        a(f'<path d="M148 290 Q160 302 172 290" fill="none" {st}/>')
    elif n == 9:  # a lantern with a star inside
        a(f'<path d="M160 140 V170" {st}/><path d="M120 190 H200 L190 170 H130Z" fill="{deep}" {st}/>')
        a(f'<rect x="118" y="190" width="84" height="130" rx="8" fill="{light}" {st}/>')
        a(f'<polygon points="{star_points(160, 255, 34, 14, 6)}" fill="{gold}" {st}/>')
        a(f'<path d="M115 320 H205 L195 345 H125Z" fill="{deep}" {st}/>')
    elif n == 10:  # the wheel
        a(f'<circle cx="160" cy="260" r="100" fill="{teal}" {st}/><circle cx="160" cy="260" r="78" fill="{light}" {st}/>')
        a("".join(f'<path d="M160 260 L{160 + 78 * math.cos(math.radians(k * 45)):.1f} {260 + 78 * math.sin(math.radians(k * 45)):.1f}" {st}/>' for k in range(8)))
        a(f'<circle cx="160" cy="260" r="18" fill="{gold}" {st}/>')
    elif n == 11:  # scales
        a(f'<path d="M160 150 V370 M120 370 H200 M80 190 H240" {st} fill="none"/><circle cx="160" cy="150" r="10" fill="{gold}" {st}/>')
        for x in (80, 240):
            a(f'<path d="M{x} 190 L{x - 36} 280 M{x} 190 L{x + 36} 280" {st}/>')
            a(f'<path d="M{x - 44} 280 H{x + 44} Q{x} 325 {x - 44} 280Z" fill="{gold}" {st}/>')
    elif n == 12:  # a figure hanging calmly upside down, a halo round the head
        a(f'<path d="M90 150 H230 M160 150 V200" {st}/>')
        a(f'<path d="M160 200 L130 250 M160 200 L185 235 L160 265" fill="none" stroke="{teal}" stroke-width="12" stroke-linecap="round"/>')
        a(f'<rect x="135" y="255" width="50" height="70" rx="16" fill="{teal}" {st}/>')
        a(f'<circle cx="160" cy="355" r="40" fill="none" stroke="{gold}" stroke-width="6"/><circle cx="160" cy="352" r="24" fill="{light}" {st}/>')
    elif n == 13:  # a white rose before a rising sun
        a(f'<path d="M80 340 A80 80 0 0 1 240 340Z" fill="{gold}" {st}/><path d="M60 340 H260" {st}/>')
        a("".join(f'<circle cx="{160 + 30 * math.cos(math.radians(k * 72 - 90)):.1f}" cy="{230 + 30 * math.sin(math.radians(k * 72 - 90)):.1f}" r="26" fill="{light}" {st}/>' for k in range(5)))
        a(f'<circle cx="160" cy="230" r="16" fill="{rose}" {st}/>')
    elif n == 14:  # water poured between two cups
        a(cup(105, 210, 90, (p["Cups"][0], p["Cups"][1], light)))
        a(cup(215, 320, 90, (p["Cups"][0], p["Cups"][1], light)))
        a(f'<path d="M130 175 Q210 180 205 282" fill="none" stroke="{light}" stroke-width="6" stroke-linecap="round"/>')
    elif n == 15:  # horns above an open chain
        a(f'<path d="M95 220 Q90 150 130 140 Q115 180 135 215Z M225 220 Q230 150 190 140 Q205 180 185 215Z" fill="{deep}" {st}/>')
        for k in range(3):
            a(f'<ellipse cx="{110 + 50 * k}" cy="{300 + (k % 2) * 10}" rx="32" ry="20" fill="none" stroke="{light}" stroke-width="9" transform="rotate({-20 + 20 * k} {110 + 50 * k} {300 + (k % 2) * 10})"/>')
    elif n == 16:  # the tower and the lightning
        a(f'<path d="M115 380 V190 L105 170 H215 L205 190 V380Z" fill="{light}" {st}/>')
        a(f'<rect x="145" y="230" width="30" height="40" rx="15" fill="{deep}" {st}/>')
        a(f'<path d="M230 120 L180 200 H210 L165 280" fill="none" stroke="{gold}" stroke-width="9" stroke-linejoin="round"/>')
    elif n == 17:  # a great star and small ones
        a(f'<polygon points="{star_points(160, 240, 80, 30, 8)}" fill="{gold}" {st}/>')
        for (x, y) in ((80, 330), (240, 330), (95, 160), (228, 150), (160, 370)):
            a(f'<polygon points="{star_points(x, y, 16, 6, 4)}" fill="{light}"/>')
    elif n == 18:  # the moon over water
        a(f'<circle cx="160" cy="220" r="78" fill="{gold}" {st}/><path d="M185 150 A78 78 0 0 1 185 290 A65 65 0 0 0 185 150Z" fill="{deep}" opacity="0.55"/>')
        a(f'<circle cx="138" cy="210" r="6" fill="{line}"/><path d="M125 245 Q140 255 155 245" fill="none" {st}/>')
        a(f'<path d="M70 345 Q100 325 130 345 T190 345 T250 345 M80 375 Q110 355 140 375 T200 375 T250 370" fill="none" stroke="{teal}" stroke-width="6" stroke-linecap="round"/>')
    elif n == 19:  # the sun
        a("".join(f'<path d="M160 255 L{160 + 110 * math.cos(math.radians(k * 22.5)):.1f} {255 + 110 * math.sin(math.radians(k * 22.5)):.1f}" stroke="{gold}" stroke-width="{10 if k % 2 == 0 else 5}" stroke-linecap="round"/>' for k in range(16)))
        a(f'<circle cx="160" cy="255" r="66" fill="{gold}" {st}/>')
        a(f'<circle cx="138" cy="245" r="6" fill="{line}"/><circle cx="182" cy="245" r="6" fill="{line}"/><path d="M140 275 Q160 292 180 275" fill="none" {st}/>')
    elif n == 20:  # a trumpet with its banner
        a(f'<path d="M92 330 L196 226" stroke="{line}" stroke-width="18" stroke-linecap="round"/>')
        a(f'<path d="M92 330 L196 226" stroke="{gold}" stroke-width="11" stroke-linecap="round"/>')
        a(f'<path d="M186 236 L206 216 L262 196 Q250 180 226 160 Z" fill="{gold}" {st}/>')
        a(f'<ellipse cx="244" cy="178" rx="32" ry="12" fill="{light}" {st} transform="rotate(-45 244 178)"/>')
        a(f'<path d="M126 296 L150 320 L120 350 L96 326Z" fill="{light}" {st}/>')
        a(f'<path d="M123 309 V337 M109 323 H137" stroke="{rose}" stroke-width="5" transform="rotate(45 123 323)"/>')
    elif n == 21:  # a wreath round a star
        for k in range(18):
            ang = math.radians(k * 20)
            x, y = 160 + 95 * math.cos(ang), 260 + 115 * math.sin(ang)
            a(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="20" ry="9" fill="{teal}" {st} transform="rotate({k * 20 + 90} {x:.1f} {y:.1f})"/>')
        a(f'<polygon points="{star_points(160, 260, 44, 18, 5)}" fill="{gold}" {st}/>')
    return "".join(g)


def court_crown(kind, p, c):
    fill, line, _ = c
    st = f'stroke="{line}" stroke-width="3" stroke-linejoin="round"'
    if kind == "Page":  # a little feather: the messenger
        return f'<path d="M160 110 Q200 130 175 190 Q165 150 160 110Z" fill="{p["frame2"]}" {st}/>'
    if kind == "Knight":  # two wings: on the move
        return (f'<path d="M160 150 Q120 110 95 130 Q120 140 120 160Z M160 150 Q200 110 225 130 Q200 140 200 160Z" fill="{p["frame2"]}" {st}/>')
    points = 3 if kind == "Queen" else 5
    xs = [110 + i * 100 / (points - 1) for i in range(points)]
    d = "M110 170 " + " ".join(f"L{x:.1f} 115 L{x + 50 / (points - 1):.1f} 150" for x in xs[:-1]) + " L210 115 L210 170Z"
    dots = "".join(f'<circle cx="{x:.1f}" cy="113" r="6" fill="{p["frame2"]}" {st}/>' for x in xs)
    return f'<path d="{d}" fill="{p["frame"]}" {st}/>' + dots


def minor_art(rank_index, suit, p):
    c = p[suit]
    draw = EMBLEM[suit]
    rank = RANKS[rank_index]
    out = []
    if rank == "Ace":
        out.append(f'<circle cx="160" cy="260" r="105" fill="{p["glow"]}" opacity="0.55"/>')
        out.append("".join(f'<path d="M{160 + 115 * math.cos(math.radians(k * 30)):.1f} {260 + 115 * math.sin(math.radians(k * 30)):.1f} L{160 + 130 * math.cos(math.radians(k * 30)):.1f} {260 + 130 * math.sin(math.radians(k * 30)):.1f}" stroke="{p["frame2"]}" stroke-width="4" stroke-linecap="round"/>' for k in range(12)))
        out.append(draw(160, 260, 190, c))
    elif rank_index < 10:
        n = rank_index + 1
        size = 84 if n <= 4 else 70 if n <= 7 else 60
        for (u, v) in PIPS[n]:
            out.append(draw(70 + u * 180, 120 + v * 280, size, c))
    else:
        out.append(f'<circle cx="160" cy="285" r="92" fill="{p["glow"]}" opacity="0.55"/>')
        out.append(court_crown(rank, p, c))
        out.append(draw(160, 290, 170, c))
    return "".join(out)


def face(p, art, label_mark):
    return svg(W, H, "".join([
        f'<rect x="3" y="3" width="{W - 6}" height="{H - 6}" rx="22" fill="{p["paper"]}" stroke="{p["edge"]}" stroke-width="4"/>',
        f'<rect x="16" y="16" width="{W - 32}" height="{H - 32}" rx="14" fill="{p["paper2"]}" opacity="0.5" stroke="{p["frame"]}" stroke-width="3"/>',
        "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{p["frame"]}"/>' for x in (30, W - 30) for y in (30, H - 30)),
        label_mark,
        art,
        f'<rect x="34" y="472" width="{W - 68}" height="56" rx="14" fill="{p["plate"]}" stroke="{p["plate_edge"]}" stroke-width="3"/>',
    ]))


def back(p):
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{p["back_line"]}" opacity="0.7"/>'
                    for x, y, r in ((60, 80, 3), (255, 110, 2.5), (80, 460, 2.5), (250, 470, 3), (45, 270, 2),
                                    (275, 300, 2), (160, 60, 2), (160, 490, 2)))
    return svg(W, H, "".join([
        f'<rect x="3" y="3" width="{W - 6}" height="{H - 6}" rx="22" fill="{p["back"]}" stroke="{p["edge"]}" stroke-width="4"/>',
        f'<rect x="18" y="18" width="{W - 36}" height="{H - 36}" rx="14" fill="{p["back2"]}" stroke="{p["back_line"]}" stroke-width="3"/>',
        f'<rect x="30" y="30" width="{W - 60}" height="{H - 60}" rx="10" fill="none" stroke="{p["back_line"]}" stroke-width="1.5" stroke-dasharray="4 6"/>',
        stars,
    ]))


def back_image(deck, p):
    line = p["back_line"]
    if deck == "nightgarden":  # a crescent among stars
        body = (f'<path d="M128 30 A78 78 0 1 0 128 180 A62 62 0 1 1 128 30Z" fill="#FFFFFF" stroke="#E6E6E6" stroke-width="3"/>'
                f'<polygon points="{star_points(150, 80, 16, 6, 4)}" fill="#FFFFFF"/><polygon points="{star_points(170, 140, 10, 4, 4)}" fill="#FFFFFF"/>')
    else:  # a rising sun
        rays = "".join(f'<path d="M105 130 L{105 + 90 * math.cos(math.radians(180 + k * 20)):.1f} {130 + 90 * math.sin(math.radians(180 + k * 20)):.1f}" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>' for k in range(10))
        body = rays + '<path d="M45 130 A60 60 0 0 1 165 130Z" fill="#FFFFFF" stroke="#E6E6E6" stroke-width="3"/><path d="M25 150 H185 M50 170 H160" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>'
    del line
    # Drawn white: the deck's colour tints it.
    return svg(210, 210, body)


def all_cards():
    for n, row in enumerate(CARDS):
        yield row[0], ("major", n)
    for suit in SUITS:
        for i, rank in enumerate(RANKS):
            yield f"{rank} of {suit}", ("minor", suit, i)


def card_id(title):
    return "Tarot_" + "".join(w[0].upper() + w[1:] for w in title.split(" "))


def card_face(kind, p):
    if kind[0] == "major":
        n = kind[1]
        return face(p, major_symbol(n, p), numeral(roman(n), 160, 38, 40, p["numeral"]))
    _, suit, i = kind
    mark = numeral(roman(i + 1), 160, 38, 40, p["numeral"]) if i < 10 else ""
    return face(p, minor_art(i, suit, p), mark)


def inner(svg_text):
    return svg_text.split("\n", 1)[1].rsplit("</svg>", 1)[0]


def main():
    for deck, p in DECKS.items():
        folder = f"tarot/{deck}"
        os.makedirs(folder, exist_ok=True)
        for title, kind in all_cards():
            with open(f"{folder}/{card_id(title)}.svg", "w") as f:
                f.write(card_face(kind, p))
        with open(f"{folder}/back.svg", "w") as f:
            f.write(back(p))
        with open(f"{folder}/back_image.svg", "w") as f:
            f.write(back_image(deck, p))
        # The list preview: the back with the Star face leaning on it.
        star = inner(card_face(("major", 17), p))
        tint = p["back_line"]
        emblem = inner(back_image(deck, p)).replace("#FFFFFF", tint).replace("#E6E6E6", tint)
        with open(f"{folder}/preview.svg", "w") as f:
            f.write(svg(200, 200, f'<g transform="translate(30 22) scale(0.26) rotate(-10 160 275)">{inner(back(p))}'
                        f'<g transform="translate(55 170)">{emblem}</g></g>'
                        f'<g transform="translate(88 30) scale(0.26) rotate(8 160 275)">{star}</g>'))
    p = DECKS["nightgarden"]
    os.makedirs("things", exist_ok=True)
    for title, kind in all_cards():
        body = inner(card_face(kind, p))
        with open(f"things/{card_id(title)}.svg", "w") as f:
            f.write(svg(96, 96, f'<g transform="translate(22 2) scale(0.1673)">{body}</g>'))
    with open("tarot/front.svg", "w") as f:
        f.write(svg(W, H, f'<rect x="3" y="3" width="{W - 6}" height="{H - 6}" rx="22" fill="#FFF9EF" stroke="#E6D1B1" stroke-width="4"/>'))
    with open("tarot/outline.svg", "w") as f:
        # A soft white ring round the card's edge, tinted warm by the game.
        f.write(svg(350, 580, '<rect x="8" y="8" width="334" height="564" rx="30" fill="none" stroke="#FFFFFF" stroke-width="10" opacity="0.55"/>'
                    '<rect x="13" y="13" width="324" height="554" rx="26" fill="none" stroke="#FFFFFF" stroke-width="4"/>'))
    sparkles = "".join(f'<circle cx="{(i * 137) % 750}" cy="{(i * 311) % 1334}" r="{1.5 + (i % 3)}" fill="#F8DC97" opacity="{0.25 + (i % 4) * 0.1:.2f}"/>'
                       for i in range(1, 70))
    with open("tarot/cloth.svg", "w") as f:
        f.write(svg(750, 1334, '<defs><radialGradient id="c" cx="0.5" cy="0.45" r="0.75">'
                    '<stop offset="0" stop-color="#6F5A88"/><stop offset="0.6" stop-color="#4E3D66"/><stop offset="1" stop-color="#2A2140"/>'
                    '</radialGradient></defs><rect width="750" height="1334" fill="url(#c)"/>'
                    '<ellipse cx="375" cy="620" rx="330" ry="470" fill="none" stroke="#F8DC97" stroke-width="3" opacity="0.35"/>'
                    '<ellipse cx="375" cy="620" rx="310" ry="450" fill="none" stroke="#F8DC97" stroke-width="1.5" opacity="0.25" stroke-dasharray="6 10"/>'
                    + sparkles))


if __name__ == "__main__":
    main()
