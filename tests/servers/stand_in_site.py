# What the stand-in web sites of the tests (sgk_site.py, eokul_site.py) share: the test's
# settings read from config.json on every request, the request log, cookies, the page
# handler's answer and the HTTPS server that prints its port and ends when its standard
# input closes.
import argparse
import json
import os
import ssl
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

_append_lock = threading.Lock()


def read_config(folder):
    """The test's settings (config.json in the site's folder); {} when missing or unreadable."""
    try:
        with open(os.path.join(folder, "config.json"), encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def append_json_line(path, entry):
    """Appends one JSON record as a line; every block of every site writes through one lock."""
    with _append_lock, open(path, "a", encoding="utf-8") as f:
        f.write(json.dumps(entry, ensure_ascii=False) + "\n")


def cookies(handler):
    """The request's cookies as a dict (values as sent)."""
    found = {}
    for part in (handler.headers.get("Cookie") or "").split(";"):
        if "=" in part:
            key, value = part.strip().split("=", 1)
            found[key] = value
    return found


class PageHandler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send(self, status, body=b"", headers=()):
        self.send_response(status)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Cache-Control", "no-store")
        for k, v in headers:
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def serve_https(make_handler):
    """Serves make_handler(--out) over HTTPS on 127.0.0.1 with --cert and --key."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    server = ThreadingHTTPServer(("127.0.0.1", 0), make_handler(args.out))
    server.daemon_threads = True
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(json.dumps({"port": server.server_address[1]}), flush=True)
    while sys.stdin.buffer.read1(4096):
        pass
    server.shutdown()
