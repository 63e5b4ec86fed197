#!/usr/bin/env python3
# A local SMTP server for the tests and benchmarks, on 127.0.0.1: one port that requires
# STARTTLS and one with TLS from the first byte, login required on both. Recipients whose
# name begins with "ret" are refused. Every message received is stored in --out as <n>.eml
# (as received) and <n>.json (envelope, login, decoded headers, body and attachments).
# Prints {"starttls": port, "tls": port} once listening; ends when its standard input closes.
import argparse
import asyncio
import base64
import email
import email.policy
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult


class Store:
    def __init__(self, folder, parse):
        self.folder = folder
        self.parse = parse
        self.count = 0

    def save(self, kind, session, envelope):
        self.count += 1
        stem = os.path.join(self.folder, "%05d" % self.count)
        raw = envelope.original_content
        with open(stem + ".eml", "wb") as f:
            f.write(raw)
        info = {
            "port": kind,
            "tls": session.ssl is not None or kind == "tls",
            "login": session.auth_data.login.decode() if session.auth_data else None,
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
        }
        if self.parse:
            info.update(describe(raw))
        with open(stem + ".json.tmp", "w", encoding="utf-8") as f:
            json.dump(info, f, ensure_ascii=False)
        os.replace(stem + ".json.tmp", stem + ".json")


def describe(raw):
    msg = email.message_from_bytes(raw, policy=email.policy.default)
    body = msg.get_body(preferencelist=("plain",))
    text = body.get_content() if body is not None else ""
    attachments = []
    for part in msg.iter_attachments():
        attachments.append({
            "filename": part.get_filename(),
            "content_type": part.get_content_type(),
            "data": base64.b64encode(part.get_payload(decode=True)).decode(),
        })
    return {
        "subject": str(msg["subject"] or ""),
        "from": str(msg["from"] or ""),
        "to": str(msg["to"] or ""),
        "body": text.replace("\r\n", "\n"),
        "body_transfer_encoding": body["Content-Transfer-Encoding"] if body is not None else None,
        "attachments": attachments,
    }


class Handler:
    def __init__(self, store, kind):
        self.store = store
        self.kind = kind

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.split("@")[0].lower().startswith("ret"):
            return "550 5.1.1 Alici reddedildi"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.store.save(self.kind, session, envelope)
        return "250 OK"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--no-parse", action="store_true")
    args = parser.parse_args()

    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(args.cert, args.key)
    store = Store(args.out, not args.no_parse)

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = auth_data.login == args.user.encode() and auth_data.password == args.password.encode()
        return AuthResult(success=ok, handled=False, auth_data=auth_data if ok else None)

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)

    def starttls():
        return SMTP(Handler(store, "starttls"), hostname="nuvri-test", tls_context=context,
                    require_starttls=True, auth_required=True, authenticator=authenticator,
                    loop=loop)

    def implicit():
        return SMTP(Handler(store, "tls"), hostname="nuvri-test", auth_required=True,
                    auth_require_tls=False, authenticator=authenticator, loop=loop)

    plain = loop.run_until_complete(loop.create_server(starttls, "127.0.0.1", 0))
    secure = loop.run_until_complete(loop.create_server(implicit, "127.0.0.1", 0, ssl=context))
    ports = {"starttls": plain.sockets[0].getsockname()[1],
             "tls": secure.sockets[0].getsockname()[1]}
    print(json.dumps(ports), flush=True)

    def stdin_closed():
        if not sys.stdin.buffer.read1(4096):
            loop.stop()

    loop.add_reader(sys.stdin.fileno(), stdin_closed)
    loop.run_forever()


if __name__ == "__main__":
    main()
