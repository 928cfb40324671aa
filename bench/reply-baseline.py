#!/usr/bin/python3
"""The plainest sender that waits for each reply: writes every frame of a
frames file (one per line, as kivmeter --frames writes them) to the port and
reads until the reply's CR before the next. Prints the seconds it took.
    reply-baseline.py PORT FRAMES [BAUD]"""
import sys
import time

import serial

port, frames = sys.argv[1], sys.argv[2]
baud = int(sys.argv[3]) if len(sys.argv) > 3 else 9600
lines = [line.strip() for line in open(frames, "rb") if line.strip()]
with serial.Serial(port, baud, timeout=30) as line:
    start = time.monotonic()
    for frame in lines:
        line.write(frame + b"\r")
        if not line.read_until(b"\r").endswith(b"\r"):
            sys.exit("no reply to " + frame.decode())
    print(f"{time.monotonic() - start:.4f}")
