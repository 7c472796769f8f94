#!/usr/bin/env python3
"""Runs clang-tidy over the sources of the libraries and programs, with the checks in .clang-tidy.

    check_tidy.py [--clang-tidy PROGRAM] [--jobs N] [--changed-since REF] BUILD_DIR [FILE...]

BUILD_DIR is a configured and built tree (its compile_commands.json names the files and their
flags; the build writes the generated headers they include). Tests, benchmarks and fuzz targets
are left out: they are not shipped, and parsing them would double the time. Naming files checks
only those. --changed-since checks only the sources changed since the commit where HEAD left REF
(or, on REF itself, by its last commit), and for a changed header the sources of the same name:
a whole run costs about 10 s of one core per file. Prints each finding once (a header's finding
comes from every file that includes it) and exits with 1 if there is any.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# Folders whose sources are checked: the libraries in their order, and the programs' tools.
LAYERS_TABLE = ROOT / "tools" / "layers.txt"
EXTRA_FOLDERS = ("tools",)
# Written by a program, not by hand.
GENERATED = {"ai/tables/values.cpp"}
DEFAULT_PROGRAM = "clang-tidy-14"
FINDING = re.compile(r"^(.+?):(\d+):(\d+): (warning|error): (.*)$")


def checked_folders():
    folders = []
    for line in LAYERS_TABLE.read_text(encoding="utf-8").splitlines():
        fields = line.split("#", 1)[0].split()
        if fields:
            folders.append(fields[0])
    return folders + list(EXTRA_FOLDERS)


def selected_files(build, named):
    entries = json.loads((build / "compile_commands.json").read_text(encoding="utf-8"))
    folders = set(checked_folders())
    files = []
    for entry in entries:
        path = Path(entry["directory"], entry["file"]).resolve()
        try:
            relative = path.relative_to(ROOT).as_posix()
        except ValueError:
            continue  # generated into the build folder
        if relative.split("/", 1)[0] not in folders or relative in GENERATED:
            continue
        if named and relative not in named:
            continue
        files.append(relative)
    return sorted(set(files))


def changed_since(reference):
    """Files changed between where HEAD left `reference` and the working tree, as stems."""

    def git(*arguments):
        return subprocess.run(
            ["git", *arguments], cwd=ROOT, capture_output=True, text=True, check=True
        ).stdout.strip()

    head = git("rev-parse", "HEAD")
    try:
        base = git("merge-base", reference, "HEAD")
    except subprocess.CalledProcessError:
        # A clone that holds no such branch (CI's own checkout, say) is taken to be on it.
        base = head
    if base == head:
        try:
            base = git("rev-parse", "HEAD~1")
        except subprocess.CalledProcessError:
            # A shallow clone has no parent to compare with: nothing is known to have changed.
            return set()
    changed = git("diff", "--name-only", base).splitlines()
    # A header's own source stands for it; its other includers are checked when they change.
    return {str(Path(f).with_suffix("")) for f in changed if f.endswith((".h", ".cpp"))}


def tidy(program, build, relative):
    started = time.monotonic()
    result = subprocess.run(
        [program, "-p", str(build), "--quiet", relative],
        cwd=ROOT,
        capture_output=True,
        text=True,
        check=False,
    )
    return relative, result, time.monotonic() - started


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--clang-tidy", default=DEFAULT_PROGRAM, dest="program")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--changed-since", metavar="REF", dest="reference")
    parser.add_argument("build")
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()
    build = Path(args.build).resolve()
    if not (build / "compile_commands.json").exists():
        sys.exit(f"check_tidy: no compile_commands.json in {build}: configure and build it first")

    named = {Path(f).resolve().relative_to(ROOT).as_posix() for f in args.files}
    files = selected_files(build, named)
    if named and len(files) != len(named):
        sys.exit(f"check_tidy: not in the build or not checked: {sorted(named - set(files))}")
    if args.reference:
        try:
            stems = changed_since(args.reference)
        except subprocess.CalledProcessError as failure:
            sys.exit(f"check_tidy: git cannot tell what changed since {args.reference}:\n"
                     f"{failure.stderr}")
        files = [f for f in files if str(Path(f).with_suffix("")) in stems]

    started = time.monotonic()
    findings = {}
    failures = []
    with ThreadPoolExecutor(args.jobs) as pool:
        for relative, result, _ in pool.map(lambda f: tidy(args.program, build, f), files):
            lines = result.stdout.splitlines()
            for number, line in enumerate(lines):
                match = FINDING.match(line)
                if not match:
                    continue
                location = Path(match.group(1)).resolve()
                try:
                    location = location.relative_to(ROOT)
                except ValueError:
                    pass
                key = (str(location), int(match.group(2)), int(match.group(3)), match.group(5))
                # The source line and the caret under it, as clang-tidy shows them.
                findings.setdefault(key, lines[number + 1 : number + 3])
            if result.returncode != 0 and not lines:
                failures.append(f"{relative}: {args.program} failed:\n{result.stderr}")

    for (path, line, column, message), context in sorted(findings.items()):
        print(f"{path}:{line}:{column}: {message}")
        for text in context:
            print(f"    {text}")
    for failure in failures:
        print(failure)
    elapsed = time.monotonic() - started
    print(
        f"check_tidy: {len(files)} files, {len(findings)} findings, "
        f"{elapsed:.0f} s on {args.jobs} jobs"
    )
    return 1 if findings or failures else 0


if __name__ == "__main__":
    sys.exit(main())
