"""Configures the shell in scratch directories with the options packagers and the
Makefile use, and checks what each build would make and how it compiles."""

import json
import os
import re
import subprocess
import tempfile
import unittest

CMAKE = os.environ.get("HV_CMAKE", "cmake")
SHELL_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ROOT = os.path.dirname(SHELL_DIR)


def configure(options):
    """Configures a scratch build with `options`; answers its targets and the
    compiler command of each source."""
    with tempfile.TemporaryDirectory() as build:
        done = subprocess.run([CMAKE, "-S", SHELL_DIR, "-B", build, *options], capture_output=True, text=True)
        if done.returncode != 0:
            raise AssertionError(f"cmake {' '.join(options)} failed:\n{done.stderr}")
        listed = subprocess.run([CMAKE, "--build", build, "--target", "help"], capture_output=True, text=True,
                                check=True).stdout
        targets = {match.group(1) for match in re.finditer(r"^\.\.\. (\S+)", listed, re.MULTILINE)}
        with open(os.path.join(build, "compile_commands.json")) as commands:
            compiles = [entry["command"] for entry in json.load(commands)]
        return targets, compiles


class ConfigureTest(unittest.TestCase):
    def test_options_decide_the_test_shell_and_warnings_as_errors(self):
        cases = [
            # options, builds the test shell, builds the core tests, stops at warnings
            ([], True, True, False),
            (["-DCMAKE_BUILD_TYPE=Release"], True, True, False),
            (["-DHV_BUILD_TESTS=OFF"], False, False, False),
            (["-DHV_BUILD_TESTS=OFF", "-DHV_BUILD_BENCH=ON", "-DHV_WERROR=ON"], True, False, True),
            (["-DCMAKE_BUILD_TYPE=Release", "-DHV_WERROR=ON"], True, True, True),
        ]
        for options, test_shell, core_tests, werror in cases:
            with self.subTest(options=options):
                targets, compiles = configure(options)
                self.assertIn("halvenrod", targets)
                self.assertEqual("halvenrod-test-shell" in targets, test_shell)
                self.assertEqual("hv_core_tests" in targets, core_tests)
                self.assertTrue(compiles)
                stopping = [" -Werror " in command + " " for command in compiles]
                self.assertEqual(set(stopping), {werror})

    def test_the_makefile_builds_stop_at_warnings(self):
        for target in ["build", "build-run"]:
            with self.subTest(target=target):
                # Free of the settings of a make this test may run under.
                env = {k: v for k, v in os.environ.items() if k not in ("MAKEFLAGS", "MFLAGS", "MAKELEVEL")}
                planned = subprocess.run(["make", "-n", "-C", ROOT, "--no-print-directory", target],
                                         capture_output=True, text=True, check=True, env=env).stdout
                # A recipe line continued with a backslash is one command.
                lines = planned.replace("\\\n", " ").splitlines()
                configures = [line for line in lines if line.startswith("cmake -S shell")]
                self.assertEqual(len(configures), 1, planned)
                self.assertIn("-DHV_WERROR=ON", configures[0].split())


if __name__ == "__main__":
    unittest.main()
