#!/usr/bin/env python3
"""Writes the night sky's pictures into assets/moon/: the eight phase overlays, the dark disc,
the bloom, three clouds, a star and the sky. Run from the repository root after a change."""
import math
import random

OUT = "assets/moon/"
SIZE = 460
C = SIZE / 2
R = 200

PHASES = ["New", "WaxingCrescent", "FirstQuarter", "WaxingGibbous", "Full", "WaningGibbous",
          "LastQuarter", "WaningCrescent"]

# Craters in moon units (-1..1), the same on the lit face and the dark disc.
CRATERS = [(-0.35, -0.30, 0.16), (0.30, 0.25, 0.21), (0.38, -0.38, 0.10), (-0.25, 0.45, 0.09),
           (-0.55, 0.10, 0.07), (0.05, -0.02, 0.06), (0.58, -0.02, 0.08), (-0.05, 0.70, 0.06)]


def write(name, body, w=SIZE, h=SIZE):
    with open(OUT + name + ".svg", "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                % (w, h, w, h))
        f.write(body)
        f.write("</svg>\n")


def craters(fill, opacity):
    out = '  <g fill="%s" opacity="%s">\n' % (fill, opacity)
    for x, y, r in CRATERS:
        out += '    <circle cx="%.1f" cy="%.1f" r="%.1f"/>\n' % (C + x * R, C + y * R, r * R)
    return out + "  </g>\n"


def lit_path(p):
    """The lit part seen from the north at cycle fraction p (0 new, 0.5 full): waxing lights
    the right side."""
    waxing = p < 0.5
    k = math.cos(2 * math.pi * p)  # 1 new, 0 quarter, -1 full
    rx = abs(k) * R
    top, bottom = (C, C - R), (C, C + R)
    limb_sweep = 1 if waxing else 0
    # Crescent: the terminator bulges towards the lit limb; gibbous: away from it.
    crescent = k > 0
    term_sweep = (0 if crescent else 1) if waxing else (1 if crescent else 0)
    return ("M%.1f %.1f A%.1f %.1f 0 0 %d %.1f %.1f A%.1f %.1f 0 0 %d %.1f %.1f Z"
            % (top[0], top[1], R, R, limb_sweep, bottom[0], bottom[1], max(rx, 0.01), R, term_sweep,
               top[0], top[1]))


def phase(i, name):
    p = i / 8
    defs = ('  <defs>\n'
            '    <radialGradient id="lit" cx="0.4" cy="0.36" r="0.7">\n'
            '      <stop offset="0" stop-color="#FFF9EF"/>\n'
            '      <stop offset="0.65" stop-color="#F8DC97"/>\n'
            '      <stop offset="1" stop-color="#EDBE62"/>\n'
            '    </radialGradient>\n')
    if i == 0:
        # Only the faintest rim of earthshine: the moon is there, but dark.
        body = defs + '  </defs>\n'
        body += ('  <circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" stroke="#F8DC97" stroke-width="5" '
                 'opacity="0.35"/>\n' % (C, C, R - 3))
        body += ('  <path d="M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f" fill="none" stroke="#FFF9EF" '
                 'stroke-width="6" stroke-linecap="round" opacity="0.45"/>\n'
                 % (C + R * math.cos(-1.2) - 4, C + R * math.sin(-1.2), R - 4, R - 4, C + R - 4, C))
        write("Moon_" + name, body)
        return
    path = 'M%.1f %.1f m-%.1f 0 a%.1f %.1f 0 1 0 %.1f 0 a%.1f %.1f 0 1 0 -%.1f 0' % (
        C, C, R, R, R, 2 * R, R, R, 2 * R) if i == 4 else lit_path(p)
    body = defs + '    <clipPath id="face"><path d="%s"/></clipPath>\n  </defs>\n' % path
    body += '  <path d="%s" fill="url(#lit)"/>\n' % path
    body += '  <g clip-path="url(#face)">\n' + craters("#EDBE62", "0.5").replace("  <g", "    <g", 1)
    body += ('    <path d="M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f" fill="none" stroke="#FFFFFF" '
             'stroke-width="9" stroke-linecap="round" opacity="0.55"/>\n'
             % (C - R * 0.72, C - R * 0.2, R * 0.72, R * 0.72, C - R * 0.15, C - R * 0.7))
    body += '  </g>\n'
    body += '  <path d="%s" fill="none" stroke="#EDBE62" stroke-width="5" stroke-linejoin="round"/>\n' % path
    write("Moon_" + name, body)


def disc():
    body = ('  <defs>\n'
            '    <radialGradient id="dark" cx="0.42" cy="0.38" r="0.7">\n'
            '      <stop offset="0" stop-color="#6F5A88"/>\n'
            '      <stop offset="1" stop-color="#3A2D52"/>\n'
            '    </radialGradient>\n'
            '  </defs>\n')
    body += ('  <circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#dark)" stroke="#2A2140" stroke-width="5"/>\n'
             % (C, C, R))
    body += craters("#2A2140", "0.35")
    write("disc", body)


def bloom():
    body = ('  <defs>\n'
            '    <radialGradient id="b" cx="0.5" cy="0.5" r="0.5">\n'
            '      <stop offset="0.55" stop-color="#FFFFFF" stop-opacity="0.55"/>\n'
            '      <stop offset="0.75" stop-color="#FFFFFF" stop-opacity="0.18"/>\n'
            '      <stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>\n'
            '    </radialGradient>\n'
            '  </defs>\n'
            '  <circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#b)"/>\n' % (C, C, C))
    write("bloom", body)


def cloud(name, w, h, puffs):
    body = '  <g fill="#FFF9EF" stroke="#DCD2E6" stroke-width="5">\n'
    for x, y, r in puffs:
        body += '    <circle cx="%.1f" cy="%.1f" r="%.1f"/>\n' % (x * w, y * h, r * h)
    body += '  </g>\n  <g fill="#FFF9EF">\n'
    for x, y, r in puffs:
        body += '    <circle cx="%.1f" cy="%.1f" r="%.1f"/>\n' % (x * w, y * h, r * h - 3)
    body += '    <rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f"/>\n' % (
        0.16 * w, 0.55 * h, 0.68 * w, 0.3 * h, 0.15 * h)
    body += '  </g>\n'
    # A lavender shade along the underside.
    body += ('  <path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f" fill="none" stroke="#DCD2E6" stroke-width="8" '
             'stroke-linecap="round" opacity="0.9"/>\n'
             % (0.22 * w, 0.8 * h, 0.5 * w, 0.9 * h, 0.78 * w, 0.8 * h))
    write(name, body, w, h)


def star():
    body = ('  <path d="M16 1 L19 13 L31 16 L19 19 L16 31 L13 19 L1 16 L13 13 Z" fill="#FFFFFF"/>\n'
            '  <circle cx="16" cy="16" r="4" fill="#FFFFFF"/>\n')
    write("star", body, 32, 32)


def sky():
    w, h = 750, 1334
    rnd = random.Random(7)
    body = ('  <defs>\n'
            '    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">\n'
            '      <stop offset="0" stop-color="#2A2140"/>\n'
            '      <stop offset="0.5" stop-color="#3A2D52"/>\n'
            '      <stop offset="0.82" stop-color="#4E3D66"/>\n'
            '      <stop offset="1" stop-color="#94566A"/>\n'
            '    </linearGradient>\n'
            '  </defs>\n'
            '  <rect width="%d" height="%d" fill="url(#sky)"/>\n' % (w, h))
    body += '  <g fill="#FFF9EF">\n'
    for _ in range(90):
        body += '    <circle cx="%.0f" cy="%.0f" r="%.1f" opacity="%.2f"/>\n' % (
            rnd.uniform(0, w), rnd.uniform(0, h * 0.85), rnd.uniform(1.0, 2.8), rnd.uniform(0.35, 0.9))
    body += '  </g>\n  <g fill="#F8DC97">\n'
    for _ in range(9):
        x, y, s = rnd.uniform(30, w - 30), rnd.uniform(40, h * 0.75), rnd.uniform(5, 9)
        body += ('    <path d="M%.1f %.1f l%.1f %.1f %.1f %.1f -%.1f %.1f -%.1f %.1f -%.1f -%.1f -%.1f -%.1f %.1f -%.1f z"/>\n'
                 % (x, y - s, s * 0.3, s * 0.7, s * 0.7, s * 0.3, s * 0.7, s * 0.3, s * 0.3, s * 0.7,
                    s * 0.3, s * 0.7, s * 0.7, s * 0.3, s * 0.7, s * 0.3))
    body += '  </g>\n'
    body += ('  <g fill="#A593BC" opacity="0.25">\n'
             '    <ellipse cx="560" cy="1010" rx="190" ry="26"/><ellipse cx="470" cy="995" rx="100" ry="20"/>\n'
             '    <ellipse cx="150" cy="1060" rx="170" ry="22"/>\n'
             '  </g>\n')
    body += '  <path d="M0 1190 Q120 1150 250 1172 T500 1160 T750 1168 V1334 H0 Z" fill="#3A2D52"/>\n'
    body += '  <path d="M0 1240 Q160 1210 340 1236 T750 1226 V1334 H0 Z" fill="#2A2140"/>\n'
    write("night_sky", body, w, h)


for i, n in enumerate(PHASES):
    phase(i, n)
disc()
bloom()
cloud("cloud_1", 300, 150, [(0.3, 0.55, 0.28), (0.52, 0.4, 0.36), (0.74, 0.56, 0.26), (0.5, 0.65, 0.25)])
cloud("cloud_2", 280, 130, [(0.28, 0.6, 0.26), (0.46, 0.45, 0.33), (0.66, 0.42, 0.3), (0.8, 0.62, 0.2)])
cloud("cloud_3", 320, 160, [(0.22, 0.62, 0.22), (0.4, 0.45, 0.3), (0.6, 0.38, 0.34), (0.8, 0.6, 0.22)])
star()
sky()
