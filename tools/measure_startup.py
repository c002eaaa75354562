#!/usr/bin/env python3
"""Times the game's start-up beside a bare Qt window of the same size with a
menu bar, under a virtual display, and prints the medians and the ratios.

For each run, the two programs are started in turn (the order alternating
from run to run), each on a fresh process:
  - launch to shown: from starting the process to the X server mapping its
    first top-level window, as an xev listening on the root window sees it
    (the game's first frame follows when its table picture is ready, which
    cannot be seen from outside the process);
  - peak memory: the process's high-water mark of resident memory (VmHWM)
    a moment after its window is shown, and its resident memory then.
Then, a few times, the game's table window with a 1000-player tournament
started and five hands played (tools/tournament_memory.cpp): its peak and
resident memory against the bare window's.

Usage: tools/measure_startup.py [build folder, default build] [runs, default 15]
Needs Xvfb and xev (the Makefile installs both); build the project first.
"""

import os
import pathlib
import queue
import signal
import statistics
import subprocess
import sys
import threading
import time

SETTLE_SECONDS = 0.8  # after the window is shown; the splash is still up
TIMEOUT_SECONDS = 10


def start_display():
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        number = pipe.readline().strip()
    if not number:
        sys.exit("Xvfb did not start")
    return server, ":" + number


def start_listener(display):
    """An xev on the root window; yields (time, line) of each MapNotify."""
    listener = subprocess.Popen(
        ["stdbuf", "-oL", "xev", "-display", display, "-root", "-event", "substructure"],
        stdout=subprocess.PIPE, text=True)
    maps = queue.Queue()

    def read():
        mapped = None  # the arrival of a MapNotify whose details follow
        for line in listener.stdout:
            if line.startswith("MapNotify"):
                mapped = time.monotonic()
            elif mapped is not None and "override" in line:
                if "override NO" in line:
                    maps.put(mapped)
                mapped = None

    threading.Thread(target=read, daemon=True).start()
    time.sleep(0.5)  # let xev select its events before anything is mapped
    return listener, maps


def memory_kb(pid):
    values = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, rest = line.partition(":")
            if key in ("VmHWM", "VmRSS"):
                values[key] = int(rest.split()[0])
    return values


def measure(command, cwd, env, maps):
    while not maps.empty():
        maps.get_nowait()
    start = time.monotonic()
    process = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        shown = maps.get(timeout=TIMEOUT_SECONDS)
        time.sleep(SETTLE_SECONDS)
        memory = memory_kb(process.pid)
    finally:
        process.send_signal(signal.SIGKILL)
        process.wait()
    return (shown - start) * 1000.0, memory["VmHWM"] / 1024.0, memory["VmRSS"] / 1024.0


def measure_tournament(command, cwd, env):
    process = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    try:
        if process.stdout.readline().strip() != "ready":
            sys.exit("the tournament did not start")
        memory = memory_kb(process.pid)
    finally:
        process.send_signal(signal.SIGKILL)
        process.wait()
    return memory["VmHWM"] / 1024.0, memory["VmRSS"] / 1024.0


def main():
    build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build").resolve()
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    programs = {"bare window": [str(build / "bare-window")], "game": [str(build / "texas-holdem")]}
    tournament = [str(build / "tournament-memory")]
    for command in list(programs.values()) + [tournament]:
        if not pathlib.Path(command[0]).exists():
            sys.exit(f"{command[0]} is missing: build the project first")

    server, display = start_display()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    listener, maps = start_listener(display)
    results = {name: [] for name in programs}
    try:
        for name in programs:  # a first, unmeasured start warms the file cache
            measure(programs[name], build, env, maps)
        for run in range(runs):
            order = list(programs) if run % 2 == 0 else list(reversed(programs))
            for name in order:
                results[name].append(measure(programs[name], build, env, maps))
        after_hands = [measure_tournament(tournament, build, env) for _ in range(max(3, runs // 3))]
    finally:
        listener.kill()
        server.terminate()
        server.wait()

    def median(name, i):
        return statistics.median(r[i] for r in results[name])

    print(f"{runs} runs, interleaved; medians")
    print(f"{'':24}{'bare window':>12}{'game':>10}{'ratio':>8}")
    for i, label, unit in ((0, "launch to shown", "ms"), (1, "peak memory", "MB"),
                           (2, "resident memory", "MB")):
        bare, game = median("bare window", i), median("game", i)
        print(f"{label + ' (' + unit + ')':24}{bare:12.1f}{game:10.1f}{game / bare:8.2f}")
    print(f"after a 1000-player start and five hands, {len(after_hands)} runs; medians")
    for i, label in ((0, "peak memory (MB)"), (1, "resident memory (MB)")):
        bare, game = median("bare window", i + 1), statistics.median(r[i] for r in after_hands)
        print(f"{label:24}{bare:12.1f}{game:10.1f}{game / bare:8.2f}")


if __name__ == "__main__":
    main()
