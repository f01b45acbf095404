"""The scripts and the programs as a user calls them: --help, bad arguments, and where the demo writes.

usage: Arguments.py Scripts|TestScript|Demo PROGRAM|Bench PROGRAM

The scripts run from a copy of the checkout's scripts and presets, with the tools that they would call replaced by
stand-ins that write down each call: a refused argument must leave that record empty, and the copy as it was.
"""

import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECKOUT = pathlib.Path(__file__).resolve().parents[2]
PROGRAM = None

# Each stand-in writes its call into $RECORD. cmake configures by making the build folder, and builds in one step;
# ctest counts $TESTS_<preset> tests (1 by default) and ends with $STATUS_<preset> (0 by default). A ctest call without
# a preset, which reads no tests, goes to CTest itself and is not written down.
CTEST = shutil.which("ctest")
STAND_INS = {
    "dpkg-query": 'echo "dpkg-query $*" >>"$RECORD"; echo installed',
    "cmake": 'echo "cmake $*" >>"$RECORD"\n'
             'case $1 in --build) echo "[1/1] Linking CXX executable x" ;; --preset) mkdir -p "build/$2" ;; esac',
    "ctest": f'case " $* " in *" --preset "*) ;; *) exec {CTEST} "$@" ;; esac\n'
             'echo "ctest $*" >>"$RECORD"\n'
             'preset=$(echo "$*" | sed "s/.*--preset \\([a-z]*\\).*/\\1/")\n'
             'eval "tests=\\${TESTS_$preset:-1} status=\\${STATUS_$preset:-0}"\n'
             'case " $* " in *" --show-only "*) echo "Total Tests: $tests"; exit 0 ;; esac\n'
             'echo "100% tests passed, 0 tests failed out of $tests"; exit "$status"',
}
# ninja knows the targets of $TARGETS, one word each.
STAND_INS["ninja"] = ('echo "ninja $*" >>"$RECORD"\n'
                      'case " $TARGETS " in *" $5 "*) exit 0 ;; esac; echo "ninja: error: unknown target \'$5\'"; exit 1')
# What must not be reached here at all.
STAND_INS.update({name: f'echo "{name} $*" >>"$RECORD"; exit 1'
                  for name in ("apt-get", "sudo", "convert", "clang-tidy", "c++", "unshare")})


class Checkout:
    """A copy of the scripts and presets, and the stand-ins on the front of the PATH."""

    def __init__(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.folder.name, "checkout")
        shutil.copytree(CHECKOUT / "scripts", self.root / "scripts")
        shutil.copy(CHECKOUT / "CMakePresets.json", self.root)
        # Where scripts/demo reads the names of the scenes.
        (self.root / "sample/host/demo").mkdir(parents=True)
        shutil.copy(CHECKOUT / "sample/host/demo/Scenes.cpp", self.root / "sample/host/demo")
        tools = pathlib.Path(self.folder.name, "tools")
        tools.mkdir()
        for name, body in STAND_INS.items():
            (tools / name).write_text("#!/bin/sh\n" + body + "\n")
            (tools / name).chmod(0o755)
        self.record = pathlib.Path(self.folder.name, "record")
        self.environment = dict(os.environ, PATH=f"{tools}:{os.environ['PATH']}", RECORD=str(self.record))

    def run(self, script, *arguments, **environment):
        self.record.write_text("")
        return subprocess.run([self.root / "scripts" / script, *arguments], capture_output=True, text=True,
                              stdin=subprocess.DEVNULL, env=dict(self.environment, **environment), cwd=self.root)

    def calls(self):
        return self.record.read_text().splitlines()

    def files(self):
        return sorted(str(path.relative_to(self.root)) for path in self.root.rglob("*"))

    def close(self):
        self.folder.cleanup()


class Scripts(unittest.TestCase):
    def setUp(self):
        self.checkout = Checkout()
        self.addCleanup(self.checkout.close)

    def test_help_is_the_usage_and_does_nothing_else(self):
        cases = [(script, arguments) for script in sorted(os.listdir(CHECKOUT / "scripts")) if script != "packages.txt"
                 for arguments in (["--help"], ["-h"])] + [("build", ["release", "--help"]), ("test", ["-L", "x", "-h"]),
                                                           ("guide-code", ["out", "--help"])]
        for script, arguments in cases:
            with self.subTest(script=script, arguments=arguments):
                answer = self.checkout.run(script, *arguments)
                self.assertEqual((answer.returncode, answer.stderr), (0, ""))
                self.assertTrue(answer.stdout.startswith(f"usage: scripts/{script}"), answer.stdout)
                self.assertEqual(self.checkout.calls(), [])

    def test_a_bad_argument_gets_one_line_and_nothing_is_built_or_written(self):
        presets = ", ".join(preset["name"] for preset in
                            json.loads((CHECKOUT / "CMakePresets.json").read_text())["buildPresets"])
        cases = [
            ("build", [], f"name a preset: {presets}"),
            ("build", ["debug"], f'there is no preset "debug"; the presets are {presets}'),
            ("build", ["release", "--verbose"], "unknown option --verbose"),
            ("test", ["--bogus"], "--bogus is no option that it hands to CTest"),
            ("test", ["--preset", "release"], "--preset is no option that it hands to CTest"),
            ("test", ["menus"], 'unexpected argument "menus": it takes CTest options only'),
            ("test", ["-R", "Math", "extra"], 'unexpected argument "extra": it takes CTest options only'),
            ("test", ["-L"], "-L needs a value: -L REGEX"),
            ("test", ["-L", "--output-on-failure"], "-L needs a value: -L REGEX"),
            ("test", ["-R", "Math("], '-R takes a regular expression, not "Math(": Unmatched parentheses.'),
            ("test", ["--label-exclude=[a"], '--label-exclude takes a regular expression, not "[a": Unmatched [].'),
            ("test", ["-j", "abc"], '-j takes a whole number from 1, not "abc"'),
            ("test", ["-j0"], '-j takes a whole number from 1, not "0"'),
            ("test", ["--timeout=soon"], '--timeout takes a number of seconds, not "soon"'),
            ("test", ["--repeat", "until-fail"],
             '--repeat takes until-fail, until-pass or after-timeout, a colon and a count, not "until-fail"'),
            ("test", ["--output-on-failure=yes"], "--output-on-failure takes no value"),
            ("setup", ["now"], 'unexpected argument "now": it takes none'),
            ("setup", ["--yes"], "unknown option --yes"),
            ("demo", ["--bogus"], "unknown option --bogus"),
            ("demo", ["line", "--out"], "--out needs a folder"),
            ("demo", ["--out", "--list"], "--out needs a folder"),
            ("demo", ["--list", "line"], "--list takes no scene"),
            ("tidy", ["--fix"], "unknown option --fix"),
            ("tidy", ["nosuch.cpp"], 'there is no file "nosuch.cpp"'),
            ("check-package", ["release"], 'unexpected argument "release": it takes none'),
            ("check-package", ["--keep"], "unknown option --keep"),
            ("draw-feedback-icons", ["I_Point.bmp"], 'unexpected argument "I_Point.bmp": it takes none'),
            ("guide-code", [], "name a folder to write the guide's code into"),
            ("guide-code", ["out", "-x"], "unknown option -x"),
            ("guide-code", ["out", "prefix", "extra"], 'unexpected argument "extra": it takes a folder and a prefix'),
            ("guide-code", ["scripts/setup"], '"scripts/setup" is a file, not a folder'),
            ("guide-code", ["out", "nosuch"], 'there is no folder "nosuch"'),
            ("guide-code", ["out", "scripts"], 'no package is installed in "scripts"'),
            ("find-checkout-paths", [], "name a file or folder to search"),
            ("find-checkout-paths", ["--all", "."], "unknown option --all"),
            ("find-checkout-paths", ["nosuch"], 'there is no file or folder "nosuch"'),
        ]
        before = self.checkout.files()
        for script, arguments, problem in cases:
            with self.subTest(script=script, arguments=arguments):
                answer = self.checkout.run(script, *arguments)
                self.assertEqual((answer.returncode, answer.stdout), (2, ""))
                self.assertEqual(answer.stderr, f"scripts/{script}: {problem} (try --help)\n")
                self.assertEqual(self.checkout.calls(), [])
                self.assertEqual(self.checkout.files(), before)

    def test_a_target_is_looked_up_in_the_configured_tree_before_anything_is_built(self):
        # A tree that was configured before stays; one configured only to look the target up goes again.
        for configured, targets, status in ((False, ["nosuch"], 2), (True, ["quorlith-demo", "nosuch"], 2),
                                            (False, ["quorlith-demo"], 0)):
            with self.subTest(configured=configured, targets=targets):
                if configured:
                    (self.checkout.root / "build/release").mkdir(parents=True)
                before = self.checkout.files()
                answer = self.checkout.run("build", "release", *targets, TARGETS="all quorlith-demo")
                built = [call for call in self.checkout.calls() if call.startswith("cmake --build")]
                if status:
                    self.assertEqual((answer.returncode, answer.stdout), (2, ""))
                    self.assertEqual(answer.stderr,
                                     'scripts/build: there is no target "nosuch" in the release preset (try --help)\n')
                    self.assertEqual((built, self.checkout.files()), ([], before))
                else:
                    self.assertEqual(answer.returncode, 0, answer.stderr)
                    self.assertEqual(built, ["cmake --build --preset release --target quorlith-demo"])
                shutil.rmtree(self.checkout.root / "build", ignore_errors=True)


class TestScript(unittest.TestCase):
    """scripts/test over both presets, with a CTest that finds and passes as it is told."""

    def setUp(self):
        self.checkout = Checkout()
        self.addCleanup(self.checkout.close)

    def runs(self, *arguments, **environment):
        """The script's answer, and the calls that ran tests: a preset and the options that followed it."""
        answer = self.checkout.run("test", *arguments, **environment)
        runs = [call.split("--preset ")[1].split(" ", 1) for call in self.checkout.calls()
                if call.startswith("ctest") and "--show-only" not in call]
        return answer, runs

    def test_the_options_go_to_each_run_and_only_those_that_choose_tests_to_the_count(self):
        # A value after an equals sign is handed on as the next argument, the one form that CTest takes of every option.
        answer, runs = self.runs("-L", "menus", "--label-exclude=slow", "-j", "3", "--timeout=60", "--output-on-failure",
                                 TESTS_release="5")
        self.assertEqual(answer.returncode, 0, answer.stderr)
        self.assertEqual([preset for preset, _ in runs], ["release", "sanitize"])
        for _, options in runs:
            self.assertTrue(options.endswith(" -L menus --label-exclude slow -j 3 --timeout 60 --output-on-failure"),
                            options)
        counts = [call for call in self.checkout.calls() if "--show-only" in call]
        self.assertEqual(counts, [f"ctest --preset {preset} --show-only -L menus --label-exclude slow"
                                  for preset in ("release", "sanitize")])

    def test_a_preset_without_a_chosen_test_says_so_and_the_other_still_runs(self):
        cases = [
            ({"TESTS_release": "0"}, ["sanitize"], 0, "No test of the release preset is chosen by -R Math"),
            ({"TESTS_sanitize": "0"}, ["release"], 0, "No test of the sanitize preset is chosen by -R Math"),
            ({"TESTS_release": "0", "TESTS_sanitize": "0"}, [], 1, "No test of the sanitize preset is chosen by -R Math"),
        ]
        for counts, expected, status, said in cases:
            with self.subTest(counts=counts):
                answer, runs = self.runs("-R", "Math", **counts)
                self.assertEqual(([preset for preset, _ in runs], answer.returncode), (expected, status))
                self.assertIn(said, answer.stdout)
                expected_error = "scripts/test: -R Math chooses no test in either preset\n" if status else ""
                self.assertEqual(answer.stderr, expected_error)

    def test_failed_tests_fail_the_script(self):
        answer, runs = self.runs(STATUS_release="8")
        self.assertEqual((answer.returncode, [preset for preset, _ in runs]), (8, ["release"]))


class Program(unittest.TestCase):
    """A program started in an empty folder of its own."""

    name = None

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.here = pathlib.Path(folder.name)

    def run_program(self, *arguments):
        return subprocess.run([PROGRAM, *arguments], capture_output=True, text=True, cwd=self.here,
                              stdin=subprocess.DEVNULL)

    def check_help(self):
        for arguments in (["--help"], ["-h"]):
            with self.subTest(arguments=arguments):
                answer = self.run_program(*arguments)
                self.assertEqual((answer.returncode, answer.stderr), (0, ""))
                self.assertTrue(answer.stdout.startswith(f"usage: {self.name}"), answer.stdout)

    def check_refusals(self, cases):
        for arguments, problem in cases:
            with self.subTest(arguments=arguments):
                answer = self.run_program(*arguments)
                self.assertEqual((answer.returncode, answer.stdout), (2, ""))
                self.assertEqual(answer.stderr, f"{self.name}: {problem} (try --help)\n")
                self.assertEqual(list(self.here.iterdir()), [])


class Demo(Program):
    name = "quorlith-demo"

    def test_help(self):
        self.check_help()

    def test_a_bad_argument_gets_one_line_and_nothing_is_written(self):
        self.check_refusals([
            (["--bogus"], 'there is no option "--bogus"'),
            (["line", "--out"], "--out needs a folder"),
            (["--out", "--list"], "--out needs a folder"),
            (["--list", "line"], "--list takes no scene"),
        ])
        answer = self.run_program("nosuch")
        self.assertEqual((answer.returncode, answer.stderr), (2, 'quorlith-demo: there is no scene "nosuch" (try --list)\n'))

    def test_the_script_refuses_a_scene_before_building_and_names_the_scenes_of_the_demo(self):
        scenes = ", ".join(line.split()[0] for line in self.run_program("--list").stdout.splitlines())
        checkout = Checkout()
        self.addCleanup(checkout.close)
        answer = checkout.run("demo", "line", "nosuch")
        self.assertEqual((answer.returncode, answer.stdout), (2, ""))
        self.assertEqual(answer.stderr, f'scripts/demo: there is no scene "nosuch"; the scenes are {scenes} (try --help)\n')
        self.assertEqual(checkout.calls(), [])

    def test_the_pictures_go_where_the_usage_says_and_the_demo_says_where(self):
        self.assertIn("by default the folder quorlith-demo in the current folder", self.run_program("-h").stdout)
        for arguments, folder in ((["line"], "quorlith-demo"), (["--out", "pictures", "line"], "pictures")):
            with self.subTest(arguments=arguments):
                # A second run writes the same picture again, and says so too.
                for _ in range(2):
                    answer = self.run_program(*arguments)
                    self.assertEqual(answer.returncode, 0, answer.stderr)
                    self.assertEqual(answer.stdout.splitlines()[-1], f"Wrote 1 picture into {folder}")
                pictures = [str(path.relative_to(self.here)) for path in self.here.rglob("*")]
                self.assertEqual(sorted(pictures), [folder, f"{folder}/line-1-inputs.png"])
                shutil.rmtree(self.here / folder)


class Bench(Program):
    name = "quorlith-bench"

    def test_help(self):
        self.check_help()

    def test_a_bad_flag_gets_one_line(self):
        self.check_refusals([
            (["--bogus"], 'unknown flag "--bogus", or one that needs =VALUE'),
            (["--benchmark_filter"], 'unknown flag "--benchmark_filter", or one that needs =VALUE'),
            (["--benchmark_list_tests", "Menu"], 'unexpected argument "Menu"'),
            (["--benchmark_format=bogus"], '--benchmark_format takes console, json or csv, not "bogus"'),
            (["--benchmark_out_format=xml"], '--benchmark_out_format takes console, json or csv, not "xml"'),
            (["--benchmark_time_unit=min"], '--benchmark_time_unit takes ns, us, ms or s, not "min"'),
            (["--benchmark_color=bogus"], '--benchmark_color takes auto, true or false, not "bogus"'),
            (["--benchmark_list_tests=maybe"], '--benchmark_list_tests takes true or false, not "maybe"'),
            (["--benchmark_min_time=abc"], '--benchmark_min_time takes a number, not "abc"'),
            (["--benchmark_repetitions=2.5"], '--benchmark_repetitions takes a whole number, not "2.5"'),
            (["--benchmark_filter=Menu("],
             "--benchmark_filter takes a regular expression, not \"Menu(\": Mismatched '(' and ')' in regular expression"),
        ])

    def test_a_filter_that_chooses_nothing_fails(self):
        answer = self.run_program("--benchmark_filter=NoSuchBenchmark")
        self.assertEqual((answer.returncode, answer.stdout), (1, ""))
        self.assertEqual(answer.stderr, "Failed to match any benchmarks against regex: NoSuchBenchmark\n")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__.strip())
    case, *rest = sys.argv[1:]
    PROGRAM = rest[0] if rest else None
    unittest.main(argv=[sys.argv[0], case], verbosity=2)
