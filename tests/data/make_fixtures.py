#!/usr/bin/env python3
"""Writes the test fixtures of this folder.

The layouts are spelled out here field by field, independently of the program's
writers, so that the tests compare the program against the format rather than
against itself. Run it from any folder; it writes next to itself.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

CURRENT = 3.01
OLD = 3.0


def i16(v):
    return struct.pack('<h', v)


def i32(v):
    return struct.pack('<i', v)


def u8(v):
    return struct.pack('<B', v)


def f32(v):
    return struct.pack('<f', v)


def flag(b):
    return i16(-1 if b else 0)


def string(text):
    return text.encode('cp1252') + b'\xe9\x00'


def chromosome(total, cent_marked, cent_pos, first, last, short_first, short_eu, short_het, long_eu, long_het):
    return (f32(total) + u8(cent_marked) + f32(cent_pos) + f32(first) + f32(last) + flag(short_first) +
            f32(short_eu) + f32(short_het) + f32(long_eu) + f32(long_het))


def event(type_, position, kind, distance_off):
    return i16(type_) + f32(position) + u8(kind) + u8(0) + f32(distance_off)


def mark(chromosome_, no_line, color, code, x, y):
    return i16(chromosome_) + flag(no_line) + i32(color) + i16(code) + u8(0) + f32(x) + f32(y)


def text_note(text, font, bold, color, italic, size, strike, underline, x, y):
    return (string(text) + string(font) + flag(bold) + i32(color) + flag(italic) + i16(size) + flag(strike) +
            flag(underline) + f32(x) + f32(y))


def project(version, resolution, magnification, image, set_id, points, chromosomes, events, marks, notes,
            comments=b''):
    out = b'Karyographer' + f32(version) + f32(resolution) + f32(magnification)
    out += string(image) + string(set_id) + string(points)
    out += i16(len(chromosomes) + 1) + b''.join(chromosomes)
    out += i16(len(events)) + b''.join(events)
    out += i32(len(marks)) + b''.join(marks)
    out += i32(len(notes)) + b''.join(notes)
    return out + comments


def rich_text_block(html):
    data = html.encode('utf-8')
    return b'KGRT' + i16(1) + i32(len(data)) + data


def write(name, data):
    with open(os.path.join(HERE, name), 'wb') as f:
        f.write(data)


# A project saved before anything was traced, without a comments block.
write('empty.kgx', project(CURRENT, 100.0, 1000.0, 'C:\\cells\\cell01.bmp', '(None)', '(None)', [], [], [], []))

# Two chromosomes (the first traced from its short arm), their points, a journal
# with every kind of mark, two annotations and our rich-text comments.
chromosomes = [
    chromosome(130.5, 1, 40.25, 1, 3, True, 30.0, 10.25, 80.0, 10.25),
    chromosome(61.125, 0, 0.0, 4, 4, False, 0.0, 0.0, 50.0, 11.125),
]
events = [
    event(-1, 40.25, 0, 0.0),
    event(-3, 70.0, 0, 0.0),
    event(1, 75.5, 0, 2.5),
    event(2, 20.0, 1, 0.0),
]
marks = [
    mark(1, False, -1, -4, 10.0, 10.0),
    mark(1, False, -1, 0, 30.5, 12.0),
    mark(1, False, 0, -1, 30.5, 12.0),
    mark(1, False, -2, -5, 60.0, 14.0),
    mark(1, True, 0x00808000, 1, 61.0, 14.5),
    mark(2, False, -1, -4, 100.0, 10.0),
    mark(2, False, -1, 0, 120.0, 30.0),
]
notes = [
    text_note('Spread 1', 'Arial', True, 0x000000FF, False, 12, False, True, 5.5, 200.0),
    text_note('Zo\u00eb', 'Times New Roman', False, 0, True, 9, True, False, 300.0, 7.25),
]
write('full.kgx', project(CURRENT, 118.11, 630.0, 'C:\\cells\\cell01.bmp', 'cell01', 'C:\\cells\\types.pnt',
                          chromosomes, events, marks, notes,
                          rich_text_block('<p>Good <b>spread</b>, zo\u00eb \u2713</p>')))

# Two chromosomes, the first with its centromere at its very start: a short arm of
# length 0, which every ratio over that arm divides by.
write('zero_short_arm.kgx', project(CURRENT, 118.11, 630.0, 'C:\\cells\\cell02.bmp', 'cell02', '(None)',
                                    [chromosome(90.0, 1, 0.0, 1, 1, True, 0.0, 0.0, 80.0, 10.0),
                                     chromosome(60.0, 1, 20.0, 2, 2, True, 15.0, 5.0, 40.0, 0.0)],
                                    [event(-1, 0.0, 0, 0.0), event(-1, 20.0, 0, 0.0)], [], []))

# As the older program wrote it: version 3.0, the tracing colours stored literally,
# and that program's own embedded-document bytes as the comments block.
old_marks = [
    mark(1, False, 0x00FFFF00, -4, 10.0, 10.0),
    mark(1, False, 0x00FF00FF, 0, 20.0, 10.0),
    mark(1, False, 0x00808000, 1, 20.0, 10.0),
    mark(1, False, 0x00FF00FE, 0, 30.0, 10.0),
]
foreign = bytes((i * 37 + 11) % 256 for i in range(200))
write('old_format.kgx', project(OLD, 0.0, 400.0, 'C:\\cells\\old.bmp', 'old', '(None)',
                               [chromosome(20.0, 0, 0.0, 1, 1, False, 0.0, 0.0, 10.0, 10.0)],
                               [event(1, 10.0, 0, 0.0)], old_marks, [], foreign))

CRLF = b'\r\n'


def items(*lines):
    return b''.join(line.encode('cp1252') + CRLF for line in lines)


write('empty.pnt', items('"KaryographerPoints"', '3', '0', '0'))

write('full.pnt', items(
    '"KaryographerPoints"', '3', '3',
    '#FALSE#', '#FALSE#', '"band"', '""', '#FALSE#', '0',
    '#TRUE#', '#FALSE#', '"Begin FISH signal"', '"End FISH signal"', '#TRUE#', '16711680',
    '#FALSE#', '#TRUE#', '"satellite of Zo\u00eb"', '""', '#FALSE#', '0',
    '2',
    '"Lengths"', '127', '0', '0', '-32764', '0', '0', '0', '0', '0', '0', '0',
    '"Everything"', '255', '63', '3', '-32740', '3', '0', '0', '0', '0', '0', '-32768',
))


def bitmap(pixels_per_metre):
    """A 2 x 2 24-bit bitmap whose header gives the same resolution both ways."""
    rows = (b'\x00\x00\xff' * 2 + b'\x00\x00') * 2
    info = struct.pack('<IiiHHIIiiII', 40, 2, 2, 1, 24, 0, len(rows), pixels_per_metre, pixels_per_metre, 0, 0)
    header = b'BM' + struct.pack('<IHHI', 14 + len(info) + len(rows), 0, 0, 14 + len(info))
    return header + info + rows


write('cell.bmp', bitmap(10000))


def zip_archive(entries, comment):
    """A zip archive of (name, content, deflate, with a data descriptor, local extra field) entries."""
    import zlib
    out = b''
    directory = b''
    for name, content, deflate, descriptor, extra in entries:
        if deflate:
            packer = zlib.compressobj(9, zlib.DEFLATED, -15)
            data = packer.compress(content) + packer.flush()
        else:
            data = content
        crc = zlib.crc32(content)
        method = 8 if deflate else 0
        flags = 0x0008 if descriptor else 0
        sizes = struct.pack('<III', 0, 0, 0) if descriptor else struct.pack('<III', crc, len(data), len(content))
        offset = len(out)
        out += (struct.pack('<IHHHHH', 0x04034b50, 20, flags, method, 0x6000, 0x5821) + sizes +
                struct.pack('<HH', len(name), len(extra)) + name + extra + data)
        if descriptor:
            out += struct.pack('<IIII', 0x08074b50, crc, len(data), len(content))
        directory += (struct.pack('<IHHHHHHIIIHHHHHII', 0x02014b50, 0x031E, 20, flags, method, 0x6000, 0x5821,
                                  crc, len(data), len(content), len(name), 0, 0, 0, 1, 0o100644 << 16, offset) +
                      name)
    end = struct.pack('<IHHHHIIH', 0x06054b50, 0, 0, len(entries), len(entries), len(directory), len(out),
                      len(comment))
    return out + directory + end + comment


# Entries of each kind a reader of zip archives meets: deflated with an extra field in its
# local header, stored, and deflated with its sizes in a data descriptor after the data.
write('entries.zip', zip_archive([
    (b'readme.txt', b'Karyographer ' * 40, True, False, struct.pack('<HH', 0xCAFE, 0)),
    (b'data/part.xml', b'<part n="1"/>', False, False, b''),
    (b'notes.txt', b'one note, then another note', True, True, b''),
], b'made for the tests'))
