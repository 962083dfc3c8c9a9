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
    def __init__(self, width, height, bits, samples, pixels, resolution=None, unit=None, extra_samples=None,
                 compression=1, private_tag=None, strip=None):
        self.width = width
        self.height = height
        self.bits = bits
        self.samples = samples
        self.pixels = pixels  # sample values, row by row, samples of a pixel together
        self.resolution = resolution  # ((numerator, denominator), (numerator, denominator)) or None
        self.unit = unit  # None: no ResolutionUnit tag, which means inch
        self.extra_samples = extra_samples
        self.compression = compression  # the strip is always written raw, whatever this says
        self.private_tag = private_tag  # a tag number no reader knows, with one SHORT
        self.strip = strip  # the strip's bytes as they are to be written, instead of the pixels


def packed(order, kind, items):
    if kind == RATIONAL:
        return b''.join(struct.pack(order + 'II', *item) for item in items)
    return b''.join(struct.pack(order + ('H' if kind == SHORT else 'I'), item) for item in items)


def tiff(order, pages):
    """A TIFF with one uncompressed strip per page; `order` is '<' (II) or '>' (MM)."""
    out = bytearray((b'II*\x00' if order == '<' else b'MM\x00*') + struct.pack(order + 'I', 8))
    for index, page in enumerate(pages):
        sample = {8: 'B', 16: 'H'}[page.bits]
        strip = page.strip if page.strip is not None else struct.pack(order + sample * len(page.pixels),
                                                                        *page.pixels)
        tags = {
            IMAGE_WIDTH: (SHORT, [page.width]),
            IMAGE_LENGTH: (SHORT, [page.height]),
            BITS_PER_SAMPLE: (SHORT, [page.bits] * page.samples),
            COMPRESSION: (SHORT, [page.compression]),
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
        if page.private_tag is not None:
            tags[page.private_tag] = (SHORT, [7])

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

# Says its strip is deflated but holds raw rows: whole, but the decoder finds it corrupt.
DEFLATE = 8
write('garbled.tif', tiff('<', [Page(WIDTH, HEIGHT, 8, 1, grey_ramp(0, 255), compression=DEFLATE)]))

# A private tag, as microscope software writes them: the decoder warns of it, and reads the page.
write('private_tag.tif', tiff('<', [Page(WIDTH, HEIGHT, 8, 1, grey_ramp(0, 255), private_tag=65000)]))

# Whole files whose decoder would need more memory than the program allows, as its TIFF
# reader decodes them: 16-bit colour into a picture twice the size of the one held, and
# one deflated strip of 16000 rows into a buffer of its own. Only the first rows are there,
# which the program never reaches.
write('wide_colour.tif', tiff('<', [Page(16384, 16384, 16, 3, None, compression=DEFLATE,
                                         strip=zlib.compress(bytes(6 * 16384), 9))]))
write('one_strip.tif', tiff('<', [Page(16000, 16000, 8, 3, None, compression=DEFLATE,
                                       strip=zlib.compress(bytes(3 * 16000), 9))]))

write('notimage.tif', b'II*\x00' + bytes(random.Random(20240611).getrandbits(8) for _ in range(500)))


# --- PNG --------------------------------------------------------------------------

GREY = 0
TRUECOLOUR = 2
UNIT_METRE = 1
UNIT_UNKNOWN = 0


def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))


# Adam7: (first column, first row, column step, row step) of each pass.
ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def adam7(width, rows):
    """The rows of each pass, for samples of whole bytes."""
    size = len(rows[0]) // width
    passes = []
    for x0, y0, dx, dy in ADAM7:
        passes += [b''.join(row[x * size:(x + 1) * size] for x in range(x0, width, dx)) for row in rows[y0::dy]
                   if x0 < width]
    return passes


def png(width, height, bits, colour, rows, phys=None, before_data=b'', interlaced=False):
    """`rows` are the packed sample bytes of each row; `phys` is (x, y, unit); `before_data`
    are chunks for between the header and the image data."""
    out = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, bits, colour, 0, 0,
                                                             1 if interlaced else 0))
    if phys is not None:
        out += chunk(b'pHYs', struct.pack('>IIB', *phys))
    out += before_data
    stored = adam7(width, rows) if interlaced else rows
    raw = b''.join(b'\x00' + row for row in stored)  # filter type 0 on every row
    return out + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')


grey8_rows = [bytes(ramp(x, 0, 255) for x in range(WIDTH)) for _ in range(HEIGHT)]
write('dense.png', png(WIDTH, HEIGHT, 8, GREY, grey8_rows, (11811, 11811, UNIT_METRE)))
# The same numbers as dense.png, but with no unit: the ratio of the axes only.
write('ratio_only.png', png(WIDTH, HEIGHT, 8, GREY, grey8_rows, (11811, 11811, UNIT_UNKNOWN)))

rgb_rows = [bytes(rgb[y * WIDTH * 3:(y + 1) * WIDTH * 3]) for y in range(HEIGHT)]
write('plain.png', png(WIDTH, HEIGHT, 8, TRUECOLOUR, rgb_rows))

grey16_rows = [struct.pack('>' + 'H' * WIDTH, *(ramp(x, 1000, 5000) for x in range(WIDTH))) for _ in range(HEIGHT)]
write('grey16.png', png(WIDTH, HEIGHT, 16, GREY, grey16_rows, (5000, 5000, UNIT_METRE)))


# Every layout the PNG reader turns into its own rows, each a pattern over its whole range.
GREY_ALPHA = 4
PALETTE = 3
RGBA = 6


def packed_bits(values, bits):
    """Samples of fewer than 8 bits, packed from the high bits of each byte, the row padded."""
    out = bytearray()
    per_byte = 8 // bits
    for start in range(0, len(values), per_byte):
        byte = 0
        for i, value in enumerate(values[start:start + per_byte]):
            byte |= value << (8 - bits * (i + 1))
        out.append(byte)
    return bytes(out)


def wide(value):
    """A 16-bit sample that no rounding to 8 bits leaves in doubt: 257 k + 60."""
    return 257 * (value % 255) + 60


for bits in (1, 2, 4):
    rows = [packed_bits([(x + y) % (1 << bits) for x in range(WIDTH)], bits) for y in range(HEIGHT)]
    write('grey%d.png' % bits, png(WIDTH, HEIGHT, bits, GREY, rows))

palette = b''.join(bytes((17 * i, 255 - 17 * i, (60 * i) % 256)) for i in range(16))
opacity = bytes((255, 0, 128))  # the first three colours, the rest opaque
write('palette4.png', png(WIDTH, HEIGHT, 4, PALETTE,
                          [packed_bits([(x // 3 + y) % 16 for x in range(WIDTH)], 4) for y in range(HEIGHT)],
                          before_data=chunk(b'PLTE', palette) + chunk(b'tRNS', opacity)))

write('grey_alpha8.png', png(WIDTH, HEIGHT, 8, GREY_ALPHA,
                             [bytes(v for x in range(WIDTH) for v in (ramp(x, 0, 255), ramp(y, 255, 0, HEIGHT)))
                              for y in range(HEIGHT)]))
write('rgba8.png', png(WIDTH, HEIGHT, 8, RGBA, [bytes(rgba[y * WIDTH * 4:(y + 1) * WIDTH * 4]) for y in range(HEIGHT)]))
write('rgb16.png', png(WIDTH, HEIGHT, 16, TRUECOLOUR,
                       [struct.pack('>' + 'H' * WIDTH * 3, *(wide(v) for v in rgb[y * WIDTH * 3:(y + 1) * WIDTH * 3]))
                        for y in range(HEIGHT)]))
write('rgba16.png', png(WIDTH, HEIGHT, 16, RGBA,
                        [struct.pack('>' + 'H' * WIDTH * 4, *(wide(v) for v in rgba[y * WIDTH * 4:(y + 1) * WIDTH * 4]))
                         for y in range(HEIGHT)]))
write('interlaced.png', png(WIDTH, HEIGHT, 8, TRUECOLOUR, rgb_rows, interlaced=True))

# dense.png with one byte of its image data changed, as a disk or a transfer damages a file:
# its chunk's check sum no longer matches.
dense_png = png(WIDTH, HEIGHT, 8, GREY, grey8_rows, (11811, 11811, UNIT_METRE))
idat = dense_png.index(b'IDAT')
write('garbled.png', dense_png[:idat + 10] + bytes([dense_png[idat + 10] ^ 0xFF]) + dense_png[idat + 11:])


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
# Cut inside its scan, then given an end-of-image marker: the decoder warns and fills in grey.
damaged_jpg = dense_jpg[:len(dense_jpg) * 60 // 100] + b'\xff\xd9'
write('damaged.jpg', damaged_jpg)

# damaged.jpg with a frame header that declares 16000 x 16000 pixels: far more blocks than
# its bytes have bits.
frame = damaged_jpg.index(b'\xff\xc0')
write('claims_huge.jpg', damaged_jpg[:frame + 5] + struct.pack('>HH', 16000, 16000) + damaged_jpg[frame + 9:])
