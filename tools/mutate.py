#!/usr/bin/env python3
"""Changes one rule at a time and tells which changes the test suite misses.

Each mutation in the list file replaces one exact piece of a source file
(a comparison, a rounding, a constant, a line) with another. The script
copies the working tree to a scratch folder, builds it once, then for each
mutation applies it, rebuilds, runs the suite and puts the file back. A
mutation that every test survives is a rule no test pins.

    tools/mutate.py [--list tools/mutations.txt] [--only WORD] [--jobs 4]
    tools/mutate.py --check    # only that every entry still applies, at once

The list file holds blocks separated by blank lines:

    # what the change breaks
    src/table/Showdown.cpp
    - if (cmp > 0) {
    + if (cmp >= 0) {

Several "-" and "+" lines replace several lines. The "-" text must occur
exactly once in the file; an empty "+" drops it. A whole run is a working aid:
it takes minutes and is not part of the suite. The suite runs --check, which
only makes sure every entry still applies, so the list cannot rot unseen.
"""

import argparse
import os
import shutil
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def read_mutations(path):
    mutations = []
    block = []
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for line in lines + [""]:
        if line.strip():
            block.append(line)
            continue
        if not block:
            continue
        why = " ".join(l[1:].strip() for l in block if l.startswith("#"))
        body = [l for l in block if not l.startswith("#")]
        if not body:  # a comment of its own
            block = []
            continue
        old = [l[2:] for l in body[1:] if l.startswith("-")]
        new = [l[2:] for l in body[1:] if l.startswith("+")]
        if len(body) < 3 or not old or len(old) + len(new) != len(body) - 1:
            sys.exit("mutate: bad block:\n" + "\n".join(block))
        mutations.append({
            "file": body[0].strip(),
            "from": "\n".join(old),
            "to": "\n".join(new),
            "why": why,
        })
        block = []
    return mutations


def occurrences(tree, m):
    path = os.path.join(tree, m["file"])
    if not os.path.isfile(path):
        return 0
    return open(path, encoding="utf-8").read().count(m["from"])


def check(mutations):
    """Names every entry whose text no longer occurs exactly once in its file."""
    stale = [(m, occurrences(ROOT, m)) for m in mutations]
    stale = [(m, n) for m, n in stale if n != 1]
    for m, n in stale:
        print(f"{m['file']}: the text occurs {n} times ({m['why']}):\n{m['from']}")
    print(f"{len(mutations) - len(stale)} of {len(mutations)} entries apply exactly once")
    return 1 if stale else 0


def copy_tree(scratch):
    files = subprocess.run(["git", "ls-files", "-co", "--exclude-standard"], cwd=ROOT,
                           check=True, capture_output=True, text=True).stdout.split("\n")
    wanted = set(filter(None, files))
    tree = os.path.join(scratch, "src-tree")
    for folder, _, names in os.walk(tree):
        for n in names:  # files the working tree no longer has
            path = os.path.join(folder, n)
            if os.path.relpath(path, tree) not in wanted:
                os.remove(path)
    for name in wanted:
        src = os.path.join(ROOT, name)
        if not os.path.isfile(src):
            continue
        dst = os.path.join(scratch, "src-tree", name)
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        # Only changed files are written, and with a fresh time stamp, so that
        # the build redoes exactly what changed.
        if not os.path.exists(dst) or open(src, "rb").read() != open(dst, "rb").read():
            shutil.copyfile(src, dst)
            shutil.copymode(src, dst)


def run(cmd, cwd, timeout=None):
    try:
        p = subprocess.run(cmd, cwd=cwd, capture_output=True, text=True, timeout=timeout,
                           env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        return p.returncode, p.stdout + p.stderr
    except subprocess.TimeoutExpired:
        return -1, "timed out"


def build(tree, build_dir, jobs):
    return run(["cmake", "--build", build_dir, f"-j{jobs}"], tree)


def failing_tests(build_dir):
    # The list check (label "tools") fails for every applied entry by design,
    # so it would report each mutant as caught.
    code, out = run(["ctest", "-j8", "--timeout", "60", "--stop-on-failure", "-LE", "tools"],
                    build_dir, timeout=900)
    if code == 0:
        return []
    listed = out.split("The following tests FAILED:", 1)[-1] if "FAILED:" in out else ""
    failed = [l.split(" - ", 1)[1].split(" (")[0].strip()
              for l in listed.split("\n") if " - " in l and "(" in l and l.startswith("\t")]
    return failed or ["(suite failed: " + out.strip().split("\n")[-1] + ")"]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--list", default=os.path.join(ROOT, "tools", "mutations.txt"))
    ap.add_argument("--only", default="", help="only mutations whose file or text has this")
    ap.add_argument("--scratch", default="/tmp/holdem-mutants-" + os.environ.get("USER", "u"))
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--check", action="store_true",
                    help="only check that each entry applies to the working tree")
    args = ap.parse_args()

    mutations = [m for m in read_mutations(args.list)
                 if args.only in m["file"] or args.only in m["from"] or args.only in m["why"]]
    if args.check:
        return check(mutations)
    tree = os.path.join(args.scratch, "src-tree")
    build_dir = os.path.join(args.scratch, "build")
    copy_tree(args.scratch)
    if not os.path.exists(os.path.join(build_dir, "CMakeCache.txt")):
        code, out = run(["cmake", "-S", tree, "-B", build_dir, "-G", "Ninja",
                         "-DCMAKE_BUILD_TYPE=RelWithDebInfo"], tree)
        if code:
            sys.exit(out)
    code, out = build(tree, build_dir, args.jobs)
    if code:  # a file added or removed makes the first build configure again
        code, out = build(tree, build_dir, args.jobs)
    if code:
        sys.exit("mutate: the unchanged tree does not build\n" + out[-3000:])
    if failing_tests(build_dir):
        sys.exit("mutate: the unchanged tree fails its tests")

    survivors = []
    for i, m in enumerate(mutations, 1):
        path = os.path.join(tree, m["file"])
        original = open(path, encoding="utf-8").read()
        label = f"[{i}/{len(mutations)}] {m['file']}: {m['from'].strip()} -> {m['to'].strip()}"
        if original.count(m["from"]) != 1:
            print(f"{label}\n    LIST ERROR: the text occurs {original.count(m['from'])} times")
            continue
        start = time.time()
        try:
            with open(path, "w", encoding="utf-8") as f:
                f.write(original.replace(m["from"], m["to"]))
            code, out = build(tree, build_dir, args.jobs)
            if code:
                verdict = "does not build"
            else:
                failed = failing_tests(build_dir)
                verdict = f"caught by {failed[0]}" if failed else "SURVIVED"
        finally:
            with open(path, "w", encoding="utf-8") as f:
                f.write(original)
        print(f"{label}\n    {verdict} ({time.time() - start:.0f} s)"
              + (f"  # {m['why']}" if m["why"] and verdict == "SURVIVED" else ""), flush=True)
        if verdict == "SURVIVED":
            survivors.append(m)
    build(tree, build_dir, args.jobs)  # leave the scratch build unchanged

    print(f"\n{len(survivors)} of {len(mutations)} changes went unnoticed")
    for m in survivors:
        print(f"  {m['file']}: {m['from'].strip()} -> {m['to'].strip()}  # {m['why']}")
    return 1 if survivors else 0


if __name__ == "__main__":
    sys.exit(main())
