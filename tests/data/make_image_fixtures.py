#!/usr/bin/env python3
"""Writes the TIFF, PNG and JPEG fixtures of this folder.

The TIFF and PNG layouts are spelled out here field by field, so that the tests compare
the program against the formats rather than against a library's idea of them; the IFD
of every TIFF comes before its pixels, so that a file cut short keeps it.
The .tif and .png files come from struct and zlib here, the .jpg files from ImageMagick's convert.
Run it from any folder; it writes next to itself, the same bytes every time.
"""
import os
import random
import struct
import subprocess
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

WIDTH = 40
HEIGHT = 30


def write(name, data):
    with open(os.path.join(HERE, name), 'wb') as f:
        f.write(data)


def ramp(x, low, high, width=WIDTH):
    """low at the left edge, high at the right, both exactly."""
    return low + (high - low) * x // (width - 1)


# --- TIFF -------------------------------------------------------------------------

SHORT = 3
LONG = 4
RATIONAL = 5

IMAGE_WIDTH = 256
IMAGE_LENGTH = 257
BITS_PER_SAMPLE = 258
COMPRESSION = 259
PHOTOMETRIC = 262
STRIP_OFFSETS = 273
SAMPLES_PER_PIXEL = 277
ROWS_PER_STRIP = 278
STRIP_BYTE_COUNTS = 279
X_RESOLUTION = 282
Y_RESOLUTION = 283
PLANAR_CONFIGURATION = 284
RESOLUTION_UNIT = 296
EXTRA_SAMPLES = 338

BLACK_IS_ZERO = 1
RGB = 2
UNIT_INCH = 2
UNIT_CENTIMETRE = 3
UNASSOCIATED_ALPHA = 2


class Page:
    def __init__(self, width, height, bits, samples, pixels, resolution=None, unit=None, extra_samples=None):
        self.width = width
        self.height = height
        self.bits = bits
        self.samples = samples
        self.pixels = pixels  # sample values, row by row, samples of a pixel together
        self.resolution = resolution  # ((numerator, denominator), (numerator, denominator)) or None
        self.unit = unit  # None: no ResolutionUnit tag, which means inch
        self.extra_samples = extra_samples


def packed(order, kind, items):
    if kind == RATIONAL:
        return b''.join(struct.pack(order + 'II', *item) for item in items)
    return b''.join(struct.pack(order + ('H' if kind == SHORT else 'I'), item) for item in items)


def tiff(order, pages):
    """A TIFF with one uncompressed strip per page; `order` is '<' (II) or '>' (MM)."""
    out = bytearray((b'II*\x00' if order == '<' else b'MM\x00*') + struct.pack(order + 'I', 8))
    for index, page in enumerate(pages):
        sample = {8: 'B', 16: 'H'}[page.bits]
        strip = struct.pack(order + sample * len(page.pixels), *page.pixels)
        tags = {
            IMAGE_WIDTH: (SHORT, [page.width]),
            IMAGE_LENGTH: (SHORT, [page.height]),
            BITS_PER_SAMPLE: (SHORT, [page.bits] * page.samples),
            COMPRESSION: (SHORT, [1]),
            PHOTOMETRIC: (SHORT, [RGB if page.samples >= 3 else BLACK_IS_ZERO]),
            STRIP_OFFSETS: (LONG, [0]),  # known once the values before the strip are laid out
            SAMPLES_PER_PIXEL: (SHORT, [page.samples]),
            ROWS_PER_STRIP: (SHORT, [page.height]),
            STRIP_BYTE_COUNTS: (LONG, [len(strip)]),
            PLANAR_CONFIGURATION: (SHORT, [1]),
        }
        if page.resolution:
            tags[X_RESOLUTION] = (RATIONAL, [page.resolution[0]])
            tags[Y_RESOLUTION] = (RATIONAL, [page.resolution[1]])
        if page.unit is not None:
            tags[RESOLUTION_UNIT] = (SHORT, [page.unit])
        if page.extra_samples is not None:
            tags[EXTRA_SAMPLES] = (SHORT, [page.extra_samples])

        # The IFD, then the values too long for its entries, then the strip.
        outside = len(out) + 2 + 12 * len(tags) + 4
        long_values = sum(len(packed(order, kind, items)) for kind, items in tags.values()
                          if len(packed(order, kind, items)) > 4)
        strip_offset = outside + long_values
        tags[STRIP_OFFSETS] = (LONG, [strip_offset])
        next_directory = strip_offset + len(strip) if index + 1 < len(pages) else 0

        out += struct.pack(order + 'H', len(tags))
        values = b''
        for tag in sorted(tags):
            kind, items = tags[tag]
            data = packed(order, kind, items)
            if len(data) > 4:
                field = struct.pack(order + 'I', outside + len(values))
                values += data
            else:
                field = data.ljust(4, b'\x00')
            out += struct.pack(order + 'HHI', tag, kind, len(items)) + field
        out += struct.pack(order + 'I', next_directory) + values + strip
    return bytes(out)


def grey_ramp(low, high, width=WIDTH, height=HEIGHT):
    return [ramp(x, low, high, width) for _ in range(height) for x in range(width)]


PER_CM_118 = ((11811, 100), (11811, 100))

write('grey8.tif', tiff('<', [Page(WIDTH, HEIGHT, 8, 1, grey_ramp(0, 255), ((300, 1), (300, 1)), UNIT_INCH)]))

grey16 = Page(WIDTH, HEIGHT, 16, 1, grey_ramp(1000, 5000), PER_CM_118, UNIT_CENTIMETRE)
grey16_bytes = tiff('<', [grey16])
write('grey16.tif', grey16_bytes)
write('grey16_be.tif', tiff('>', [grey16]))

# Half the file: the header and the IFD are whole, the strip is short.
write('cut.tif', grey16_bytes[:len(grey16_bytes) // 2])

rgb = [v for y in range(HEIGHT) for x in range(WIDTH) for v in (ramp(x, 0, 255), ramp(y, 0, 255, HEIGHT), 128)]
write('rgb.tif', tiff('<', [Page(WIDTH, HEIGHT, 8, 3, rgb)]))

rgba = [v for y in range(HEIGHT) for x in range(WIDTH)
        for v in (ramp(x, 0, 255), 64, ramp(y, 0, 255, HEIGHT), ramp(y, 255, 32, HEIGHT))]
write('rgba.tif', tiff('<', [Page(WIDTH, HEIGHT, 8, 4, rgba, ((100, 1), (200, 1)), UNIT_CENTIMETRE,
                                  UNASSOCIATED_ALPHA)]))

# The pages state different resolutions: only the first one counts.
write('pages.tif', tiff('<', [
    Page(WIDTH, HEIGHT, 8, 1, grey_ramp(0, 255), ((50, 1), (50, 1)), UNIT_CENTIMETRE),
    Page(20, 10, 8, 1, grey_ramp(255, 0, 20, 10), ((20, 1), (20, 1)), UNIT_CENTIMETRE),
]))

# A constant image; its resolution comes without a ResolutionUnit, which means inch.
write('flat16.tif', tiff('<', [Page(WIDTH, HEIGHT, 16, 1, [777] * (WIDTH * HEIGHT), ((600, 1), (600, 1)))]))

write('notimage.tif', b'II*\x00' + bytes(random.Random(20240611).getrandbits(8) for _ in range(500)))


# --- PNG --------------------------------------------------------------------------

GREY = 0
TRUECOLOUR = 2
UNIT_METRE = 1
UNIT_UNKNOWN = 0


def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))


def png(width, height, bits, colour, rows, phys=None):
    """`rows` are the packed sample bytes of each row; `phys` is (x, y, unit)."""
    out = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, bits, colour, 0, 0, 0))
    if phys is not None:
        out += chunk(b'pHYs', struct.pack('>IIB', *phys))
    raw = b''.join(b'\x00' + row for row in rows)  # filter type 0 on every row
    return out + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')


grey8_rows = [bytes(ramp(x, 0, 255) for x in range(WIDTH)) for _ in range(HEIGHT)]
write('dense.png', png(WIDTH, HEIGHT, 8, GREY, grey8_rows, (11811, 11811, UNIT_METRE)))
# The same numbers as dense.png, but with no unit: the ratio of the axes only.
write('ratio_only.png', png(WIDTH, HEIGHT, 8, GREY, grey8_rows, (11811, 11811, UNIT_UNKNOWN)))

rgb_rows = [bytes(rgb[y * WIDTH * 3:(y + 1) * WIDTH * 3]) for y in range(HEIGHT)]
write('plain.png', png(WIDTH, HEIGHT, 8, TRUECOLOUR, rgb_rows))

grey16_rows = [struct.pack('>' + 'H' * WIDTH, *(ramp(x, 1000, 5000) for x in range(WIDTH))) for _ in range(HEIGHT)]
write('grey16.png', png(WIDTH, HEIGHT, 16, GREY, grey16_rows, (5000, 5000, UNIT_METRE)))


# --- JPEG -------------------------------------------------------------------------

def jfif_density(jpeg):
    """(units, x density, y density) of the JFIF APP0 segment right after SOI."""
    if jpeg[:4] != b'\xff\xd8\xff\xe0' or jpeg[6:11] != b'JFIF\x00':
        raise SystemExit('convert wrote no JFIF APP0 segment right after SOI')
    return struct.unpack('>BHH', jpeg[13:18])


with tempfile.TemporaryDirectory() as folder:
    source = os.path.join(folder, 'source.png')
    target = os.path.join(folder, 'dense.jpg')
    with open(source, 'wb') as f:
        f.write(png(WIDTH, HEIGHT, 8, TRUECOLOUR, rgb_rows))
    subprocess.run(['convert', source, '-strip', '-units', 'PixelsPerInch', '-density', '254', '-quality', '90',
                    target], check=True)
    with open(target, 'rb') as f:
        dense_jpg = f.read()

if jfif_density(dense_jpg) != (1, 254, 254):
    raise SystemExit('convert wrote the JFIF density as ' + repr(jfif_density(dense_jpg)))
write('dense.jpg', dense_jpg)
write('cut.jpg', dense_jpg[:len(dense_jpg) * 60 // 100])
