#!/usr/bin/env python3
# A local HTTP server of files for the download tests, on 127.0.0.1. GET and HEAD of a path
# answer with the file of that path under --root (404 when there is none). A file beside it
# named <file>.length holds the size a HEAD answer announces instead of the real one, for a
# server that promises more than it sends. Every request is stored in --out as <n>.json
# (method, path, headers in order). A .html file goes out as a page, every other as bytes.
# With --by-host the files of a request lie in the subfolder named by the first label of its
# Host header ("bir.localhost:port" -> <root>/bir/...), so one server stands for several mirrors;
# a file <root>/<label>.noanswer makes the server close such a request's connection unanswered.
# Prints {"port": port} once listening; ends when its standard input closes.
import argparse
import json
import os
import sys
import threading
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def make_handler(root, out, by_host=False):
    counter = {"n": 0}
    lock = threading.Lock()

    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def record(self):
            with lock:
                counter["n"] += 1
                n = counter["n"]
            stem = os.path.join(out, "%05d" % n)
            record = {
                "method": self.command,
                "path": self.path,
                "headers": [[k, v] for k, v in self.headers.items()],
            }
            with open(stem + ".json.tmp", "w", encoding="utf-8") as f:
                json.dump(record, f, ensure_ascii=False)
            os.replace(stem + ".json.tmp", stem + ".json")

        def answer(self):
            self.record()
            relative = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path).lstrip("/")
            if by_host:
                label = (self.headers.get("Host") or "").split(":")[0].split(".")[0]
                if not label or os.path.isfile(os.path.join(root, label + ".noanswer")):
                    self.close_connection = True
                    return
                relative = label + "/" + relative
            path = os.path.realpath(os.path.join(root, relative))
            inside = path.startswith(os.path.realpath(root) + os.sep)
            if not inside or not os.path.isfile(path):
                body = b"not found"
                self.send_response(404)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                if self.command != "HEAD":
                    self.wfile.write(body)
                return
            with open(path, "rb") as f:
                body = f.read()
            length = len(body)
            if self.command == "HEAD" and os.path.isfile(path + ".length"):
                with open(path + ".length") as f:
                    length = int(f.read().strip())
            try:
                self.send_response(200)
                kind = "text/html; charset=utf-8" if path.endswith(".html") else "application/octet-stream"
                self.send_header("Content-Type", kind)
                self.send_header("Content-Length", str(length))
                self.end_headers()
                if self.command != "HEAD":
                    self.wfile.write(body)
            except OSError:
                pass  # the client stopped waiting

        do_GET = do_HEAD = answer

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--by-host", action="store_true")
    args = parser.parse_args()

    server = ThreadingHTTPServer(("127.0.0.1", 0), make_handler(args.root, args.out, args.by_host))
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(json.dumps({"port": server.server_address[1]}), flush=True)
    while sys.stdin.buffer.read1(4096):
        pass
    server.shutdown()


if __name__ == "__main__":
    main()
