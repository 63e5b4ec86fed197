#!/usr/bin/env python3
"""Writes what a year database holds as text: its user_version, every statement of its catalogue,
and every row of every table in rowid order with the storage type of each value. Two upgraded
files compare equal exactly when their dumps do:

    NUVRI_GUNCELLENMIS_DOSYA=/tmp/once.mdb build/dev/bench/core/nuvri_upgrade_bench \\
        --benchmark_filter=EskiDuzen
    bench/core/yil_dokumu.py /tmp/once.mdb > /tmp/once.txt
    ... the same after the change, then: cmp /tmp/once.txt /tmp/sonra.txt
"""
import sqlite3
import sys


def dokum(yol, cikti):
    vt = sqlite3.connect(f"file:{yol}?mode=ro", uri=True)
    # The indexes sort in Turkish order; reading rows in rowid order never compares by it.
    vt.create_collation("TR", lambda a, b: (a > b) - (a < b))
    vt.text_factory = bytes
    cikti.write(f"user_version {vt.execute('PRAGMA user_version').fetchone()[0]}\n")
    nesneler = vt.execute("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name").fetchall()
    for tur, ad, tablo, sql in nesneler:
        cikti.write(f"{tur.decode()} {ad.decode()} {tablo.decode()}\n  {sql!r}\n")
    for tur, ad, _, _ in nesneler:
        if tur != b"table" or ad.startswith(b"sqlite_stat"):
            continue
        isim = ad.decode().replace('"', '""')
        sutunlar = [r[1].decode() for r in vt.execute(f'PRAGMA table_info("{isim}")')]
        secim = ", ".join(f'"{s}", typeof("{s}")' for s in (x.replace('"', '""') for x in sutunlar))
        sira = "" if ad == b"sqlite_sequence" else " ORDER BY _rowid_"
        rowid = "" if ad == b"sqlite_sequence" else "_rowid_, "
        cikti.write(f"== {isim}\n")
        for satir in vt.execute(f'SELECT {rowid}{secim} FROM "{isim}"{sira}'):
            cikti.write(repr(satir) + "\n")


if __name__ == "__main__":
    dokum(sys.argv[1], sys.stdout)
