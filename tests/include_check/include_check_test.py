#!/usr/bin/env python3
"""scripts/check_includes.py on the small tree in fixture/: it passes as committed (every allowed
direction appears there once) and fails, naming the file and the rule, when one forbidden include
is added.

Usage: include_check_test.py <check_includes.py>
"""

import pathlib
import shutil
import subprocess
import sys
import tempfile

FIXTURE = pathlib.Path(__file__).resolve().parent / "fixture"

# (file of the fixture, line added to it, words the report must contain)
FORBIDDEN = [
    ("src/features/notes/notes_controller.cpp", '#include "engine/engine.h"', "engine/api/"),
    ("src/core/clock.h", '#include "host/host_main.h"', "never includes host/"),
    ("src/features/notes/notes_controller.cpp", '#include "platform/windowing/window_system.h"',
     "never includes platform/windowing/"),
    ("src/features/board/board_controller.cpp",
     '#include "features/notes/presentation/notes_page.h"', "another feature's presentation/"),
    ("src/features/board/presentation/board_page.h",
     '#include "../../notes/presentation/notes_page.h"', "another feature's presentation/"),
    ("platform/sql/database.h", '#include "engine/api/engine_context.h"',
     "platform/ never includes engine/"),
    ("platform/sql/database.h", '#include "core/clock.h"', "platform/ never includes src/"),
    ("platform/windowing/window_system.h", "#include <host/host_main.h>",
     "platform/ never includes host/"),
    ("engine/engine.h", '#include "host/host_main.h"', "engine/ never includes host/"),
    ("host/host_main.h", '#include "features/notes/notes_controller.h"',
     "host/ never includes src/"),
]


def run(checker, root):
    return subprocess.run([sys.executable, str(checker), str(root)], capture_output=True, text=True)


def main():
    checker = pathlib.Path(sys.argv[1]).resolve()
    failures = []
    with tempfile.TemporaryDirectory() as temp:
        root = pathlib.Path(temp) / "tree"
        shutil.copytree(FIXTURE, root)
        clean = run(checker, root)
        if clean.returncode != 0:
            failures.append(f"the committed fixture fails:\n{clean.stdout}{clean.stderr}")
        for file, line, words in FORBIDDEN:
            path = root / file
            original = path.read_text()
            path.write_text(original + line + "\n")
            result = run(checker, root)
            path.write_text(original)
            expected_line = len(original.splitlines()) + 1
            where = f"{file}:{expected_line}:"
            if result.returncode != 1:
                failures.append(f"{file} + {line}: exit {result.returncode}, expected 1")
            elif where not in result.stdout or words not in result.stdout:
                failures.append(f"{file} + {line}: report lacks '{where}' or '{words}':\n"
                                f"{result.stdout}")
            elif len(result.stdout.splitlines()) != 1:
                failures.append(f"{file} + {line}: more than the added line reported:\n"
                                f"{result.stdout}")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(FORBIDDEN) + 1 - len(failures)} of {len(FORBIDDEN) + 1} cases passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
