"""A loopback HTTPS server for the updater tests: serves the files of one directory,
and can redirect or cut a body short of its announced length.

    feed_server.py ROOT PORT CERT KEY

Prints "ready" once it listens, and runs until it is killed.
"""

import http.server
import pathlib
import ssl
import sys
import urllib.parse


class Handler(http.server.BaseHTTPRequestHandler):
    root = pathlib.Path(".")

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        kind, _, name = url.path.lstrip("/").partition("/")
        if kind == "redirect":
            self.send_response(302)
            self.send_header("Location", urllib.parse.parse_qs(url.query)["to"][0])
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        target = self.root / name
        if kind not in ("files", "truncated") or "/" in name or not target.is_file():
            self.send_error(404)
            return
        body = target.read_bytes()
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        announced = len(body) + (1000 if kind == "truncated" else 0)
        self.send_header("Content-Length", str(announced))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # Clients that refuse the certificate abort the handshake; that is expected.
        pass


def main():
    root, port, cert, key = sys.argv[1:5]
    Handler.root = pathlib.Path(root)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server = Server(("127.0.0.1", int(port)), Handler)
    # The handshake runs in the request's thread, so one failing client cannot
    # hold up the others.
    server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    print("ready", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
