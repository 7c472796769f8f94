#!/usr/bin/env python3
"""The layering gate fails when it should.

A small tree that keeps every rule, in each of the forms the rules allow, passes the include
checker; the same tree with one fault added fails it, with the fault reported at its file and
line. A small CMake project gets the same treatment from the build's link check.
"""

import argparse
import importlib.util
import shutil
import subprocess
import sys
import unittest
from pathlib import Path

OPTIONS = None

# Every rule kept: own folder, earlier folders, the Qt modules of the folder's line (by module
# folder, bare, lowercase, module header), generated and moc files, a system header that shares a
# library's name, tests held to their library, benchmarks, fuzz targets and tools free, build
# folders skipped. lobby/ is last but one; directory/ is listed but absent.
CLEAN = {
    "CMakeLists.txt": "",
    "tools/layers.txt": None,  # the real table
    "rules/cards.h": "#pragma once\n#include <array>\n",
    "rules/cards.cpp": '#include "rules/cards.h"\n\n#include <vector>\n',
    "ai/tables/values.h": '#pragma once\n#include "rules/cards.h"\n',
    "ai/expert.cpp": '#include "tables/values.h"\n#include "ai/tables/values.h"\n',
    "net/version.h.in": "#pragma once\n",
    "net/message.h": '#pragma once\n#include "rules/cards.h"\n#include <QByteArray>\n',
    "net/message.cpp": ('#include "net/message.h"\n#include "net/version.h"\n'
                        "#include <QtNetwork/QTcpSocket>\n#include <net/if.h>\n"
                        '#include "message.moc"\n'),
    "host/server.h": '#pragma once\n#include "ai/tables/values.h"\n#include "net/message.h"\n',
    "host/server.cpp": '#include "host/server.h"\n#include <QTcpServer>\n#include <QtCore>\n',
    "store/tally.cpp": '#include "host/server.h"\n#include <QSqlDatabase>\n',
    "assets/picture.cpp": "#include <QtGui/QColor>\n#include <qaction.h>\n#include <QPixmap>\n",
    "sound/player.h": '#pragma once\n#include "assets/picture.h"\n#include <QSoundEffect>\n',
    "talk/chat.h": '#pragma once\n#include "sound/player.h"\n#include <QTextBrowser>\n',
    "client/board.h": '#pragma once\n#include "talk/chat.h"\n#include <QWidget>\n',
    "app/window.cpp": '#include "client/board.h"\n#include <QtCharts/QChart>\n#include <QtSvg>\n',
    "lobby/finder.cpp": '#include "app/window.h"\n#include <QUdpSocket>\n#include <QListView>\n',
    "tests/host/testclient.h": '#pragma once\n#include "host/server.h"\n#include <QSignalSpy>\n',
    "tests/app/test_window.cpp": ('#include "testclient.h"\n#include "tests/host/testclient.h"\n'
                                  '#include "app/window.h"\n#include <QtTest>\n'),
    "tests/dist/test_programs.cpp": '#include "lobby/finder.h"\n',
    "bench/ai/bench_players.cpp": '#include "host/server.h"\n',
    "fuzz/fuzz_message.cpp": '#include "net/message.h"\n#include <QImage>\n',
    "tools/showcase.h": '#pragma once\n#include "app/window.h"\n',
    "tools/shots.cpp": '#include "tools/showcase.h"\n',
    "build/CMakeCache.txt": "",
    "build/net/mocs.cpp": '#include "../../app/window.h"\n',
    "tests/build-asan/CMakeCache.txt": "",
    "tests/build-asan/rules/mocs.cpp": '#include "../../../app/window.h"\n',
}

# One fault each: the file it is put in, its text, and what the report must say about it.
FAULTS = [
    ("net/climb.cpp", '#include "net/message.h"\n#include "../host/server.h"\n',
     'climbs out of its folder; name it from the source root, as "host/server.h"'),
    ("client/climb.cpp", '#include "./../app/window.h"\n', "climbs out of its folder"),
    ("tests/net/climb.cpp", "#include <../net/message.h>\n", "climbs out of its folder"),
    ("net/later.cpp", '#include "host/server.h"\n', "net/ may not use host/"),
    ("lobby/later.cpp", '  #  include   "directory/server.h"\n', "lobby/ may not use directory/"),
    ("net/test.cpp", '#include "tests/host/testclient.h"\n', "net/ may not use tests/host/"),
    ("tests/net/test_later.cpp", '#include "client/board.h"\n', "tests/net/ may not use client/"),
    ("rules/bare.cpp", '#include "message.h"\n',
     '"message.h" reaches net/message.h through an include path'),
    ("net/absolute.cpp", '#include "/usr/include/stdio.h"\n', "names an absolute path"),
    ("net/gui.cpp", "#include <QtGui/QColor>\n",
     "<QtGui/QColor> is Qt Gui, which net/ may not use (it uses Qt Core, Network)"),
    ("host/gui.cpp", "#include <QColor>\n", "<QColor> is Qt Gui, which host/ may not use"),
    ("store/gui.cpp", '#include "QPixmap"\n', '"QPixmap" is Qt Gui, which store/ may not use'),
    ("rules/core.h", "#include <QString>\n",
     "<QString> is Qt Core, which rules/ may not use (it uses the standard library alone)"),
    ("ai/core.cpp", "#include <QtCore>\n", "Qt Core, which ai/ may not use"),
    ("talk/sql.cpp", "#include <qsqldatabase.h>\n", "Qt Sql, which talk/ may not use"),
    ("client/network.cpp", "#include <QTcpSocket>\n", "Qt Network, which client/ may not use"),
    ("host/widgets.h.in", "#include <QtWidgets/QWidget>\n", "Qt Widgets, which host/ may not use"),
    ("talk/sound.cpp", "#include <QSoundEffect>\n", "Qt Multimedia, which talk/ may not use"),
    ("music/CMakeLists.txt", "", "music/: a source folder missing from tools/layers.txt"),
]

# The link check: a tiny project of interface libraries standing for rules/, net/ and host/, and
# fake Qt modules, built with the real table and the real check.
LINK_PROJECT = {
    "CMakeLists.txt": """cmake_minimum_required(VERSION 3.25)
project(layering_fixture LANGUAGES NONE)
include({source}/tools/layers.cmake)
foreach(module Core Gui Network Widgets Sql Platform)
    add_library(Qt6::${{module}} INTERFACE IMPORTED)
    add_library(Qt::${{module}} INTERFACE IMPORTED)
endforeach()
foreach(folder rules net host tests)
    add_subdirectory(${{folder}})
endforeach()
foreach(folder rules net host tests)
    quintara_check_layers(${{folder}})
endforeach()
""",
    "rules/CMakeLists.txt": "add_library(quintara_rules INTERFACE)\n",
    "net/CMakeLists.txt": ("add_library(quintara_net INTERFACE)\n"
                           "target_link_libraries(quintara_net INTERFACE quintara_rules Qt6::Core"
                           " Qt6::Network Qt6::Platform\n"
                           "    $<$<BOOL:$<TARGET_PROPERTY:Qt6::Gui,INTERFACE_READ_ONLY>>:Qt6::Core>)\n"),
    "host/CMakeLists.txt": ("add_library(quintara_host INTERFACE)\n"
                            "target_link_libraries(quintara_host INTERFACE quintara_net quintara_rules"
                            " $<BUILD_INTERFACE:Qt::Network>)\n"),
    "tests/CMakeLists.txt": ("add_library(testsupport INTERFACE)\n"
                             "target_link_libraries(testsupport INTERFACE quintara_host Qt6::Widgets)\n"),
}

LINK_FAULTS = [
    ("net/CMakeLists.txt", "target_link_libraries(quintara_net INTERFACE Qt6::Gui)",
     "quintara_net links Qt Gui, but net/ may use only Qt Core, Network"),
    ("rules/CMakeLists.txt", "target_link_libraries(quintara_rules INTERFACE Qt::Core)",
     "quintara_rules links Qt Core, but rules/ uses the standard library alone"),
    ("rules/CMakeLists.txt", "target_link_libraries(quintara_rules INTERFACE Qt6::Platform)",
     "quintara_rules links Qt Platform, but rules/ uses the standard library alone"),
    ("net/CMakeLists.txt", "target_link_libraries(quintara_net INTERFACE quintara_host)",
     "quintara_net links quintara_host of host/, which net/ may not use"),
    ("net/CMakeLists.txt", "target_link_libraries(quintara_net INTERFACE testsupport)",
     "quintara_net links testsupport of tests/, which net/ may not use"),
    ("host/CMakeLists.txt",
     "add_library(hostwidgets INTERFACE)\n"
     "target_link_libraries(hostwidgets INTERFACE $<BUILD_INTERFACE:Qt6::Widgets>)",
     "hostwidgets links Qt Widgets, but host/ may use only Qt Core, Network"),
    ("host/CMakeLists.txt",
     "add_subdirectory(tool)\n",
     "hosttool links Qt Sql, but host/"),
    ("net/CMakeLists.txt", "target_link_libraries(quintara_net INTERFACE /usr/lib/libQt6Gui.so)",
     "quintara_net links Qt Gui"),
]
LINK_EXTRA_FILES = {
    "host/tool/CMakeLists.txt": ("add_library(hosttool INTERFACE)\n"
                                 "target_link_libraries(hosttool INTERFACE quintara_host Qt6Sql)\n"),
}


def write_tree(root, files):
    if root.exists():
        shutil.rmtree(root)
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        if text is None:
            shutil.copyfile(Path(OPTIONS.source) / name, path)
        else:
            path.write_text(text, encoding="utf-8")


def check_includes(root, qt_headers=None):
    return subprocess.run(
        [sys.executable, str(Path(OPTIONS.source) / "tools" / "check_layers.py"),
         "--qt-headers", str(qt_headers or OPTIONS.qt_headers), str(root)],
        capture_output=True, text=True, timeout=60)


def configure(root):
    return subprocess.run(
        [OPTIONS.cmake, "-G", "Ninja", "-S", str(root), "-B", str(root / "build")],
        capture_output=True, text=True, timeout=60)


def load_checker():
    path = Path(OPTIONS.source) / "tools" / "check_layers.py"
    spec = importlib.util.spec_from_file_location("check_layers", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


class IncludeGate(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.checker = load_checker()
        cls.qt = cls.checker.QtHeaders(OPTIONS.qt_headers)

    def faults(self, root):
        table = self.checker.Table(root / "tools" / "layers.txt")
        return self.checker.Checker(root, table, self.qt).run()

    def test_clean_tree_passes(self):
        root = Path(OPTIONS.work) / "clean"
        write_tree(root, CLEAN)
        self.assertEqual(self.faults(root), [])
        result = check_includes(root)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_each_fault_is_reported(self):
        for number, (name, text, expected) in enumerate(FAULTS):
            with self.subTest(file=name):
                root = Path(OPTIONS.work) / f"fault{number}"
                write_tree(root, dict(CLEAN, **{name: text}))
                faults = self.faults(root)
                self.assertEqual(len(faults), 1, faults)
                line = text.count("\n", 0, text.rfind("#include")) + 1
                where = f"{name}:{line}: " if name.endswith(("cpp", "h", "in")) else ""
                self.assertTrue(faults[0].startswith(where), faults[0])
                self.assertIn(expected, faults[0])

    def test_command_fails_on_a_fault(self):
        root = Path(OPTIONS.work) / "command"
        name, text, expected = FAULTS[0]
        write_tree(root, dict(CLEAN, **{name: text}))
        result = check_includes(root)
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        self.assertIn(expected, result.stdout)

    def test_missing_qt_headers_fail_loudly(self):
        root = Path(OPTIONS.work) / "noqt"
        write_tree(root, CLEAN)
        result = check_includes(root, qt_headers=root / "nowhere")
        self.assertEqual(result.returncode, 2, result.stdout + result.stderr)
        self.assertIn("holds no Qt headers", result.stderr)


class LinkGate(unittest.TestCase):
    def project(self, extra=None):
        files = {name: text.format(source=OPTIONS.source) if name == "CMakeLists.txt" else text
                 for name, text in LINK_PROJECT.items()}
        files.update(LINK_EXTRA_FILES)
        if extra:
            name, text = extra
            files[name] = files[name] + text + "\n"
        return files

    def test_clean_project_configures(self):
        root = Path(OPTIONS.work) / "links-clean"
        write_tree(root, self.project())
        result = configure(root)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_each_fault_is_refused(self):
        for number, (name, text, expected) in enumerate(LINK_FAULTS):
            with self.subTest(link=text):
                root = Path(OPTIONS.work) / f"links{number}"
                write_tree(root, self.project((name, text)))
                result = configure(root)
                self.assertNotEqual(result.returncode, 0, result.stdout)
                self.assertIn(expected, " ".join(result.stderr.split()))


def main():
    global OPTIONS
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--qt-headers", required=True)
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--work", required=True)
    OPTIONS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
