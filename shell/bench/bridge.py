"""Round trip of one bridge call from a page to the shell and back.

Usage: bridge.py SHELL TLS_DIR [CALLS]   (CALLS defaults to 1000)

The test-configured shell trusts the certificate in TLS_DIR for 127.0.0.1 as its
development server's, so the page served here over https may use the bridge. The
page awaits a no-op getter CALLS times in a row. The page's clock ticks in whole
milliseconds, so calls are timed in blocks of ten and each block's time is shared
out among its calls.
"""

import http.server
import json
import os
import ssl
import statistics
import subprocess
import sys
import tempfile
import threading

PORT = 47615
SECURE_PORT = PORT + 1
BUDGET_MS = 1.0
TIMEOUT = 120.0

PAGE = """<!doctype html><html><body><script>
(async () => {
  const shell = window.__DESKTOP_SHELL__;
  for (let i = 0; i < 50; i++) await shell.invoke('plugin:app|version');  // warm-up
  const times = [];
  for (let block = 0; block < %d / 10; block++) {
    const start = performance.now();
    for (let i = 0; i < 10; i++) await shell.invoke('plugin:app|version');
    times.push((performance.now() - start) / 10);
  }
  await fetch('/report', {method: 'POST', body: JSON.stringify(times)});
})();
</script></body></html>"""


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if self.path == "/":
            self.send_response(302)
            self.send_header("Location", f"https://127.0.0.1:{SECURE_PORT}/bench")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        body = (PAGE % self.server.calls).encode() if self.path == "/bench" else b""
        self.send_response(200 if body else 404)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        self.server.shared["times"] = json.loads(body)
        self.server.shared["done"].set()
        self.send_response(204)
        self.end_headers()

    def log_message(self, *args):
        pass


def serve(port, shared, calls, tls_dir=None):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
    server.daemon_threads = True
    server.shared, server.calls = shared, calls
    if tls_dir:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(os.path.join(tls_dir, "cert.pem"), os.path.join(tls_dir, "key.pem"))
        server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    shell, tls_dir = sys.argv[1], sys.argv[2]
    calls = int(sys.argv[3]) if len(sys.argv) > 3 else 1000
    shared = {"done": threading.Event()}
    servers = [serve(PORT, shared, calls), serve(SECURE_PORT, shared, calls, tls_dir)]
    with tempfile.TemporaryDirectory() as runtime:
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        process = subprocess.Popen([shell], env=env, stderr=subprocess.DEVNULL)
        try:
            if not shared["done"].wait(TIMEOUT):
                print("run failed: the page did not report", file=sys.stderr)
                return 1
        finally:
            process.terminate()
            process.wait()
            for server in servers:
                server.shutdown()
    times = sorted(shared["times"])
    median = statistics.median(times)
    p90 = times[int(len(times) * 0.9)]
    print(f"bridge round trip of plugin:app|version, {len(times) * 10} calls in a row, per call in blocks of 10")
    print(f"  median {median:.3f} ms, p90 {p90:.3f} ms, min {times[0]:.3f} ms, max {times[-1]:.3f} ms,"
          f" mean {statistics.mean(times):.3f} ms")
    print(f"budget {BUDGET_MS:.0f} ms (median): {'PASS' if median < BUDGET_MS else 'OVER'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
