#!/usr/bin/env python3
"""Writes the companion's poses: companion/<level>_<n>_body.svg (grey, tinted with the
skin colour) and companion/<level>_<n>_face.svg (eyes, sprout, tears, sparkles: never
tinted). All poses share one 320 x 320 canvas whose bottom edge sits under the bed's
blanket, so they swap in place. Edit the pose table below and run this again."""
import os

OUT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "companion")
HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="320" height="320" viewBox="0 0 320 320">\n'
LINE = "#A6A6A6"

SKIN = ('  <defs>\n    <radialGradient id="skin" cx="0.42" cy="0.32" r="0.75">\n'
        '      <stop offset="0" stop-color="#FFFFFF"/>\n      <stop offset="0.55" stop-color="#EDEDED"/>\n'
        '      <stop offset="1" stop-color="#C4C4C4"/>\n    </radialGradient>\n  </defs>\n')
# Sitting: the lower edge runs off the canvas, under the blanket.
BODY_SIT = "M62 330 C50 236 62 146 112 124 C140 112 180 112 208 124 C258 146 270 236 258 330 Z"
# Whole, for the hops: a round bottom with two little feet.
BODY_HOP = "M160 292 C92 292 58 262 62 206 C66 150 102 116 160 116 C218 116 254 150 258 206 C262 262 228 292 160 292 Z"
FEET = ('  <ellipse cx="124" cy="290" rx="22" ry="11" fill="#E4E4E4" stroke="%s" stroke-width="3.5"/>\n'
        '  <ellipse cx="196" cy="290" rx="22" ry="11" fill="#E4E4E4" stroke="%s" stroke-width="3.5"/>\n' % (LINE, LINE))
SHINE = '  <ellipse cx="134" cy="146" rx="32" ry="13" transform="rotate(-18 134 146)" fill="#FFFFFF" opacity="0.6"/>\n'

ARMS = {
    "rest": [(70, 262, 18), (250, 262, -18)],
    "hang": [(72, 276, 8), (248, 276, -8)],
    "wave": [(70, 262, 18), ("lift", 240, 232, 272, 172)],
    "up": [("lift", 88, 230, 58, 168), ("lift", 232, 230, 262, 168)],
    "out": [(46, 226, 70), (274, 226, -70)],
    "none": [],
}


def arm(x, y, r, *rest):
    if x == "lift":  # a raised arm: a soft capsule from the shoulder, in front of the body
        x1, y1, x2, y2 = y, r, rest[0], rest[1]
        d = "M%g %g L%g %g" % (x1, y1, x2, y2)
        return ('  <path d="%s" stroke="%s" stroke-width="37" stroke-linecap="round"/>\n'
                '  <path d="%s" stroke="#E4E4E4" stroke-width="30" stroke-linecap="round"/>\n' % (d, LINE, d))
    return ('  <ellipse cx="%g" cy="%g" rx="18" ry="28" transform="rotate(%g %g %g)" fill="#E4E4E4" '
            'stroke="%s" stroke-width="3.5"/>\n' % (x, y, r, x, y, LINE))


def transform(p):
    dx, dy, rot, sx, sy = p.get("move", (0, 0, 0, 1, 1))
    return "translate(%g %g) rotate(%g) scale(%g %g) translate(-160 -300)" % (160 + dx, 300 + dy, rot, sx, sy)


def body_svg(p):
    out = [HEAD, SKIN, '  <g transform="%s">\n' % transform(p)]
    shape = BODY_HOP if p.get("hop") else BODY_SIT
    out.append('  <path d="%s" fill="url(#skin)" stroke="%s" stroke-width="3.5"/>\n' % (shape, LINE))
    if p.get("hop"):
        out.append(FEET)
    for a in ARMS[p.get("arms", "rest")]:
        out.append(arm(*a))
    out.append(SHINE)
    out.append("  </g>\n</svg>\n")
    return "".join(out)


SPROUT = {
    "up": ('  <path d="M160 120 Q158 100 162 84" fill="none" stroke="#5A7658" stroke-width="4" stroke-linecap="round"/>\n'
           '  <path d="M162 88 Q138 62 112 76 Q132 98 162 88 Z" fill="#86A07A" stroke="#5A7658" stroke-width="3" stroke-linejoin="round"/>\n'
           '  <path d="M162 84 Q180 54 210 62 Q196 92 162 84 Z" fill="#B3C79D" stroke="#5A7658" stroke-width="3" stroke-linejoin="round"/>\n'),
    "perky": ('  <path d="M160 120 Q156 96 162 76" fill="none" stroke="#5A7658" stroke-width="4" stroke-linecap="round"/>\n'
              '  <path d="M161 82 Q130 46 100 64 Q124 94 161 82 Z" fill="#86A07A" stroke="#5A7658" stroke-width="3" stroke-linejoin="round"/>\n'
              '  <path d="M163 78 Q188 36 222 48 Q204 86 163 78 Z" fill="#B3C79D" stroke="#5A7658" stroke-width="3" stroke-linejoin="round"/>\n'
              '  <circle cx="162" cy="74" r="6" fill="#E5AAAE" stroke="#C77F8C" stroke-width="2"/>\n'),
    "droop": ('  <path d="M160 120 Q162 104 176 98" fill="none" stroke="#5A7658" stroke-width="4" stroke-linecap="round"/>\n'
              '  <path d="M176 98 Q200 96 212 120 Q186 122 176 98 Z" fill="#B3C79D" stroke="#5A7658" stroke-width="3" stroke-linejoin="round"/>\n'
              '  <path d="M172 100 Q150 104 142 128 Q166 124 172 100 Z" fill="#86A07A" stroke="#5A7658" stroke-width="3" stroke-linejoin="round"/>\n'),
}


def eyes(kind, look=(0, 0)):
    lx, ly = look
    s = []
    for cx in (124, 196):
        if kind == "half":
            # Heavy lids slope down to the outer corners.
            outer, inner = (cx - 24, cx + 24) if cx < 160 else (cx + 24, cx - 24)
            s.append('  <clipPath id="lid%d"><path d="M%d 188 L%d 178 V230 H%d Z"/></clipPath>\n' % (cx, outer, inner, outer))
            s.append('  <g clip-path="url(#lid%d)">\n' % cx)
            s.append('  <ellipse cx="%d" cy="188" rx="19" ry="23" fill="#2A2140" stroke="#FFF9EF" stroke-width="3"/>\n' % cx)
            s.append('  <ellipse cx="%g" cy="%g" rx="12" ry="10" fill="#4E3D66"/>\n' % (cx + lx, 196 + ly))
            s.append('  <circle cx="%g" cy="%g" r="4" fill="#FFFFFF"/>\n' % (cx + 6 + lx, 192 + ly))
            s.append('  </g>\n')
            s.append('  <path d="M%d 189 L%d 179" stroke="#FFF9EF" stroke-width="4" stroke-linecap="round"/>\n'
                     % (outer + (4 if cx < 160 else -4), inner + (-4 if cx < 160 else 4)))
            continue
        if kind in ("open", "shine", "wet"):
            s.append('  <ellipse cx="%d" cy="188" rx="19" ry="23" fill="#2A2140" stroke="#FFF9EF" stroke-width="3"/>\n' % cx)
            s.append('  <ellipse cx="%g" cy="%g" rx="12" ry="10" fill="#4E3D66"/>\n' % (cx + lx, 196 + ly))
            if kind == "shine":
                s.append('  <path d="M%g %g l3 7 7 3 -7 3 -3 7 -3 -7 -7 -3 7 -3z" fill="#FFFFFF"/>\n' % (cx + 6 + lx, 168 + ly))
            else:
                s.append('  <circle cx="%g" cy="%g" r="7" fill="#FFFFFF"/>\n' % (cx + 7 + lx, 178 + ly))
            s.append('  <circle cx="%g" cy="%g" r="3" fill="#FFFFFF" opacity="0.8"/>\n' % (cx - 7 + lx, 199 + ly))
            if kind == "wet":
                s.append('  <path d="M%d 206 Q%d 212 %d 206" fill="none" stroke="#9CCAC3" stroke-width="4" stroke-linecap="round"/>\n'
                         % (cx - 14, cx, cx + 14))
        elif kind == "happy":
            s.append('  <path d="M%d 194 Q%d 170 %d 194" fill="none" stroke="#2A2140" stroke-width="6" stroke-linecap="round"/>\n'
                     % (cx - 16, cx, cx + 16))
        elif kind == "sad":
            s.append('  <path d="M%d 186 Q%d 200 %d 186" fill="none" stroke="#2A2140" stroke-width="6" stroke-linecap="round"/>\n'
                     % (cx - 16, cx, cx + 16))
        elif kind == "flat":
            s.append('  <path d="M%d 190 Q%d 196 %d 190" fill="none" stroke="#2A2140" stroke-width="6" stroke-linecap="round"/>\n'
                     % (cx - 16, cx, cx + 16))
    return "".join(s)


MOUTH = {
    "smile": '  <path d="M148 220 Q160 230 172 220" fill="none" stroke="#C77F8C" stroke-width="4.5" stroke-linecap="round"/>\n',
    "frown": '  <path d="M148 228 Q160 218 172 228" fill="none" stroke="#C77F8C" stroke-width="4.5" stroke-linecap="round"/>\n',
    "wobble": '  <path d="M144 228 Q152 220 160 226 Q168 220 176 228" fill="none" stroke="#C77F8C" stroke-width="4.5" stroke-linecap="round"/>\n',
    "sigh": '  <ellipse cx="160" cy="226" rx="6" ry="7" fill="#94566A" stroke="#C77F8C" stroke-width="3"/>\n',
    "open": ('  <path d="M142 216 Q160 218 178 216 Q176 240 160 240 Q144 240 142 216 Z" fill="#94566A" stroke="#C77F8C" stroke-width="3" stroke-linejoin="round"/>\n'
             '  <path d="M150 232 Q160 226 170 232 Q166 240 160 240 Q154 240 150 232 Z" fill="#E5AAAE"/>\n'),
    "grin": ('  <path d="M136 214 Q160 218 184 214 Q182 248 160 248 Q138 248 136 214 Z" fill="#94566A" stroke="#C77F8C" stroke-width="3" stroke-linejoin="round"/>\n'
             '  <path d="M146 238 Q160 228 174 238 Q168 248 160 248 Q152 248 146 238 Z" fill="#E5AAAE"/>\n'),
}

CHEEKS = ('  <ellipse cx="94" cy="222" rx="15" ry="9" fill="#E5AAAE" opacity="0.75"/>\n'
          '  <ellipse cx="226" cy="222" rx="15" ry="9" fill="#E5AAAE" opacity="0.75"/>\n')
CHEEKS_BRIGHT = ('  <ellipse cx="94" cy="220" rx="17" ry="10" fill="#EE9E6B" opacity="0.7"/>\n'
                 '  <ellipse cx="226" cy="220" rx="17" ry="10" fill="#EE9E6B" opacity="0.7"/>\n')
# Short drops at the outer corners, for when only the eyes peek over the blanket.
TEARS_PEEK = ('  <path d="M100 184 Q92 198 95 206 Q100 212 105 206 Q108 198 100 184 Z" fill="#9CCAC3" stroke="#66A19E" stroke-width="2"/>\n'
              '  <path d="M220 184 Q228 198 225 206 Q220 212 215 206 Q212 198 220 184 Z" fill="#9CCAC3" stroke="#66A19E" stroke-width="2"/>\n')

def star(x, y, r, color="#F8DC97"):
    k = r * 0.28
    return ('  <path d="M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %gZ" fill="%s"/>\n'
            % (x, y - r, x + k, y - k, x + r, y, x + k, y + k, x, y + r, x - k, y + k, x - r, y, x - k, y - k, x, y - r, color))


def heart_path(x, y, s, color="#E5AAAE"):
    return ('  <path d="M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %gZ" '
            'fill="%s" stroke="#C77F8C" stroke-width="2" stroke-linejoin="round"/>\n'
            % (x, y + 9 * s,
               x - 6 * s, y + 4 * s, x - 12 * s, y, x - 12 * s, y - 5 * s,
               x - 12 * s, y - 11 * s, x - 3 * s, y - 12 * s, x, y - 6 * s,
               x + 3 * s, y - 12 * s, x + 12 * s, y - 11 * s, x + 12 * s, y - 5 * s,
               x + 12 * s, y, x + 6 * s, y + 4 * s, x, y + 9 * s, color))


POSES = {
    "verybad_1": dict(move=(0, 80, 0, 1.02, 1), arms="none", sprout="droop", eyes="wet", look=(0, 4), mouth=None,
                      extra=lambda: TEARS_PEEK),
    "verybad_2": dict(move=(-14, 72, -14, 1.04, 1), arms="none", sprout="droop", eyes="sad", mouth=None,
                      extra=lambda: TEARS_PEEK,
                      outer=lambda: ('  <g fill="#A593BC" stroke="#6F5A88" stroke-width="2.5">\n'
                                     '    <path d="M176 166 Q174 146 194 146 Q200 130 218 136 Q236 130 240 148 Q258 150 254 166 Z"/>\n'
                                     '  </g>\n'
                                     '  <g fill="#9CCAC3"><path d="M196 176 q-4 8 0 11 q4 -3 0 -11z"/><path d="M216 180 q-4 8 0 11 q4 -3 0 -11z"/>'
                                     '<path d="M236 176 q-4 8 0 11 q4 -3 0 -11z"/></g>\n')),
    "bad_1": dict(move=(0, 24, -3, 1.06, 0.9), arms="hang", sprout="droop", eyes="half", look=(0, 6), mouth="frown"),
    "bad_2": dict(move=(6, 20, 6, 1.05, 0.92), arms="hang", sprout="droop", eyes="flat", mouth="sigh",
                  outer=lambda: ('  <g fill="#FFF9EF" stroke="#DCD2E6" stroke-width="2" opacity="0.85">\n'
                                 '    <circle cx="116" cy="250" r="9"/><circle cx="100" cy="240" r="6"/><circle cx="90" cy="228" r="4"/>\n'
                                 '  </g>\n')),
    "neutral_1": dict(arms="rest", sprout="up", eyes="open", mouth="smile"),
    "neutral_2": dict(move=(0, 0, -7, 1, 1), arms="rest", sprout="up", eyes="open", look=(-5, -1), mouth="smile"),
    "good_1": dict(move=(0, -6, 0, 1, 1.02), arms="wave", sprout="perky", eyes="open", look=(0, -2), mouth="open",
                   cheeks="bright",
                   outer=lambda: ('  <g fill="none" stroke="#F7C08F" stroke-width="4" stroke-linecap="round">\n'
                                  '    <path d="M290 136 Q302 150 296 166"/><path d="M280 126 Q296 134 300 120"/>\n'
                                  '  </g>\n')),
    "good_2": dict(move=(0, -4, 6, 1, 1.02), arms="out", sprout="perky", eyes="happy", mouth="open", cheeks="bright",
                   outer=lambda: star(270, 110, 12) + star(46, 150, 8, "#FFF9EF")),
    "verygood_1": dict(move=(0, -34, 0, 0.95, 1.06), hop=True, arms="up", sprout="perky", eyes="happy", mouth="grin",
                       cheeks="bright",
                       outer=lambda: (star(40, 90, 16) + star(284, 70, 14) + star(292, 200, 9, "#FFF9EF")
                                      + star(26, 210, 9, "#FFF9EF") + star(160, 30, 10)
                                      + '  <g fill="none" stroke="#FFF9EF" stroke-width="4" stroke-linecap="round" opacity="0.9">\n'
                                        '    <path d="M92 300 Q104 292 116 300"/><path d="M204 300 Q216 292 228 300"/>\n'
                                        '  </g>\n')),
    "verygood_2": dict(move=(0, -8, 0, 1.1, 0.9), hop=True, arms="out", sprout="perky", eyes="shine", mouth="grin",
                       cheeks="bright",
                       outer=lambda: (heart_path(44, 120, 1.3) + heart_path(280, 96, 1.0) + heart_path(262, 40, 0.8)
                                      + star(56, 50, 12) + star(300, 170, 10, "#FFF9EF") + star(150, 36, 8))),
    "verygood_3": dict(move=(4, -22, -10, 1, 1.02), hop=True, arms="wave", sprout="perky", eyes="happy", mouth="open",
                       cheeks="bright",
                       outer=lambda: (star(40, 70, 14) + star(70, 150, 8, "#FFF9EF") + star(296, 60, 12)
                                      + heart_path(38, 220, 1.0) + star(230, 28, 9, "#FFF9EF"))),
}


def face_svg(p):
    out = [HEAD, '  <g transform="%s">\n' % transform(p)]
    out.append(SPROUT[p.get("sprout", "up")])
    out.append(eyes(p.get("eyes", "open"), p.get("look", (0, 0))))
    out.append(CHEEKS_BRIGHT if p.get("cheeks") == "bright" else CHEEKS)
    if p.get("mouth"):
        out.append(MOUTH[p["mouth"]])
    if p.get("extra"):
        out.append(p["extra"]())
    out.append("  </g>\n")
    if p.get("outer"):
        out.append(p["outer"]())
    out.append("</svg>\n")
    return "".join(out).replace(' class="lid"', "")


def main():
    for name, p in POSES.items():
        open(os.path.join(OUT, name + "_body.svg"), "w").write(body_svg(p))
        open(os.path.join(OUT, name + "_face.svg"), "w").write(face_svg(p))


if __name__ == "__main__":
    main()
