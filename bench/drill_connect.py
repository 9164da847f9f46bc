#!/usr/bin/python3
"""Connections to a running game's socket, as later launches make them, for
bench/launch_drill.sh. A connection is the whole request; the game hangs up
once it has taken it.

Usage: drill_connect.py flood SOCKET COUNT   connects and hangs up COUNT times
                                            at once; prints "MS FAILED"
       drill_connect.py answer SOCKET SECONDS  one connection; prints the
                                            milliseconds until the game hung
                                            up, or -1 when it did not
       drill_connect.py fill SOCKET          connects without end until the
                                            game's queue of waiting launches
                                            is full; prints how many it made,
                                            then holds them until stdin closes
"""

import socket
import sys
import time


def connection(path, blocking=True):
    client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    client.setblocking(blocking)
    client.connect(path)
    return client


def flood(path, count):
    began, failed = time.monotonic(), 0
    for _ in range(count):
        try:
            connection(path).close()
        except OSError:
            failed += 1
    print(round((time.monotonic() - began) * 1000), failed)


def answer(path, seconds):
    began = time.monotonic()
    client = connection(path)
    client.settimeout(seconds)
    try:
        hung_up = client.recv(1) == b""
    except (socket.timeout, ConnectionResetError):
        hung_up = False
    print(round((time.monotonic() - began) * 1000) if hung_up else -1)


def fill(path):
    held = []
    while len(held) < 100000:
        try:
            held.append(connection(path, blocking=False))
        except BlockingIOError:
            break
    print(len(held), flush=True)
    sys.stdin.read()


if __name__ == "__main__":
    mode, path = sys.argv[1], sys.argv[2]
    if mode == "flood":
        flood(path, int(sys.argv[3]))
    elif mode == "answer":
        answer(path, float(sys.argv[3]))
    elif mode == "fill":
        fill(path)
    else:
        sys.exit(__doc__)
