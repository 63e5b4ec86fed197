#!/usr/bin/env python3
# A local stand-in for the maker's data-backup service, on 127.0.0.1, for the online backup's
# tests. It keeps the works in --out/works ({school code: [{tarih, calismaNo, calismaAdi,
# dataPassword, data}]}, written by the tests too) and stores every request as <n>.json
# (path, headers, body in Base64, the SOAP method and its parameters).
#   ReceiveDataFromUser      stores the work (one per work number and school code) -> "1"
#   ReceiveDataListFromUser  "date{®}no{®}name{®}password{®®}" per work, "" when none
#   SendDataToUser           the work's data when the work password matches, else ""
#   DeleteUserData           "1" when the work was there with that password, else "0"
# Switches, files in --out read at every request: "faults", a JSON list, one entry taken per
# request ({"status": n, "body": text} answers so, {"drop": true} closes the connection);
# "results", a JSON object, method -> result text in place of the method's own.
# Prints {"port": port} once listening; ends when its standard input closes.
import argparse
import base64
import json
import os
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from xml.etree import ElementTree
from xml.sax.saxutils import escape

SOAP = "{http://schemas.xmlsoap.org/soap/envelope/}"


def load(path, default):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return default


def save(path, data):
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False)
    os.replace(path + ".tmp", path)


def answer(method, params, works_path):
    works = load(works_path, {})
    school = params.get("okulKodu", "")
    mine = works.setdefault(school, [])
    number = params.get("calismaNo", "")
    found = next((w for w in mine if w["calismaNo"] == number), None)
    if method == "ReceiveDataFromUser":
        if found:
            mine.remove(found)
        mine.append({"tarih": "18.12.2026 10:30:00", "calismaNo": number,
                     "calismaAdi": params.get("calismaAdi", ""),
                     "dataPassword": params.get("dataPassword", ""), "data": params.get("data", "")})
        save(works_path, works)
        return "1"
    if method == "ReceiveDataListFromUser":
        return "".join("%s{®}%s{®}%s{®}%s{®®}" % (w["tarih"], w["calismaNo"], w["calismaAdi"], w["dataPassword"])
                       for w in mine)
    matches = found is not None and found["dataPassword"] == params.get("dataPassword")
    if method == "SendDataToUser":
        return found["data"] if matches else ""
    if method == "DeleteUserData":
        if not matches:
            return "0"
        mine.remove(found)
        save(works_path, works)
        return "1"
    return ""


def make_handler(folder):
    counter = {"n": 0}
    lock = threading.Lock()
    works_path = os.path.join(folder, "works")

    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def do_POST(self):
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length) if length else b""
            record = {"path": self.path, "headers": [[k, v] for k, v in self.headers.items()],
                      "body": base64.b64encode(body).decode(), "method": "", "params": {}}
            try:
                call = list(ElementTree.fromstring(body).find(SOAP + "Body"))[0]
                record["method"] = call.tag.split("}")[-1]
                record["params"] = {p.tag.split("}")[-1]: (p.text or "") for p in call}
            except (ElementTree.ParseError, IndexError, TypeError, AttributeError):
                pass
            with lock:
                counter["n"] += 1
                with open(os.path.join(folder, "%05d.json" % counter["n"]), "w", encoding="utf-8") as f:
                    json.dump(record, f, ensure_ascii=False)
                faults = load(os.path.join(folder, "faults"), [])
                fault = None
                if faults:
                    fault = faults.pop(0)
                    save(os.path.join(folder, "faults"), faults)
                results = load(os.path.join(folder, "results"), {})
                method = record["method"]
                result = results[method] if method in results else answer(method, record["params"], works_path)
            if fault and fault.get("drop"):
                self.close_connection = True
                self.connection.shutdown(2)
                return
            if fault:
                return self.send(int(fault.get("status", 200)), fault.get("body", "").encode())
            reply = ("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                     "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                     "<%sResponse xmlns=\"http://yedek.example/\"><%sResult>%s</%sResult></%sResponse>"
                     "</soap:Body></soap:Envelope>" % (method, method, escape(result), method, method))
            self.send(200, reply.encode("utf-8"))

        def send(self, status, reply):
            try:
                self.send_response(status)
                self.send_header("Content-Type", "text/xml; charset=utf-8")
                self.send_header("Content-Length", str(len(reply)))
                self.end_headers()
                self.wfile.write(reply)
            except OSError:
                pass

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", 0), make_handler(args.out))
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(json.dumps({"port": server.server_address[1]}), flush=True)
    while sys.stdin.buffer.read1(4096):
        pass
    server.shutdown()


if __name__ == "__main__":
    main()
