#!/usr/bin/env python3
# A small stand-in for SGK's insured-registration site, over HTTPS on 127.0.0.1, for the tests
# of the embedded browser and the one-by-one notification window. It serves the login page,
# the entry and exit pages and the two query pages under /SigortaliTescil with the element ids
# the program uses; every page but the login needs the session cookie, else it redirects to the
# login page. The test's settings are read from "config.json" in --out on every request:
#   first:   identity numbers that get the first-registration button ("button2")
#   old:     identity numbers shown the older entry form ("tx_IsGirTarGG")
#   results: identity number -> the text of its query result page
# Each login is stored as login-<n>.json (the posted values); every change of a page's field
# is appended to alanlar.jsonl ({"ad", "deger", "sayfa"}). Prints {"port": port} once
# listening; ends when its standard input closes.
import html
import json
import os
import threading
import urllib.parse

from stand_in_site import PageHandler, read_config, serve_https

ROOT = "/SigortaliTescil"
LOGIN = ROOT + "/amp/loginldap"
ENTRY = ROOT + "/jsp/sigortaliTescil.jsp"
EXIT = ROOT + "/jsp/istenAyrilis.jsp"
ACTION = ROOT + "/amp/sigortaliTescilAction"

SELECT_HH = '<option value="E">Evet</option><option value="H">Hayır</option>'
SECTORS = ('<option value="">Seçiniz</option>'
           '<option value="10">10 - TİCARET, BÜRO, EĞİTİM VE GÜZEL SANATLAR</option>'
           '<option value="13">13 - GENEL İŞLER</option>')
SIGTUR = ''.join('<option>%s</option>' % t for t in (
    "7 - Çırak", "19 - Stajyer", "37 - Tamamlayıcı ya da Alan Eğitimi Gören Öğrenciler"))
OGRENIM = ''.join('<option value="%d">%d</option>' % (i, i) for i in range(0, 10))
GOREV = ''.join('<option value="%02d">%02d</option>' % (i, i) for i in range(1, 7))

# Records the order in which the page's fields were changed (window.sira), and tells the site
# each change, so that a test can see what a browser it does not drive put into the page.
RECORDER = """<script>
window.sira = [];
document.addEventListener('change', function (e) {
  var t = e.target; window.sira.push(t.id || t.name);
  fetch('/SigortaliTescil/alan', {method: 'POST', headers: {'Content-Type': 'application/json'},
        body: JSON.stringify({ad: t.id || t.name, deger: t.value, sayfa: location.pathname})});
}, true);
</script>"""


def page(title, body):
    return ("<!DOCTYPE html><html><head><meta charset='utf-8'><title>%s</title></head>"
            "<body>%s%s</body></html>" % (title, RECORDER, body)).encode("utf-8")


def login_page():
    fields = "".join('<p>%s <input type="%s" id="%s" name="%s"></p>' % (
        n, "password" if "sifre" in n or "password" in n else "text", n, n)
        for n in ("j_username", "isyeri_kod", "j_password", "isyeri_sifre", "isyeri_guvenlik"))
    return page("Giriş", '<h3>SGK Sigortalı Tescil Girişi</h3><form method="post" action="%s">%s'
                '<input type="submit" id="buttonOK" name="buttonOK" value="Giriş"></form>' % (LOGIN, fields))


def entry_page(config):
    first = json.dumps(config.get("first", []))
    old = json.dumps(config.get("old", []))
    tek = """<template id="formTek"><h4>İşe Giriş Bildirgesi</h4>
      Gün <input id="tx_TekIsGirTarGG"> Ay <input id="tx_TekIsGirTarAA"> Yıl <input id="tx_TekIsGirTarYY">
      <select id="sigtur"><option value="">Seçiniz</option>%s</select>
      Meslek <input id="cbMeslek"> <select id="csgbiskolukod">%s</select>
      <select id="cmb_terormagduru">%s</select><select id="cmb_Ozurkod">%s</select>
      <select id="cmb_eskiHukumlu">%s</select><select id="cmb_ogrenimDurum">%s</select>
      <select id="30gundenaz">%s</select><select id="cbgorev">%s</select>
      <input type="button" id="kaydet" value="Kaydet"></template>""" % (
        SIGTUR, SECTORS, SELECT_HH, SELECT_HH, SELECT_HH, OGRENIM, SELECT_HH, GOREV)
    eski = """<template id="formEski"><h4>İşe Giriş Bildirgesi (eski)</h4>
      Gün <input id="tx_IsGirTarGG"> Ay <input id="tx_IsGirTarAA"> Yıl <input id="tx_IsGirTarYY">
      <select id="cmb_SigTur"><option value="">Seçiniz</option>%s</select>
      Meslek <input name="cbMeslek"> <select name="csgbiskolukod">%s</select>
      <select id="cmb_eskiHukumlu">%s</select>
      <select id="cmb_Ozurkod">%s</select>
      <select id="cmb_ogrenimDurum">%s</select>
      <select id="30gundenaz">%s</select><select id="cbgorev">%s</select></template>""" % (
        SIGTUR, SECTORS, SELECT_HH, SELECT_HH, OGRENIM, SELECT_HH, GOREV)
    script = """<script>
var ilk = %s, eski = %s;
function kisiSorgula() {
  var tc = document.getElementById('tckno').value;
  var k = document.getElementById('kisi');
  var b = ilk.indexOf(tc) >= 0
    ? '<input type="button" id="button2" value="İlk Tescil" onclick="formAc()">'
    : '<input type="button" id="button3" value="Tekrar Tescil" onclick="formAc()">';
  k.innerHTML = 'T.C. Kimlik No: ' + tc + ' <input type="hidden" id="jobid" name="jobid" value="">' + b;
}
function formAc() {
  var tc = document.getElementById('tckno').value;
  var t = document.getElementById(eski.indexOf(tc) >= 0 ? 'formEski' : 'formTek');
  document.getElementById('form').appendChild(t.content.cloneNode(true));
}
</script>""" % (first, old)
    body = """<h3>Sigortalı İşe Giriş</h3>%s
      Uyruk <select id="cmb_uyruk"><option value="1">TÜRKİYE</option><option value="2">SURİYE</option>
      <option value="3">ALMANYA</option></select>
      TC <input id="tckno"> <input type="button" id="button1" value="Sorgula" onclick="kisiSorgula()">
      <div id="kisi"></div><div id="form"></div>%s%s""" % (script, tek, eski)
    return page("İşe Giriş", body)


def exit_page():
    names = ("belgetur1", "gun1", "heu1", "isegirisgun1", "isegirisay1", "istencikgun1", "istencikay1",
             "eksikgunsayisi", "eksikgunnedeni", "belgetur2", "gun2", "heu2", "isegirisgun2",
             "isegirisay2", "eksikgunsayisi2", "eksikgunnedeni2", "txtnedenKodu", "cbMeslek",
             "cbMeslekAciklama")
    # The page fills the exit days itself; the program is expected to empty them.
    fields = "".join('%s <input id="%s" value="%s"> ' % (n, n, "15" if n.startswith("istencik") else "")
                     for n in names)
    body = """<h3>Sigortalı İşten Ayrılış</h3>
      TC <input id="tckno"> Gün <input id="tx_TekIsCikTarGG"> Ay <input id="tx_TekIsCikTarAA">
      Yıl <input id="tx_TekIsCikTarYY">
      <input type="button" id="button1" value="Sorgula" onclick="kisiSorgula()">
      <div id="kisi"></div>
      <div id="formCikis" style="display:none">%s <select id="csgbiskolukod">%s</select></div>
      <script>function kisiSorgula() {
        document.getElementById('kisi').innerText = 'T.C. Kimlik No: ' + document.getElementById('tckno').value;
        document.getElementById('formCikis').style.display = 'block';
      }</script>""" % (fields, SECTORS)
    return page("İşten Ayrılış", body)


def query_page(kind):
    return page("Sorgulama", """<h3>Sorgulama</h3><form method="get" action="%s">
      <input type="hidden" name="jobid" value="sonuc"><input type="hidden" name="tur" value="%s">
      Kimlik No <input id="kimlikno" name="kimlikno">
      <input type="submit" id="sorgulabtn" value="Sorgula"></form>""" % (ACTION, kind))


def result_page(config, tc):
    text = config.get("results", {}).get(tc, "Kayıt bulunamadı.")
    return page("Sonuç", "<pre>%s</pre>" % html.escape(text))


def make_handler(folder):
    lock = threading.Lock()
    counter = {"n": 0}

    def config():
        return read_config(folder)

    class Handler(PageHandler):

        def logged_in(self):
            return "oturum=acik" in (self.headers.get("Cookie") or "")

        def do_GET(self):
            url = urllib.parse.urlsplit(self.path)
            query = urllib.parse.parse_qs(url.query)
            if url.path == LOGIN:
                return self.send(200, login_page())
            if not self.logged_in():
                return self.send(302, b"", [("Location", LOGIN)])
            if url.path == ENTRY:
                return self.send(200, entry_page(config()))
            if url.path == EXIT:
                return self.send(200, exit_page())
            if url.path == ACTION:
                job = query.get("jobid", [""])[0]
                if job in ("sorgulama", "ayrilissorgula"):
                    return self.send(200, query_page(job))
                if job == "sonuc":
                    return self.send(200, result_page(config(), query.get("kimlikno", [""])[0].strip()))
            if url.path == ROOT + "/jsp/anasayfa.jsp":
                # A document link that opens in a window of its own.
                return self.send(200, page("Ana Sayfa", "<h3>Hoş geldiniz</h3><a id=\"belge\" target=\"_blank\" "
                                                        "href=\"%s/jsp/anasayfa.jsp?belge=1\">Belge</a>" % ROOT))
            return self.send(404, page("Yok", "Sayfa bulunamadı"))

        def do_POST(self):
            length = int(self.headers.get("Content-Length") or 0)
            data = self.rfile.read(length).decode("utf-8") if length else ""
            if urllib.parse.urlsplit(self.path).path == ROOT + "/alan":
                with lock:
                    with open(os.path.join(folder, "alanlar.jsonl"), "a", encoding="utf-8") as f:
                        f.write(json.dumps(json.loads(data), ensure_ascii=False) + "\n")
                return self.send(204, b"")
            if urllib.parse.urlsplit(self.path).path != LOGIN:
                return self.send(404, b"")
            values = {k: v[0] for k, v in urllib.parse.parse_qs(data, keep_blank_values=True).items()}
            with lock:
                counter["n"] += 1
                name = os.path.join(folder, "login-%d.json" % counter["n"])
                with open(name + ".tmp", "w", encoding="utf-8") as f:
                    json.dump(values, f, ensure_ascii=False)
                os.replace(name + ".tmp", name)
            self.send(302, b"", [("Location", ROOT + "/jsp/anasayfa.jsp"),
                                 ("Set-Cookie", "oturum=acik; Path=/; Secure")])

    return Handler


# --- e-Bildirge: login and file transfer pages -------------------------------------------------
# Under /WPEB, with a session cookie of their own: the login page (the same five fields and
# "buttonOK"), a main page, and the transfer page whose form posts the file field "dosya" with
# the button "gonder". Each login is stored as ebildirge-login-<n>.json; each upload as
# ebildirge-yukleme-<n>.bin (the file's bytes) with ebildirge-yukleme-<n>.json ({"ad": file name}).
# A logged-in visit of the login page goes to the main page; other pages without the session go
# to the login page.
EB_ROOT = "/WPEB"
EB_LOGIN = EB_ROOT + "/amp/loginldap"
EB_MAIN = EB_ROOT + "/amp/anasayfa"
EB_TRANSFER = EB_ROOT + "/amp/dosyatransferPage"
EB_UPLOAD = EB_ROOT + "/amp/dosyatransfer"


def eb_login_page():
    fields = "".join('<p>%s <input type="%s" id="%s" name="%s"></p>' % (
        n, "password" if "sifre" in n or "password" in n else "text", n, n)
        for n in ("j_username", "isyeri_kod", "j_password", "isyeri_sifre", "isyeri_guvenlik"))
    return page("e-Bildirge Giriş", '<h3>e-Bildirge Girişi</h3><form method="post" action="%s">%s'
                '<input type="submit" id="buttonOK" name="buttonOK" value="Giriş"></form>' % (EB_LOGIN, fields))


def eb_transfer_page():
    return page("Dosya Transferi", '<h3>Dosya Transferi</h3>'
                '<form method="post" action="%s" enctype="multipart/form-data">'
                '<p>Dosya <input type="file" id="dosya" name="dosya" style="width:400px;height:30px"></p>'
                '<input type="submit" id="gonder" value="Gönder"></form>' % EB_UPLOAD)


_sgk_make_handler = make_handler


def make_handler(folder):
    import email.parser
    import email.policy
    base = _sgk_make_handler(folder)
    lock = threading.Lock()
    counters = {"login": 0, "upload": 0}

    def store(kind, suffix, data):
        with lock:
            counters[kind] += 1
            name = os.path.join(folder, "ebildirge-%s-%d" % ("login" if kind == "login" else "yukleme",
                                                             counters[kind]))
        for ext, content in suffix(data):
            with open(name + ext + ".tmp", "wb") as f:
                f.write(content)
            os.replace(name + ext + ".tmp", name + ext)

    class EBildirge(base):
        def eb_logged_in(self):
            return "eb_oturum=acik" in (self.headers.get("Cookie") or "")

        def do_GET(self):
            path = urllib.parse.urlsplit(self.path).path
            if not path.startswith(EB_ROOT + "/"):
                return super().do_GET()
            if path == EB_LOGIN:
                if self.eb_logged_in():
                    return self.send(302, b"", [("Location", EB_MAIN)])
                return self.send(200, eb_login_page())
            if not self.eb_logged_in():
                return self.send(302, b"", [("Location", EB_LOGIN)])
            if path == EB_MAIN:
                return self.send(200, page("e-Bildirge", "<h3>e-Bildirge Ana Sayfa</h3>"))
            if path == EB_TRANSFER:
                return self.send(200, eb_transfer_page())
            return self.send(404, page("Yok", "Sayfa bulunamadı"))

        def do_POST(self):
            path = urllib.parse.urlsplit(self.path).path
            if not path.startswith(EB_ROOT + "/"):
                return super().do_POST()
            length = int(self.headers.get("Content-Length") or 0)
            data = self.rfile.read(length) if length else b""
            if path == EB_LOGIN:
                values = {k: v[0] for k, v in urllib.parse.parse_qs(
                    data.decode("utf-8"), keep_blank_values=True).items()}
                store("login", lambda v: [(".json", json.dumps(v, ensure_ascii=False).encode("utf-8"))], values)
                return self.send(302, b"", [("Location", EB_MAIN),
                                            ("Set-Cookie", "eb_oturum=acik; Path=/WPEB; Secure")])
            if path == EB_UPLOAD and self.eb_logged_in():
                message = email.parser.BytesParser(policy=email.policy.default).parsebytes(
                    b"Content-Type: " + self.headers.get("Content-Type", "").encode("latin-1") + b"\r\n\r\n" + data)
                for part in message.iter_parts():
                    if part.get_param("name", header="content-disposition") == "dosya":
                        content = part.get_payload(decode=True) or b""
                        name = part.get_filename() or ""
                        store("upload", lambda c: [(".bin", c[0]), (".json", json.dumps(
                            {"ad": c[1]}, ensure_ascii=False).encode("utf-8"))], (content, name))
                return self.send(200, page("Dosya Transferi", "<h3>Dosyanız alındı.</h3>"))
            return self.send(404, b"")

    return EBildirge


def main():
    # make_handler is looked up now, so the blocks that wrap it below join in.
    serve_https(make_handler)


# --- The pages as the older single-window notification meets them ---------------------------
# With "eski": true in config.json the entry and exit pages carry the address, telephone and
# province blocks of the older forms. Choosing a province asks the site for its districts
# (jobid "ilceDoldur", answered from config "ilceler": {province code: [district, ...]}) and
# the request is recorded in alanlar.jsonl as {"ad": "ilceDoldur", "deger": code}. The pages'
# next steps (do_belgeHazirla(), "ileri", devam()) open ACTION?jobid=<step>, "Onay Öncesi".
ILLER = ('<option value="">Seçiniz</option><option value="6">ANKARA</option>'
         '<option value="34">İSTANBUL</option><option value="35">İZMİR</option>')
MESLEKLER = ''.join('<option>%s</option>' % m for m in ("Usta Yardımcısı", "Stajyer", "Çırak"))
IS_KOLLARI = ('<option value="">Seçiniz</option>'
              '<option>17-TİCARET,BÜRO,EĞİTİM VE GÜZEL SANATLAR</option>'
              '<option>25-KONAKLAMA VE EĞLENCE YERLERİ</option>')
SIGORTA_KODLARI = ''.join('<option value="%s">%s</option>' % (k, t) for k, t in (
    ("0", "0 - Tüm Sigorta Kolları"), ("7", "7 - Çırak"), ("19", "19 - Stajyer")))
ADRES = ("tx_Bulvar", "tx_Cadde", "tx_Sokak", "tx_Mah", "tx_Kapi", "tx_Daire", "tx_Koy", "tx_PostaKodu",
         "tx_Eposta")


def eski_kutular(names):
    return "".join('%s <input id="%s" name="%s"> ' % (n, n, n) for n in names)


def eski_il_blogu():
    return ('İl <select id="adresIlId" onchange="ilceDoldur(this.value)">%s</select> <input id="S_il"> '
            'İlçe <select id="adresIlceId"></select> <input id="S_ilce">' % ILLER)


def eski_entry_page(config):
    first = json.dumps(config.get("first", []))
    old = json.dumps(config.get("old", []))
    tek = """<template id="formTek"><h4>İşe Giriş Bildirgesi</h4><form id="form1" name="form1" method="post">
      %s Meslek <select id="cbMeslek">%s</select> <select id="csgbiskolukod">%s</select>
      %s %s
      Gün <input id="tx_TekIsGirTarGG"> Ay <input id="tx_TekIsGirTarAA"> Yıl <input id="tx_TekIsGirTarYY">
      <select id="sigtur"><option value="">Seçiniz</option>%s</select>
      <select id="cmb_terormagduru">%s</select><select id="cmb_Ozurkod">%s</select>
      <select id="cmb_eskiHukumlu">%s</select><select id="30gundenaz">%s</select>
      %s <select id="cbgorev">%s</select></form></template>""" % (
        eski_kutular(ADRES), MESLEKLER, IS_KOLLARI, eski_kutular(("tx_Tel1alan", "tx_Tel1", "tx_Tel2alan", "tx_Tel2")),
        eski_il_blogu(), SIGORTA_KODLARI, SELECT_HH, SELECT_HH, SELECT_HH, SELECT_HH,
        eski_kutular(("tx_Gorev", "tx_csgb_S")), GOREV)
    eski = """<template id="formEski"><h4>İşe Giriş Bildirgesi (eski)</h4><form id="form1" name="form1" method="post">
      %s <select id="cmb_eskiHukumlu">%s</select><select id="cmb_Ozurkod">%s</select> %s
      %s %s
      Gün <input id="tx_IsGirTarGG"> Ay <input id="tx_IsGirTarAA"> Yıl <input id="tx_IsGirTarYY">
      <select id="cmb_SigTur"><option value="">Seçiniz</option>%s</select>
      Meslek <select id="cbMeslek">%s</select> <select id="csgbiskolukod">%s</select> %s
      <select id="cmb_OgrenimDur">%s</select><select id="30gundenaz">%s</select><select id="cbgorev">%s</select>
      %s <input type="button" id="ileri" value="İleri" onclick="location.href='%s?jobid=onayOncesi'">
      </form></template>""" % (
        eski_kutular(ADRES[:7]), SELECT_HH, SELECT_HH, eski_kutular(("tx_Eposta",)),
        eski_kutular(("tx_Tel1alan", "tx_Tel1", "tx_Tel2alan", "tx_Tel2")), eski_il_blogu(), SIGORTA_KODLARI,
        MESLEKLER, IS_KOLLARI, eski_kutular(("tx_Gorev",)), OGRENIM, SELECT_HH, GOREV,
        eski_kutular(("tx_csgb_S",)), ACTION)
    script = """<script>
var ilk = %s, eski = %s;
function kisiSorgula() {
  var tc = document.getElementById('tckno').value;
  var b = ilk.indexOf(tc) >= 0
    ? '<input type="button" id="button2" value="İlk Tescil" onclick="formAc()">'
    : '<input type="button" id="button3" value="Tekrar Tescil" onclick="formAc()">';
  document.getElementById('kisi').innerHTML = 'T.C. Kimlik No: ' + tc +
    ' <input type="hidden" id="jobid" name="jobid" value="">' +
    ' <input type="button" id="buttonsgk" value="SGK Bilgileri">' + b;
}
function formAc() {
  var tc = document.getElementById('tckno').value;
  var t = document.getElementById(eski.indexOf(tc) >= 0 ? 'formEski' : 'formTek');
  document.getElementById('form').appendChild(t.content.cloneNode(true));
}
function ilceDoldur(il) {
  var x = new XMLHttpRequest();
  x.open('GET', '%s?jobid=ilceDoldur&adresIlId=' + encodeURIComponent(il), false);
  x.send();
  var s = document.getElementById('adresIlceId');
  s.innerHTML = '';
  JSON.parse(x.responseText).forEach(function (a) {
    var o = document.createElement('option'); o.text = a; o.value = a; s.add(o);
  });
}
function do_belgeHazirla() { location.href = '%s?jobid=belgeHazirla'; }
</script>""" % (first, old, ACTION, ACTION)
    body = """<h3>Sigortalı İşe Giriş</h3>%s
      TC <input id="tckno"> <input type="button" id="button1" value="Sorgula" onclick="kisiSorgula()">
      <div id="kisi"></div><div id="form"></div>%s%s""" % (script, tek, eski)
    return page("İşe Giriş", body)


def eski_exit_page():
    names = ("belgetur1", "gun1", "heu1", "isegirisgun1", "isegirisay1", "istencikgun1", "istencikay1",
             "eksikgunnedeni", "eksikgunsayisi", "belgetur2", "gun2", "heu2", "isegirisgun2", "isegirisay2",
             "eksikgunnedeni2", "eksikgunsayisi2", "txtnedenKodu", "tx_csgb_S") + ADRES + (
             "tx_Tel1alan", "tx_Tel", "tx_Tel2alan", "tx_Cep", "adresIlceId")
    fields = "".join('%s <input id="%s" value="%s"> ' % (n, n, "15" if n.startswith("istencik") else "")
                     for n in names)
    body = """<h3>Sigortalı İşten Ayrılış</h3>
      TC <input id="tckno"> Gün <input id="tx_TekIsCikTarGG"> Ay <input id="tx_TekIsCikTarAA">
      Yıl <input id="tx_TekIsCikTarYY">
      <input type="button" id="button1" value="Sorgula" onclick="kisiSorgula()">
      <div id="kisi"></div>
      <div id="formCikis" style="display:none">%s <select id="adresIlId">%s</select>
        <select id="cbMeslek">%s</select> <select id="csgbiskolukod">%s</select></div>
      <script>function kisiSorgula() {
        document.getElementById('kisi').innerText = 'T.C. Kimlik No: ' + document.getElementById('tckno').value;
        document.getElementById('formCikis').style.display = 'block';
      }
      function devam() { location.href = '%s?jobid=devam'; }</script>""" % (
        fields, ILLER, MESLEKLER, IS_KOLLARI, ACTION)
    return page("İşten Ayrılış", body)


_sgk_handler = make_handler


def make_handler(folder):  # main() looks this name up when it runs, so the older pages join in
    base = _sgk_handler(folder)

    def config():
        return read_config(folder)

    class EskiHandler(base):
        def do_GET(self):
            url = urllib.parse.urlsplit(self.path)
            query = urllib.parse.parse_qs(url.query)
            conf = config()
            if not conf.get("eski") or not self.logged_in():
                return base.do_GET(self)
            if url.path == ENTRY:
                return self.send(200, eski_entry_page(conf))
            if url.path == EXIT:
                return self.send(200, eski_exit_page())
            job = query.get("jobid", [""])[0]
            if url.path == ACTION and job == "ilceDoldur":
                il = query.get("adresIlId", [""])[0]
                with open(os.path.join(folder, "alanlar.jsonl"), "a", encoding="utf-8") as f:
                    f.write(json.dumps({"ad": "ilceDoldur", "deger": il, "sayfa": url.path}, ensure_ascii=False) + "\n")
                districts = conf.get("ilceler", {}).get(il, [])
                return self.send(200, json.dumps(districts, ensure_ascii=False).encode("utf-8"))
            if url.path == ACTION and job in ("belgeHazirla", "onayOncesi", "devam"):
                return self.send(200, page("Onay Öncesi", "<h3>Onay Öncesi</h3><p>Adım: %s</p>" % job))
            return base.do_GET(self)

    return EskiHandler


if __name__ == "__main__":
    main()
