#!/usr/bin/env python3
"""Builds app_icon.ico from app_icon.svg: images of 16, 32 and 48 pixels at 4, 8
and 32 bits per pixel and one of 256 pixels at 32 bits (PNG), as the window
class and Explorer pick them. Needs rsvg-convert (librsvg2-bin).

    host/windows/runner/resources/make_icon.py
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SVG = os.path.join(HERE, "app_icon.svg")
ICO = os.path.join(HERE, "app_icon.ico")


def render(size):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "icon.png")
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), SVG, "-o", out], check=True)
        with open(out, "rb") as f:
            data = f.read()
    return data, decode_png(data)


def decode_png(data):
    """RGBA rows of an 8-bit, non-interlaced RGBA PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour == 6 and interlace == 0, "expects 8-bit RGBA"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride, rows, prev = width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * 4:x * 4 + 4]) for x in range(width)])
        prev = line
    return rows


def median_cut(colours, count):
    boxes = [colours]
    while len(boxes) < count:
        boxes.sort(key=lambda box: max(max(c[k] for c in box) - min(c[k] for c in box) for k in range(3)) if len(box) > 1 else -1)
        box = boxes.pop()
        if len(box) < 2:
            boxes.append(box)
            break
        channel = max(range(3), key=lambda k: max(c[k] for c in box) - min(c[k] for c in box))
        box.sort(key=lambda c: c[channel])
        boxes += [box[:len(box) // 2], box[len(box) // 2:]]
    return [tuple(sum(c[k] for c in box) // len(box) for k in range(3)) for box in boxes]


def and_mask(rows):
    size = len(rows)
    stride = ((size + 31) // 32) * 4
    out = b""
    for row in reversed(rows):
        bits = bytearray(stride)
        for x, pixel in enumerate(row):
            if pixel[3] < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        out += bytes(bits)
    return out


def dib(rows, bits):
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, 0, 0, 0, 0, 0)
    if bits == 32:
        pixels = b"".join(bytes(v for p in row for v in (p[2], p[1], p[0], p[3])) for row in reversed(rows))
        return header + pixels + and_mask(rows)
    opaque = [p[:3] for row in rows for p in row if p[3] >= 128]
    palette = median_cut(opaque, 1 << bits)
    palette += [(0, 0, 0)] * ((1 << bits) - len(palette))
    cache = {}

    def index(p):
        if p[3] < 128:
            return 0
        key = p[:3]
        if key not in cache:
            cache[key] = min(range(len(palette)), key=lambda i: sum((palette[i][k] - key[k]) ** 2 for k in range(3)))
        return cache[key]

    stride = ((size * bits + 31) // 32) * 4
    pixels = b""
    for row in reversed(rows):
        line = bytearray(stride)
        for x, p in enumerate(row):
            i = index(p)
            if bits == 8:
                line[x] = i
            else:
                line[x // 2] |= i << (4 if x % 2 == 0 else 0)
        pixels += bytes(line)
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    return header[:32] + struct.pack("<II", 1 << bits, 0) + colours + pixels + and_mask(rows)


def main():
    images = []
    for size in (16, 32, 48):
        _, rows = render(size)
        for bits in (4, 8, 32):
            images.append((size, bits, dib(rows, bits)))
    png, _ = render(256)
    images.append((256, 32, png))
    offset = 6 + 16 * len(images)
    directory, blobs = struct.pack("<HHH", 0, 1, len(images)), b""
    for size, bits, blob in images:
        colours = 16 if bits == 4 else 0
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits, len(blob), offset)
        offset += len(blob)
        blobs += blob
    with open(ICO, "wb") as f:
        f.write(directory + blobs)
    print(ICO)


if __name__ == "__main__":
    sys.exit(main())
