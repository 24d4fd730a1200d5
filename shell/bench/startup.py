"""Start-up figures of the desktop shell next to a minimal GTK 3 + WebKitGTK program.

Usage: startup.py SHELL MINIMAL [RUNS]   (RUNS may also come from HV_BENCH_RUNS; 10)

Both programs show http://127.0.0.1:47615/, served here. For each run it takes the
time from just before exec to the page's /loaded request, then the program's
resident memory after a short settle. Runs alternate between the programs so drift
of the machine hits both alike. Exits non-zero only when a run fails.
"""

import http.server
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

PORT = 47615
URL = f"http://127.0.0.1:{PORT}/"
BUDGET = 1.15
LOAD_TIMEOUT = 30.0
SETTLE = 1.0
STOP_TIMEOUT = 5.0

PAGE = b"""<!doctype html><html><head><title>bench</title></head><body>start-up bench
<script>addEventListener('load', () => fetch('/loaded'));</script></body></html>"""


class PageServer(http.server.ThreadingHTTPServer):
    allow_reuse_address = True
    daemon_threads = True

    def __init__(self):
        self.loaded = threading.Event()
        self.loaded_at = 0.0
        super().__init__(("127.0.0.1", PORT), PageHandler)


class PageHandler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if self.path == "/loaded":
            # Stamped first, so the reply's own cost is not counted.
            self.server.loaded_at = time.monotonic()
            self.server.loaded.set()
        body = PAGE if self.path == "/" else b""
        self.send_response(200 if self.path in ("/", "/loaded") else 404)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def vmrss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError(f"no VmRSS for pid {pid}")


def stop(proc):
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(STOP_TIMEOUT)
        except subprocess.TimeoutExpired:
            proc.kill()
    proc.wait()


def run_once(server, name, argv, env):
    """One start of a program: (seconds to /loaded, KiB resident after the settle)."""
    server.loaded.clear()
    with tempfile.TemporaryFile("w+") as log:
        start = time.monotonic()
        proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=log)
        try:
            deadline = start + LOAD_TIMEOUT
            while not server.loaded.wait(0.05):
                if proc.poll() is not None or time.monotonic() > deadline:
                    log.seek(0)
                    sys.stderr.write(log.read())
                    why = f"exited with {proc.returncode}" if proc.returncode is not None else "timed out"
                    raise RuntimeError(f"{name} {why} before the page loaded")
            seconds = server.loaded_at - start
            time.sleep(SETTLE)
            return seconds, vmrss_kib(proc.pid)
        finally:
            stop(proc)


def summary(values):
    return statistics.median(values), min(values), max(values)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__.strip().splitlines()[2])
    programs = {"halvenrod": [sys.argv[1]], "minimal": [sys.argv[2], URL]}
    runs = int(sys.argv[3] if len(sys.argv) == 4 else os.environ.get("HV_BENCH_RUNS", "10"))

    server = PageServer()
    threading.Thread(target=server.serve_forever, daemon=True).start()
    # Private user directories: the tray's icon file and WebKit's caches stay out of
    # $HOME, and every run of a program finds what its previous runs left.
    scratch = tempfile.TemporaryDirectory()
    env = dict(os.environ)
    for var in ("XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "XDG_DATA_HOME"):
        env[var] = os.path.join(scratch.name, var.lower())
        os.makedirs(env[var], mode=0o700)

    results = {name: ([], []) for name in programs}
    try:
        # One uncounted start each, so the first counted run does not pay for a cold
        # page cache or empty WebKit directories.
        for name, argv in programs.items():
            run_once(server, name, argv, env)
        for _ in range(runs):
            for name, argv in programs.items():
                seconds, kib = run_once(server, name, argv, env)
                results[name][0].append(seconds * 1000)
                results[name][1].append(kib / 1024)
    except RuntimeError as error:
        print(f"run failed: {error}", file=sys.stderr)
        return 1
    finally:
        server.shutdown()
        scratch.cleanup()

    print(f"start-up, {runs} runs each (median, min-max)")
    print(f"{'':10} {'to /loaded (ms)':>22} {'RSS after load (MiB)':>26}")
    for name, (times, rss) in results.items():
        t, m = summary(times), summary(rss)
        print(f"{name:10} {t[0]:8.0f} ({t[1]:5.0f}-{t[2]:5.0f}) {m[0]:10.1f} ({m[1]:6.1f}-{m[2]:6.1f})")
    print(f"RSS is of the program's own process, {SETTLE:g} s after load; WebKit's web and network")
    print("processes are separate and not counted.")

    ratios = {}
    for index, figure in enumerate(("start-up", "memory")):
        ours = statistics.median(results["halvenrod"][index])
        ratios[figure] = ours / statistics.median(results["minimal"][index])
    print("ours/minimal: " + ", ".join(f"{figure} {ratio:.2f}x" for figure, ratio in ratios.items()))
    print(f"budget {BUDGET:.2f}x: " + ", ".join(
        f"{figure} {'PASS' if ratio <= BUDGET else 'OVER'}" for figure, ratio in ratios.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
