#!/usr/bin/env python3
"""Writes the data files the EDID dialogs hand to the cards (app/resources/usb/).

USB_DT_SSP_*.bin: the UVC descriptor sets the HDMI-version change burns into a card, one per
descriptor index (index 0 tops out at 4K60, index 1 at 4K144; the 2.0 sets at the 2.0 rates).
nevornpro_*_2.0_edid.bin: the NevornPro's phone/tablet EDID and its default HDMI 2.0 EDID. The
phone/tablet EDID holds exactly two detailed timings, equal, in the two places the card forces a
timing into: the base block's first descriptor and the CTA extension's first. Its other base
descriptors are the name and dummies, never timings: with a timing anywhere else the card
refuses the force. Run it again after changing this file; the outputs are checked in.
"""
import os
import struct
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'app', 'resources', 'usb')


def frame(index, width, height, fps):
    interval = 10_000_000 // fps
    # Bit rates in bits per second, capped to what the 32-bit fields hold.
    rate = min(width * height * 16 * fps, 0xFFFFFFFF)
    body = struct.pack('<BBBBHHIIIIBI', 0, 0x24, 0x07, index, width, height, rate // 4, rate,
                       width * height * 2, interval, 1, interval)
    body = bytes([len(body)]) + body[1:]
    return body


def descriptor_set(frames):
    device = struct.pack('<BBHBBBBHHHBBBB', 18, 1, 0x0320, 0xEF, 0x02, 0x01, 9,
                         0x07CA, 0x0000, 0x0100, 1, 2, 3, 1)
    fmt = struct.pack('<BBBBBBBBBBB', 11, 0x24, 0x06, 1, len(frames), 0, 1, 0, 0, 0, 0)
    body = fmt + b''.join(frame(i + 1, *f) for i, f in enumerate(frames))
    config = struct.pack('<BBHBBBBB', 9, 2, 9 + len(body), 1, 1, 0, 0x80, 112)
    return device + config + body


def dtd(width, height, rate):
    hblank, vblank = 160, max(31, height // 17)
    htotal, vtotal = width + hblank, height + vblank
    clock = round(htotal * vtotal * rate / 10000)
    hfront, hsync, vfront, vsync = 48, 32, 3, 5
    return bytes([
        clock & 0xFF, clock >> 8,
        width & 0xFF, hblank & 0xFF, ((width >> 8) << 4) | (hblank >> 8),
        height & 0xFF, vblank & 0xFF, ((height >> 8) << 4) | (vblank >> 8),
        hfront, hsync, (vfront << 4) | vsync, 0,
        0x3C, 0x22, 0x00, 0, 0, 0x1E])


def block_checksum(block):
    return bytes(block[:127]) + bytes([(-sum(block[:127])) & 0xFF])


def edid(base_timings, cta_timings, name):
    base = bytearray(128)
    base[0:8] = b'\x00\xff\xff\xff\xff\xff\xff\x00'
    base[8:10] = struct.pack('>H', (ord('C') - 64) << 10 | (ord('O') - 64) << 5 | (ord('R') - 64))
    base[10:12] = struct.pack('<H', 0x1553)
    base[16], base[17], base[18], base[19] = 1, 34, 1, 3
    base[20] = 0x80
    base[21], base[22] = 60, 34
    base[23], base[24] = 0x78, 0x0A
    descriptors = [dtd(*t) for t in base_timings]
    descriptors.append(bytes([0, 0, 0, 0xFC, 0]) + (name.encode() + b'\n').ljust(13, b' ')[:13])
    while len(descriptors) < 4:
        descriptors.append(bytes([0, 0, 0, 0x10, 0]) + bytes(13))
    assert len(descriptors) == 4, name
    for i, d in enumerate(descriptors):
        base[54 + 18 * i:72 + 18 * i] = d
    base[126] = 1
    ext = bytearray(128)
    # No data blocks: the detailed timings start right after the 4-byte header.
    ext[0], ext[1], ext[2], ext[3] = 0x02, 0x03, 4, 0x40
    for i, t in enumerate(cta_timings):
        ext[4 + 18 * i:22 + 18 * i] = dtd(*t)
    return block_checksum(base) + block_checksum(ext)


def main():
    os.makedirs(OUT, exist_ok=True)
    sets = {
        'USB_DT_SSP_index0_mjpeg4kp60.bin': [(3840, 2160, 60), (2560, 1440, 120), (1920, 1080, 240)],
        'USB_DT_SSP_index1_mjpeg4kp144.bin': [(3840, 2160, 144), (2560, 1440, 240), (1920, 1080, 240)],
        'USB_DT_SSP_2.0_index0_mjpeg4kp60.bin': [(3840, 2160, 60), (2560, 1440, 60), (1920, 1080, 120)],
        'USB_DT_SSP_2.0_index1_mjpeg4kp144.bin': [(3840, 2160, 60), (2560, 1440, 144), (1920, 1080, 240)],
    }
    for name, frames in sets.items():
        data = descriptor_set(frames)
        assert len(data) <= 400, name
        open(os.path.join(OUT, name), 'wb').write(data)
    open(os.path.join(OUT, 'nevornpro_custom_2.0_edid.bin'), 'wb').write(
        edid([(1920, 1080, 120)], [(1920, 1080, 120)], 'NevornPro'))
    open(os.path.join(OUT, 'nevornpro_default_2.0_edid.bin'), 'wb').write(
        edid([(3840, 2160, 60), (1920, 1080, 60)], [], 'NevornPro'))
    return 0


if __name__ == '__main__':
    sys.exit(main())
