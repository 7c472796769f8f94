#!/usr/bin/env python3
"""Checks that every source file includes only what its folder may use.

    check_layers.py [--table FILE] [--qt-headers DIR] [SOURCE_ROOT]

The folders and the Qt modules each may use come from tools/layers.txt. A file in a library folder
may include headers of its own folder and of the folders listed before it, and headers of the Qt
modules on its folder's line. Tests in a folder named after a library (tests/net/) may include that
folder and those before it; other tests, benchmarks, fuzz targets and tools may include every
folder. All of these may use any Qt module. No include may climb with "..", or name an absolute
path, since either reaches past the include roots the build gives each library.

A Qt header is known by its module folder (<QtGui/QColor>), or, named bare (<QColor>), by the Qt
include folder that holds it. Prints one line per fault and exits with 1 if there is any.
"""

import argparse
import glob
import os
import re
import sys
from pathlib import Path, PurePosixPath

# Folders that are not libraries: they use the libraries and may use any Qt module.
SUPPORT_FOLDERS = ("tests", "bench", "fuzz", "tools", "dist")
# A folder of tests named after a library (tests/net/) tests that library and what it is built on,
# so it may include no later folder; benchmarks and fuzz targets measure across the layers.
LAYERED_SUPPORT_FOLDER = "tests"
SOURCE_SUFFIXES = (".h", ".hh", ".hpp", ".hxx", ".c", ".cc", ".cpp", ".cxx", ".inc", ".ipp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_MODULE_FOLDER = re.compile(r"Qt([A-Z][A-Za-z0-9]*)")
ANY_MODULE = "*"


class Table:
    """The library folders in order, and the Qt modules each may use."""

    def __init__(self, path):
        self.layers = []
        self.qt = {}
        for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
            fields = line.split("#", 1)[0].split()
            if not fields:
                continue
            folder, modules = fields[0], fields[1:]
            if folder in self.qt:
                raise ValueError(f"{path}:{number}: {folder} is listed twice")
            if folder in SUPPORT_FOLDERS:
                raise ValueError(f"{path}:{number}: {folder} holds no library")
            self.layers.append(folder)
            self.qt[folder] = set(modules)
        # Files outside the libraries rank above all of them.
        self.top = len(self.layers)

    def rank(self, parts):
        """Where a file at these path parts (from the source root) stands in the order."""
        if parts[0] in self.qt:
            return self.layers.index(parts[0])
        if parts[0] == LAYERED_SUPPORT_FOLDER and len(parts) > 2 and parts[1] in self.qt:
            return self.layers.index(parts[1])
        return self.top

    def folder(self, parts):
        """The folder whose place in the order holds for a file: tests/net for tests/net/x.cpp."""
        if parts[0] == LAYERED_SUPPORT_FOLDER and len(parts) > 2 and parts[1] in self.qt:
            return f"{parts[0]}/{parts[1]}"
        return parts[0]

    def may_include(self, source, target):
        if source[0] in self.qt and target[0] not in self.qt:
            return False
        return self.rank(target) <= self.rank(source)

    def qt_allowed(self, folder, modules):
        if folder not in self.qt:
            return True
        allowed = self.qt[folder]
        return ANY_MODULE in allowed or bool(allowed & modules)

    def describe(self, folder):
        allowed = self.qt[folder]
        if not allowed:
            return "the standard library alone"
        if ANY_MODULE in allowed:
            return "any Qt module"
        return "Qt " + ", ".join(sorted(allowed))


class QtHeaders:
    """Which Qt module a header belongs to, found in the Qt include folder."""

    def __init__(self, folder):
        self.modules_of = {}
        for module_folder in glob.glob(os.path.join(folder, "Qt*")):
            match = QT_MODULE_FOLDER.fullmatch(os.path.basename(module_folder))
            if not match or not os.path.isdir(module_folder):
                continue
            for entry in os.scandir(module_folder):
                if entry.is_file():
                    self.modules_of.setdefault(entry.name, set()).add(match.group(1))
        if "QObject" not in self.modules_of:
            raise ValueError(f"{folder} holds no Qt headers (no QtCore/QObject)")

    def modules(self, parts):
        if len(parts) > 1:
            match = QT_MODULE_FOLDER.fullmatch(parts[0])
            return {match.group(1)} if match else set()
        return self.modules_of.get(parts[0], set())


def default_qt_headers():
    found = sorted(glob.glob("/usr/include/*/qt6")) + sorted(glob.glob("/usr/include/qt6"))
    return found[0] if found else None


def source_files(root, table):
    """Every source file of the known folders, and the faults of folders nobody listed."""
    files, faults = [], []
    known = set(table.layers) | set(SUPPORT_FOLDERS)
    for entry in sorted(os.scandir(root), key=lambda e: e.name):
        if not entry.is_dir() or entry.name.startswith("."):
            continue
        if entry.name not in known:
            if os.path.exists(os.path.join(entry.path, "CMakeLists.txt")):
                faults.append(f"{entry.name}/: a source folder missing from tools/layers.txt")
            continue
        for folder, subfolders, names in os.walk(entry.path):
            # Build folders may sit inside the tree; they hold generated code, not ours.
            subfolders[:] = sorted(
                s for s in subfolders
                if not s.startswith(".")
                and not os.path.exists(os.path.join(folder, s, "CMakeCache.txt")))
            for name in sorted(names):
                # Templates the build configures (version.h.in) are sources too.
                if name.removesuffix(".in").endswith(SOURCE_SUFFIXES):
                    files.append(PurePosixPath(os.path.relpath(os.path.join(folder, name), root)))
    return files, faults


class Checker:
    def __init__(self, root, table, qt_headers):
        self.root = Path(root)
        self.table = table
        self.qt = qt_headers
        self.files, self.faults = source_files(self.root, table)
        self.project_folders = set(table.layers) | set(SUPPORT_FOLDERS)

    def run(self):
        for path in self.files:
            text = (self.root / path).read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                match = INCLUDE.match(line)
                if match:
                    fault = self.check(path, match.group(1) == '"', match.group(2).strip())
                    if fault:
                        self.faults.append(f"{path}:{number}: {fault}")
        return self.faults

    def check(self, path, quoted, include):
        source = path.parts
        shown = f'"{include}"' if quoted else f"<{include}>"
        name = PurePosixPath(include)
        if name.is_absolute():
            return f"{shown} names an absolute path; name it from the source root"
        if ".." in name.parts:
            target = PurePosixPath(os.path.normpath(path.parent / name))
            return (f'{shown} climbs out of its folder; name it from the source root, as "{target}"'
                    f" (if {source[0]}/ may use it)")
        if quoted and (self.root / path.parent / name).is_file():
            return None
        if name.parts[0] in self.project_folders and (
                quoted or (self.root / name).exists() or (self.root / f"{name}.in").exists()):
            return self.check_folder(source, name.parts, shown)
        modules = self.qt.modules(name.parts)
        if modules:
            if self.table.qt_allowed(source[0], modules):
                return None
            return (f"{shown} is Qt {'/'.join(sorted(modules))}, which {source[0]}/ may not use"
                    f" (it uses {self.table.describe(source[0])})")
        if quoted:
            return self.check_found_elsewhere(source, name, shown)
        return None

    def check_folder(self, source, target, shown):
        if self.table.may_include(source, target):
            return None
        return f"{shown}: {self.table.folder(source)}/ may not use {self.table.folder(target)}/"

    def check_found_elsewhere(self, source, name, shown):
        """A quoted name that is not beside the file reaches another folder through an include
        path; it is fine only if some file it may mean is one the folder may use."""
        suffix = "/" + str(name)
        candidates = [f for f in self.files if ("/" + str(f)).endswith(suffix)]
        if not candidates or any(self.table.may_include(source, c.parts) for c in candidates):
            return None
        return (f"{shown} reaches {candidates[0]} through an include path, which "
                f"{self.table.folder(source)}/ may not use; name it from the source root")


def main():
    here = Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    parser.add_argument("root", nargs="?", default=str(here.parent),
                        help="the source root (default: the folder above tools/)")
    parser.add_argument("--table", default=None,
                        help="the layer table (default: tools/layers.txt under the source root)")
    parser.add_argument("--qt-headers", default=None,
                        help="the Qt include folder, holding QtCore/, QtGui/, ...")
    args = parser.parse_args()
    try:
        table = Table(args.table or os.path.join(args.root, "tools", "layers.txt"))
        qt_folder = args.qt_headers or default_qt_headers()
        if not qt_folder:
            raise ValueError("no Qt include folder found; name it with --qt-headers")
        checker = Checker(args.root, table, QtHeaders(qt_folder))
    except (OSError, ValueError) as error:
        print(f"check_layers: {error}", file=sys.stderr)
        return 2
    faults = checker.run()
    for fault in faults:
        print(fault)
    if faults:
        print(f"layering: {len(faults)} fault(s) in {len(checker.files)} files (tools/layers.txt"
              f" says what each folder may use)")
        return 1
    print(f"layering: {len(checker.files)} files include only what their folders may use")
    return 0


if __name__ == "__main__":
    sys.exit(main())
