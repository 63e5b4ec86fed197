#!/usr/bin/env python3
# A local stand-in for the maker's remote services, on 127.0.0.1, for the tests of the
# remote-services client. Every request is stored in --out as <n>.json (method, path, headers,
# body in Base64, the SOAP method, its parameters and, for the SQL methods, the SQL as it
# arrived decoded). SQL_ReturnDataSET and SQL_ExecuteSQL_ReturnRSValueField run the SQL on the
# SQLite database --db and answer "<length>:<Base64 of zlib of the UTF-8 data set>" in the
# recordset XML persistence format; SQL_ExecuteSQL runs it and answers "1"; a failing
# statement answers "SQL EXECUTE ERROR:" and the reason.
# Switches, files in --out read at every request:
#   "faults":  a JSON list, one entry taken per request: {"status": n, "body": text} answers
#              with that raw body, {"drop": true} closes the connection without an answer.
#   "results": a JSON object, method -> result text, in place of the method's own answer.
# Other methods: Ping -> "PNG", GetTokenRingForUser -> "TKN-" + username, isValidTokenRing ->
# "TRUE", GetGlobalProperties -> a property object, anything else -> "1".
# The data-backup service's methods keep the works in --out/works ({school code: [{tarih,
# calismaNo, calismaAdi, dataPassword, data}]}, which tests may write too):
#   ReceiveDataFromUser      stores the work (one per work number and school code) -> "1"
#   ReceiveDataListFromUser  "date{®}no{®}name{®}password{®®}" per work, "" when none
#   SendDataToUser           the work's data when the work password matches, else ""
#   DeleteUserData           "1" when the work was there with that password, else "0"
# Prints {"port": port} once listening; ends when its standard input closes.
import argparse
import base64
import json
import os
import re
import sqlite3
import sys
import threading
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from xml.etree import ElementTree
from xml.sax.saxutils import escape, quoteattr

SOAP = "{http://schemas.xmlsoap.org/soap/envelope/}"
SCHEMA = ("<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
          "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882' "
          "xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>\n"
          "<s:Schema id='RowsetSchema'>\n<s:ElementType name='row' content='eltOnly'>\n")
NAME = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")


def take(folder, lock, name, as_list):
    path = os.path.join(folder, name)
    with lock:
        try:
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
        except (OSError, ValueError):
            return None
        if not as_list:
            return data
        if not data:
            return None
        step = data.pop(0)
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            json.dump(data, f)
        os.replace(path + ".tmp", path)
        return step


def data_set(cursor):
    names = [d[0] for d in cursor.description]
    rows = cursor.fetchall()
    types = []
    for i, _ in enumerate(names):
        sample = next((r[i] for r in rows if r[i] is not None), None)
        if isinstance(sample, bool) or isinstance(sample, int):
            types.append("i4")
        elif isinstance(sample, float):
            types.append("float")
        elif isinstance(sample, bytes):
            types.append("bin.hex")
        else:
            types.append("string")
    attrs = [n if NAME.match(n) else "c%d" % i for i, n in enumerate(names)]
    out = [SCHEMA]
    for i, n in enumerate(names):
        extra = "" if attrs[i] == n else " rs:name=%s" % quoteattr(n)
        out.append("<s:AttributeType name='%s'%s rs:number='%d' rs:nullable='true'>"
                   "<s:datatype dt:type='%s'/></s:AttributeType>\n" % (attrs[i], extra, i + 1, types[i]))
    out.append("<s:extends type='rs:rowbase'/>\n</s:ElementType>\n</s:Schema>\n<rs:data>\n")
    for r in rows:
        cells = []
        for i, v in enumerate(r):
            if v is None:
                continue
            text = v.hex().upper() if isinstance(v, bytes) else str(v)
            cells.append(" %s=%s" % (attrs[i], quoteattr(text)))
        out.append("<z:row%s/>\n" % "".join(cells))
    out.append("</rs:data>\n</xml>")
    return "".join(out)


def pack(text):
    data = text.encode("utf-8")
    return "%d:%s" % (len(data), base64.b64encode(zlib.compress(data)).decode())


def run_sql(db, sql, lock):
    # The service speaks its own dialect; the few forms the client sends are put into SQLite's.
    sql = re.sub(r"(?i)\bselect\s+top\s+(\d+)\s+(.*)$", r"SELECT \2 LIMIT \1", sql.strip(), flags=re.S)
    with lock:
        con = sqlite3.connect(db)
        try:
            cur = con.execute(sql)
            if cur.description is None:
                con.commit()
                return None
            return data_set(cur)
        finally:
            con.close()


BACKUP_METHODS = ("ReceiveDataFromUser", "ReceiveDataListFromUser", "SendDataToUser", "DeleteUserData")


def backup_answer(method, params, path, lock):
    with lock:
        try:
            with open(path, encoding="utf-8") as f:
                works = json.load(f)
        except (OSError, ValueError):
            works = {}
        mine = works.setdefault(params.get("okulKodu", ""), [])
        number = params.get("calismaNo", "")
        found = next((w for w in mine if w["calismaNo"] == number), None)
        matches = found is not None and found["dataPassword"] == params.get("dataPassword")
        if method == "ReceiveDataListFromUser":
            return "".join("%s{®}%s{®}%s{®}%s{®®}" % (w["tarih"], w["calismaNo"], w["calismaAdi"], w["dataPassword"])
                           for w in mine)
        if method == "SendDataToUser":
            return found["data"] if matches else ""
        if method == "DeleteUserData" and not matches:
            return "0"
        if found:
            mine.remove(found)
        if method == "ReceiveDataFromUser":
            mine.append({"tarih": "18.12.2026 10:30:00", "calismaNo": number,
                         "calismaAdi": params.get("calismaAdi", ""),
                         "dataPassword": params.get("dataPassword", ""), "data": params.get("data", "")})
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            json.dump(works, f, ensure_ascii=False)
        os.replace(path + ".tmp", path)
        return "1"


def make_handler(folder, db):
    counter = {"n": 0}
    lock = threading.Lock()
    db_lock = threading.Lock()

    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def do_POST(self):
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length) if length else b""
            with lock:
                counter["n"] += 1
                n = counter["n"]
            record = {"path": self.path, "headers": [[k, v] for k, v in self.headers.items()],
                      "body": base64.b64encode(body).decode(), "method": "", "params": {}}
            try:
                envelope = ElementTree.fromstring(body)
                call = list(envelope.find(SOAP + "Body"))[0]
                record["method"] = call.tag.split("}")[-1]
                record["params"] = {p.tag.split("}")[-1]: (p.text or "") for p in call}
            except (ElementTree.ParseError, IndexError, TypeError, AttributeError):
                pass
            method, params = record["method"], record["params"]
            if "sql" in params:
                try:
                    record["sql"] = zlib.decompress(base64.b64decode(params["sql"])).decode("cp1254")
                except (ValueError, zlib.error):
                    record["sql"] = None
            with open(os.path.join(folder, "%05d.json" % n), "w", encoding="utf-8") as f:
                json.dump(record, f, ensure_ascii=False)

            fault = take(folder, lock, "faults", True)
            if fault and fault.get("drop"):
                self.close_connection = True
                self.connection.shutdown(2)
                return
            if fault:
                return self.send(int(fault.get("status", 200)), fault.get("body", "").encode())
            results = take(folder, lock, "results", False) or {}
            if method in results:
                result = results[method]
            elif method in BACKUP_METHODS:
                result = backup_answer(method, params, os.path.join(folder, "works"), lock)
            elif method == "Ping":
                result = "PNG"
            elif method == "GetTokenRingForUser":
                result = "TKN-" + params.get("username", "")
            elif method == "isValidTokenRing":
                result = "TRUE"
            elif method == "GetGlobalProperties":
                result = '{"isDataServeraAlindi":"1","isDBExist":"1","mebKodu":"123456",' \
                         '"okulAdi":"Deneme Okulu","kemruOkulKodu":77}'
            elif method in ("SQL_ReturnDataSET", "SQL_ExecuteSQL_ReturnRSValueField", "SQL_ExecuteSQL"):
                try:
                    answer = run_sql(db, record.get("sql") or "", db_lock)
                    result = "1" if method == "SQL_ExecuteSQL" else pack(answer or "")
                except sqlite3.Error as e:
                    result = "SQL EXECUTE ERROR:" + str(e)
            else:
                result = "1"
            reply = ("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                     "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                     "<%sResponse xmlns=\"urn:test\"><%sResult>%s</%sResult></%sResponse>"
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
    parser.add_argument("--db", required=True)
    args = parser.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", 0), make_handler(args.out, args.db))
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(json.dumps({"port": server.server_address[1]}), flush=True)
    while sys.stdin.buffer.read1(4096):
        pass
    server.shutdown()


if __name__ == "__main__":
    main()
