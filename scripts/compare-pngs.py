#!/usr/bin/env python3
"""Compares two PNG pictures channel by channel and prints the largest difference.

    scripts/compare-pngs.py A.png B.png [--tolerance N]

Exits 0 when both have the same size and no channel differs by more than N (default 0), 1
otherwise. Reads 8-bit grey, grey+alpha, RGB, RGBA and palette PNGs without interlacing, with
the standard library only, so it runs wherever python3 does."""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, palette, trns = 8, [], None, None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"tRNS":
            trns = body
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    if depth != 8 or interlace:
        raise ValueError(f"{path}: only 8-bit pictures without interlacing are read")
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    out = bytearray(height * stride)
    prev = bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if f == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 255
        elif f == 2:
            for i in range(stride):
                line[i] = (line[i] + prev[i]) & 255
        elif f == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif f == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = prev[i]
                c = prev[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out[y * stride:(y + 1) * stride] = line
        prev = line
    # Everything as RGBA, so pictures saved differently still compare.
    rgba = bytearray(width * height * 4)
    for i in range(width * height):
        px = out[i * channels:(i + 1) * channels]
        if colour == 0:
            rgba[i * 4:i * 4 + 4] = bytes((px[0], px[0], px[0], 255))
        elif colour == 4:
            rgba[i * 4:i * 4 + 4] = bytes((px[0], px[0], px[0], px[1]))
        elif colour == 2:
            rgba[i * 4:i * 4 + 4] = bytes((px[0], px[1], px[2], 255))
        elif colour == 3:
            r, g, b = palette[px[0]]
            a = trns[px[0]] if trns and px[0] < len(trns) else 255
            rgba[i * 4:i * 4 + 4] = bytes((r, g, b, a))
        else:
            rgba[i * 4:i * 4 + 4] = px
    return width, height, rgba


def main():
    args = sys.argv[1:]
    tolerance = 0
    if "--tolerance" in args:
        i = args.index("--tolerance")
        tolerance = int(args[i + 1])
        del args[i:i + 2]
    if len(args) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    (wa, ha, a), (wb, hb, b) = read_png(args[0]), read_png(args[1])
    if (wa, ha) != (wb, hb):
        print(f"{args[0]}: {wa}x{ha}, {args[1]}: {wb}x{hb}: sizes differ")
        return 1
    largest, count = 0, 0
    for x, y in zip(a, b):
        d = abs(x - y)
        if d:
            count += 1
            largest = max(largest, d)
    print(f"{args[1]}: largest channel difference {largest}, {count} of {len(a)} channels differ")
    return 0 if largest <= tolerance else 1


if __name__ == "__main__":
    sys.exit(main())
