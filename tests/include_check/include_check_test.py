#!/usr/bin/env python3
"""scripts/check_includes.py on the small tree in fixture/: it passes as committed (every allowed
direction appears there once) and fails, naming the file and the rule, when one forbidden include
is added, or when a file of src/ lies outside every group of the floor table.

Usage: include_check_test.py <check_includes.py>
"""

import pathlib
import shutil
import subprocess
import sys
import tempfile

FIXTURE = pathlib.Path(__file__).resolve().parent / "fixture"

# (file of the fixture, created when it is not there, line added to it, words the report must
# contain)
FORBIDDEN = [
    ("src/features/daily/application/daily_controller.cpp", '#include "engine/engine.h"',
     "engine/api/"),
    ("src/core/utils/clock.h", '#include "host/host_main.h"', "never includes host/"),
    ("src/features/daily/application/daily_controller.cpp",
     '#include "platform/windowing/window_system.h"', "never includes platform/windowing/"),
    # A feature's logic never reaches a screen, its own or another's.
    ("src/features/weekly/application/weekly_controller.cpp",
     '#include "features/daily/presentation/daily_page.h"',
     'features/weekly/application (floor "feature logic") is below features/daily/presentation'),
    ("src/features/weekly/application/weekly_controller.cpp",
     '#include "features/weekly/presentation/weekly_page.h"',
     'features/weekly/application (floor "feature logic") is below features/weekly/presentation'),
    # Screens never include one another, also not through a relative path.
    ("src/features/weekly/presentation/weekly_page.h",
     '#include "../../daily/presentation/daily_page.h"',
     'features/weekly/presentation and features/daily/presentation share the floor "screens"'),
    # Nor do two features' controllers.
    ("src/features/weekly/application/weekly_controller.cpp",
     '#include "features/daily/application/daily_controller.h"', 'share the floor "feature logic"'),
    # The helpers of core/utils sit below the records, its rules over records above them: a file
    # pattern places planner_rules.h apart from its folder.
    ("src/data/models/planner_time_block.h", '#include "core/utils/planner_rules.h"',
     'data/models (floor "records and looks") is below core/utils rules'),
    ("src/core/utils/clock.h", '#include "data/models/planner_time_block.h"',
     'core/utils helpers (floor "helpers") is below data/models'),
    # Shared widgets never reach up into a screen.
    ("src/core/widgets/card.h",
     '#include "features/weekly/presentation/weekly_page.h"',
     'core/widgets (floor "rules over records and shared controls") is below'),
    ("src/features/notes/notes_controller.h", "#pragma once", "no group of the floor table holds it"),
    ("platform/sql/database.h", '#include "engine/api/engine_context.h"',
     "platform/ never includes engine/"),
    ("platform/sql/database.h", '#include "core/utils/clock.h"', "platform/ never includes src/"),
    ("platform/windowing/window_system.h", "#include <host/host_main.h>",
     "platform/ never includes host/"),
    ("engine/engine.h", '#include "host/host_main.h"', "engine/ never includes host/"),
    ("host/host_main.h", '#include "features/daily/application/daily_controller.h"',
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
            existed = path.exists()
            original = path.read_text() if existed else ""
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(original + line + "\n")
            result = run(checker, root)
            if existed:
                path.write_text(original)
            else:
                path.unlink()
            where = f"{file}:{len(original.splitlines()) + 1}:" if existed else f"{file}:"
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
