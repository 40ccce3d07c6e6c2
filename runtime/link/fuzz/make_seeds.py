#!/usr/bin/env python3
"""Writes the reply fuzzer's seed inputs into a folder: a valid Modbus reply
of each function code (RTU and ASCII framing), exception replies, and the
master requests a slave answers.

Input layout: the 24 header bytes that replyfuzz.c describes, then the
received frame.

    runtime/link/fuzz/make_seeds.py <folder>
"""
import os
import struct
import sys


def crc16(data):
    crc = 0xFFFF
    for b in data:
        crc ^= b
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc


def rtu(adu):
    return adu + struct.pack("<H", crc16(adu))


def ascii_frame(adu):
    lrc = (-sum(adu)) & 0xFF
    return b":" + (adu + bytes([lrc])).hex().upper().encode() + b"\r\n"


def header(area, count, fn, kind=0, station=1, address=1, model=2, types=0):
    # step 1 of 1 frame; no features, so the values go to the parts, whose
    # addresses lie at the start of the reply
    return (bytes([1, model, 32, 0, ord(area), station]) + struct.pack("<iH", address, count)
            + bytes([kind, 1, fn, 0, 0, 0, 0, types, 8, 0, 0, 0]))


def replies():
    regs = lambda n: bytes(range(2 * n))
    bits = lambda n: bytes([0xA5] * ((n + 7) // 8))
    # (name, area, count, function, kind, PDU of the answer)
    yield "fc01_coils", "A", 10, 1, 0, bytes([1, 2]) + bits(10)
    yield "fc02_inputs", "B", 16, 2, 0, bytes([2, 2]) + bits(16)
    yield "fc03_holding", "D", 32, 3, 0, bytes([3, 64]) + regs(32)
    yield "fc03_one", "D", 1, 3, 13, bytes([3, 2, 0x12, 0x34])
    yield "fc03_max", "D", 125, 3, 0, bytes([3, 250]) + regs(125)
    yield "fc04_input_regs", "C", 8, 4, 11, bytes([4, 16]) + regs(8)
    yield "fc05_coil", "A", 1, 5, 1, bytes([5, 0, 4, 0xFF, 0])
    yield "fc06_register", "D", 1, 6, 1, bytes([6, 0, 9, 0x12, 0x34])
    yield "fc15_coils", "A", 12, 15, 1, bytes([15, 0, 0, 0, 12])
    yield "fc16_registers", "D", 7, 16, 3, bytes([16, 0, 0, 0, 7])
    yield "fc03_clock", "D", 7, 3, 4, bytes([3, 14]) + bytes.fromhex("2026001200170010003000450004")
    yield "exception_fc03", "D", 4, 3, 0, bytes([0x83, 2])
    yield "exception_fc01", "A", 8, 1, 10, bytes([0x81, 1])


def requests():
    # master frames a slave serves
    yield "slave_fc01", bytes([1, 0, 0, 0, 16])
    yield "slave_fc03", bytes([3, 0, 0, 0, 10])
    yield "slave_fc05", bytes([5, 0, 3, 0xFF, 0])
    yield "slave_fc06", bytes([6, 0, 3, 0x12, 0x34])
    yield "slave_fc15", bytes([15, 0, 0, 0, 10, 2, 0xFF, 0x03])
    yield "slave_fc16", bytes([16, 0, 0, 0, 2, 4, 0, 1, 0, 2])
    yield "slave_bad_fc", bytes([0x2B, 0x0E, 1, 0])


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, area, count, fn, kind, pdu in replies():
        adu = bytes([1]) + pdu
        with open(os.path.join(out, name + "_rtu"), "wb") as f:
            f.write(header(area, count, fn, kind, types=0x23) + rtu(adu))
        with open(os.path.join(out, name + "_ascii"), "wb") as f:
            f.write(header(area, count, fn, kind, model=0) + ascii_frame(adu))
    for name, pdu in requests():
        with open(os.path.join(out, name), "wb") as f:
            f.write(header("D", 0, 0, model=1) + rtu(bytes([1]) + pdu))


if __name__ == "__main__":
    main()
