"""The pictures the end-to-end scripts look at, read without an image library: x11_probe's
shots (a binary PPM, or a PNG of unfiltered 8-bit RGB rows) and 24-bit BMP files.

The scripts' python snippets import it (xserver.sh puts this folder on PYTHONPATH):

    from pixels import Picture
    pic = Picture(path)   # pic.width, pic.height, pic.rgb: 3 bytes a pixel, rows from the top
"""
import struct
import zlib


class Picture:
    def __init__(self, path):
        data = open(path, 'rb').read()
        if data.startswith(b'\x89PNG\r\n\x1a\n'):
            self.width, self.height, self.rgb = _png(data)
        elif data.startswith(b'BM'):
            self.width, self.height, self.rgb = _bmp(data)
        else:
            self.width, self.height, self.rgb = _ppm(data)

    def row(self, y):
        return self.rgb[3 * self.width * y:3 * self.width * (y + 1)]

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return self.rgb[i:i + 3]

    def count(self, x0, y0, width, height, test):
        """How many pixels of the box pass test(r, g, b)."""
        n = 0
        for y in range(y0, y0 + height):
            for x in range(x0, x0 + width):
                r, g, b = self.pixel(x, y)
                if test(r, g, b):
                    n += 1
        return n

    def white_run(self, shortest, longest):
        """The left end (x, y) of the first run of pure white pixels in a row, from the top,
        that is shortest to longest pixels long; None when there is none."""
        for y in range(self.height):
            row = self.row(y)
            run = 0
            for x in range(self.width + 1):
                if x < self.width and row[3 * x:3 * x + 3] == b'\xff\xff\xff':
                    run += 1
                    continue
                if shortest <= run <= longest:
                    return x - run, y
                run = 0
        return None


def _ppm(data):
    # "P6", width, height and the largest value, between blanks and comments; then one blank.
    parts, pos = [], 0
    while len(parts) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b'#':
            while data[pos:pos + 1] != b'\n':
                pos += 1
            continue
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        parts.append(data[start:pos])
    if parts[0] != b'P6':
        raise ValueError('not a binary PPM')
    return int(parts[1]), int(parts[2]), data[pos + 1:]


def _png(data):
    pos, idat, w, h = 8, b'', 0, 0
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        if kind == b'IHDR':
            w, h, depth, colour = struct.unpack('>IIBB', data[pos + 8:pos + 18])
            if (depth, colour) != (8, 2):
                raise ValueError('not an 8-bit RGB PNG')
        if kind == b'IDAT':
            idat += data[pos + 8:pos + 8 + n]
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = w * 3 + 1
    # Each row starts with its filter; the probe writes every row unfiltered.
    if any(raw[y * stride] != 0 for y in range(h)):
        raise ValueError('a filtered PNG row')
    return w, h, b''.join(raw[y * stride + 1:(y + 1) * stride] for y in range(h))


def _bmp(data):
    off = struct.unpack_from('<I', data, 10)[0]
    w, h = struct.unpack_from('<ii', data, 18)
    if struct.unpack_from('<H', data, 28)[0] != 24:
        raise ValueError('not a 24-bit BMP')
    stride = (w * 3 + 3) & ~3
    rows = []
    for y in range(abs(h)):
        r = data[off + (abs(h) - 1 - y if h > 0 else y) * stride:][:w * 3]
        rows.append(bytes(b for i in range(w) for b in (r[3 * i + 2], r[3 * i + 1], r[3 * i])))
    return w, abs(h), b''.join(rows)
