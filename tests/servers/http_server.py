#!/usr/bin/env python3
# A local HTTP (or, with --cert and --key, HTTPS) server for the tests, on 127.0.0.1. Every
# request is stored in --out as <n>.json (method, path, headers in order, body in Base64).
# The answer's body is the content of the file "answer" in --out (empty when missing), its
# status the number in "status" (200), sent after the seconds in "delay" (0). A file "script"
# (a JSON list) overrides them one request at a time: each request takes its first entry,
# {"body": text, "status": number, "delay": seconds}, every key optional. "{n}" in any answer
# becomes the request's number. Requests are served in threads, so a late answer holds up no
# other request. A file "pages" (a JSON object) answers a request whose path (with its query)
# is one of its keys with that entry instead, leaving the script alone.
# Prints {"port": port} once listening; ends when its standard input closes.
import argparse
import base64
import json
import os
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def read(folder, name, default):
    try:
        with open(os.path.join(folder, name), "rb") as f:
            return f.read()
    except OSError:
        return default


def next_request(folder, lock, counter, request_path):
    """The request's number and its page or script entry (None when there is none)."""
    path = os.path.join(folder, "script")
    with lock:
        counter["n"] += 1
        try:
            with open(os.path.join(folder, "pages"), encoding="utf-8") as f:
                pages = json.load(f)
        except (OSError, ValueError):
            pages = {}
        if request_path in pages:
            return counter["n"], pages[request_path]
        try:
            with open(path, encoding="utf-8") as f:
                script = json.load(f)
        except (OSError, ValueError):
            script = []
        step = script.pop(0) if script else None
        if step is not None:
            with open(path + ".tmp", "w", encoding="utf-8") as f:
                json.dump(script, f)
            os.replace(path + ".tmp", path)
        return counter["n"], step


def make_handler(folder):
    counter = {"n": 0}
    lock = threading.Lock()

    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def answer(self):
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length) if length else b""
            n, step = next_request(folder, lock, counter, self.path)
            record = {
                "method": self.command,
                "path": self.path,
                "headers": [[k, v] for k, v in self.headers.items()],
                "body": base64.b64encode(body).decode(),
            }
            stem = os.path.join(folder, "%05d" % n)
            with open(stem + ".json.tmp", "w", encoding="utf-8") as f:
                json.dump(record, f, ensure_ascii=False)
            os.replace(stem + ".json.tmp", stem + ".json")
            if step is None:
                delay = float(read(folder, "delay", b"0"))
                reply = read(folder, "answer", b"")
                status = int(read(folder, "status", b"200"))
            else:
                delay = float(step.get("delay", 0))
                reply = step.get("body", "").encode()
                status = int(step.get("status", 200))
            reply = reply.replace(b"{n}", str(n).encode())
            time.sleep(delay)
            try:
                self.send_response(status)
                self.send_header("Content-Type", "text/xml; charset=utf-8")
                self.send_header("Content-Length", str(len(reply)))
                self.end_headers()
                if self.command != "HEAD":
                    self.wfile.write(reply)
            except OSError:
                pass  # the client stopped waiting

        do_GET = do_POST = do_HEAD = answer

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()

    server = ThreadingHTTPServer(("127.0.0.1", 0), make_handler(args.out))
    server.daemon_threads = True
    if args.cert:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(json.dumps({"port": server.server_address[1]}), flush=True)
    while sys.stdin.buffer.read1(4096):
        pass
    server.shutdown()


if __name__ == "__main__":
    main()
