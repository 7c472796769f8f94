#!/usr/bin/env python3
"""Checks that every C++ source and header is laid out as clang-format writes it.

    check_format.py [--fix] [--clang-format PROGRAM] [SOURCE_ROOT]

Uses the repository's .clang-format and nothing else (a tree without one is left as it is).
Prints each file that differs and exits with 1 if there is any; with --fix, formats them in
place instead. Build folders (any folder holding a CMakeCache.txt) and hidden folders are
skipped, and so are the files that programs write.
"""

import argparse
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SOURCE_SUFFIXES = (".h", ".cpp", ".h.in")
# Written by a program, not by hand: formatting them would only make the next run's diff noisy.
GENERATED = {"ai/tables/values.cpp"}
# The version whose layout .clang-format describes; others break lines differently.
DEFAULT_PROGRAM = "clang-format-14"


def sources(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(
            s
            for s in subfolders
            if not s.startswith(".") and not (Path(folder, s, "CMakeCache.txt").exists())
        )
        for name in sorted(files):
            path = Path(folder, name)
            relative = path.relative_to(root).as_posix()
            if name.endswith(SOURCE_SUFFIXES) and relative not in GENERATED:
                yield relative


def differing(program, root, batch):
    """The files of the batch that clang-format would change."""
    result = subprocess.run(
        [program, "--dry-run", "--style=file", "--fallback-style=none", *batch],
        cwd=root,
        capture_output=True,
        text=True,
        check=False,
    )
    if result.returncode != 0:
        sys.exit(f"check_format: {program} failed:\n{result.stderr}")
    # Each difference is reported as "FILE:LINE:COLUMN: warning: ...".
    named = {line.split(":", 1)[0] for line in result.stderr.splitlines() if ": warning: " in line}
    return [f for f in batch if f in named]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--fix", action="store_true", help="format the files that differ")
    parser.add_argument("--clang-format", default=DEFAULT_PROGRAM, dest="program")
    parser.add_argument("root", nargs="?", default=Path(__file__).resolve().parent.parent)
    args = parser.parse_args()
    root = Path(args.root)

    files = list(sources(root))
    # One run per core, each over a share of the files: starting the program is most of its cost.
    jobs = os.cpu_count() or 1
    batches = [files[i::jobs] for i in range(jobs) if files[i::jobs]]
    with ThreadPoolExecutor(jobs) as pool:
        found = pool.map(lambda batch: differing(args.program, root, batch), batches)
    wrong = sorted(f for batch in found for f in batch)
    if not wrong:
        print(f"check_format: {len(files)} files as {args.program} writes them")
        return 0
    if args.fix:
        subprocess.run([args.program, "-i", "--style=file", *wrong], cwd=root, check=True)
        for f in wrong:
            print(f"check_format: formatted {f}")
        return 0
    for f in wrong:
        print(f"{f}: not as {args.program} writes it (fix: {args.program} -i {f})")
    print(f"check_format: {len(wrong)} of {len(files)} files differ; tools/check_format.py --fix")
    return 1


if __name__ == "__main__":
    sys.exit(main())
