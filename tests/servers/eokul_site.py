#!/usr/bin/env python3
# A small stand-in for the ministry's MEBBİS login and e-Okul high-school pages, over HTTPS on
# 127.0.0.1, for the tests of the e-Okul page routines. Pages and element ids:
#   /mebbis/giris        login form txtKullaniciAd, txtSifre, btnGiris; after the post, one link
#                        per institution of the config (title "E-OKUL-<name>", href /eokul/kurum?k=<n>)
#   /eokul/kurum         sets the session cookie and redirects to /eokul/Ana.aspx
#   /eokul/Ana.aspx      the main page
#   /eokul/Ara.aspx      search: txtTc + btnAra (identity number), txtNo + btnAra0 (school number);
#                        a known student gets the open button "btnOpen_<tc>@<no>" (after a pause)
#   /eokul/Genel.aspx    a student's general page
#   /eokul/Liste.aspx    a student table "grdListe" (heading row, then the config's "liste" rows)
#   /eokul/Nufus.aspx    civil registry page: AjaxGonder(...) hands the record to ReturnRecord
#                        (defined by the caller's script); lists kanGrubu and din
# Every page under /eokul needs the session cookie, else it redirects to /mebbis/giris.
# The test's settings are read from "config.json" in --out on every request:
#   kurumlar:    institution names, in page order (a name may repeat)
#   ogrenciler:  {tc: school number}
#   nufus:       {field: value} of the civil registry record (absent: the page never answers)
#   kanGrubu, din: the selected texts of the two lists
# Each request is appended to istekler.jsonl ({"yontem", "yol", "sorgu", "form"}). Prints {"port": port}
# once listening; ends when its standard input closes.
import base64
import html
import json
import os
import time
import urllib.parse

from stand_in_site import PageHandler, append_json_line, read_config, serve_https
from stand_in_site import cookies as site_cookies


def page(title, body, script=""):
    return ("<!DOCTYPE html><html><head><meta charset='utf-8'><title>%s</title>%s</head>"
            "<body>%s</body></html>" % (html.escape(title), script, body)).encode("utf-8")


def login_page():
    return page("MEBBİS", '<form method="post" action="/mebbis/giris">'
                '<input type="text" id="txtKullaniciAd" name="txtKullaniciAd">'
                '<input type="password" id="txtSifre" name="txtSifre">'
                '<input type="submit" id="btnGiris" name="btnGiris" value="Giriş"></form>')


def institutions_page(config):
    links = "".join('<p><a title="E-OKUL-%s" href="/eokul/kurum?k=%d">%s</a></p>' % (
        html.escape(name), i, html.escape(name)) for i, name in enumerate(config.get("kurumlar", [])))
    return page("MEBBİS Ana Sayfa", "<h3>Kurumlarım</h3>" + links)


SEARCH_SCRIPT = """<script>
var ogrenciler = %s;
function ara(tc) {
  var no = ogrenciler[tc];
  if (no === undefined) return;
  setTimeout(function () {
    var b = document.createElement('input');
    b.type = 'button'; b.id = 'btnOpen_' + tc + '@' + no; b.value = 'Aç';
    b.onclick = function () { location.href = '/eokul/Genel.aspx'; };
    document.body.appendChild(b);
  }, 300);
}
function araNo(no) {
  for (var tc in ogrenciler) if (String(ogrenciler[tc]) === no) location.href = '/eokul/Genel.aspx';
}
</script>"""


def search_page(config):
    return page("Öğrenci Arama",
                '<input type="text" id="txtTc"><input type="button" id="btnAra" value="Ara" '
                'onclick="ara(document.getElementById(\'txtTc\').value)">'
                '<input type="text" id="txtNo"><input type="button" id="btnAra0" value="Ara" '
                'onclick="araNo(document.getElementById(\'txtNo\').value)">',
                SEARCH_SCRIPT % json.dumps(config.get("ogrenciler", {})))


def registry_page(config):
    record = config.get("nufus")
    script = ("<script>function AjaxGonder(a, b, c, d, cevap, tur) {"
              "var kayit = %s; if (!kayit) return;"
              "setTimeout(function () { if (window.ReturnRecord) ReturnRecord([kayit], cevap); }, 200); }"
              "</script>" % json.dumps(record))

    def select(name, text):
        return ('<select id="%s"><option value="-1">Seçiniz</option><option value="1" selected>%s'
                '</option></select>' % (name, html.escape(text)))
    return page("Nüfus Bilgileri", select("kanGrubu", config.get("kanGrubu", "")) +
                select("din", config.get("din", "")), script)


def list_page(config):
    rows = "".join("<tr>%s</tr>" % "".join("<td>%s</td>" % html.escape(str(v)) for v in row)
                   for row in config.get("liste", []))
    return page("Sınıf Listesi", '<table id="grdListe"><tr><th>Sıra</th><th>T.C.</th><th>Adı Soyadı</th>'
                '<th>No</th></tr>%s</table>' % rows)


def make_handler(folder):
    def config():
        return read_config(folder)

    def record(entry):
        append_json_line(os.path.join(folder, "istekler.jsonl"), entry)

    class Handler(PageHandler):

        def do_GET(self):
            url = urllib.parse.urlsplit(self.path)
            record({"yontem": "GET", "yol": url.path, "sorgu": url.query, "form": {}})
            c = config()
            if url.path == "/mebbis/giris":
                return self.send(200, login_page())
            if url.path == "/favicon.ico":
                return self.send(404)
            if url.path in MAOL_PAGES:
                return maol_get(self, url, c)
            if url.path == "/eokul/giris" or url.path.startswith("/betikler/"):
                return eokul_login_get(self, url, c, folder)
            if url.path.startswith("/IlkOgretim/") or url.path.startswith("/OkulOncesi/"):
                if "eokul=acik" not in (self.headers.get("Cookie") or ""):
                    return self.send(302, headers=(("Location", "/mebbis/giris"),))
                return io_get(self, url, c)
            if not url.path.startswith("/eokul/"):
                return self.send(404, page("Yok", "Sayfa bulunamadı"))
            if url.path == "/eokul/kurum":
                return self.send(302, headers=(("Location", "/eokul/Ana.aspx"),
                                               ("Set-Cookie", "eokul=acik; Path=/")))
            if "eokul=acik" not in (self.headers.get("Cookie") or ""):
                return self.send(302, headers=(("Location", "/mebbis/giris"),))
            pages = {
                "/eokul/Ana.aspx": lambda: page("e-Okul", "<h3>e-Okul Ana Sayfa</h3>"),
                "/eokul/Ara.aspx": lambda: search_page(c),
                "/eokul/Genel.aspx": lambda: page("Genel Bilgiler", "<h3>Öğrenci</h3>"),
                "/eokul/Liste.aspx": lambda: list_page(c),
                "/eokul/Nufus.aspx": lambda: registry_page(c),
            }
            if url.path in LISE_PAGES:
                return lise_get(self, url, c)
            if url.path in pages:
                return self.send(200, pages[url.path]())
            return self.send(404, page("Yok", "Sayfa bulunamadı"))

        def do_POST(self):
            url = urllib.parse.urlsplit(self.path)
            length = int(self.headers.get("Content-Length") or 0)
            form = {k: v[0] for k, v in urllib.parse.parse_qs(
                self.rfile.read(length).decode("utf-8"), keep_blank_values=True).items()}
            record({"yontem": "POST", "yol": url.path, "sorgu": url.query, "form": form})
            if url.path == "/mebbis/giris":
                return self.send(200, institutions_page(config()))
            if url.path == "/eokul/giris":
                return eokul_login_post(self, form, config())
            if url.path in MAOL_PAGES:
                return maol_post(self, url, form, config())
            if url.path in LISE_PAGES:
                return lise_post(self, url, form, config())
            return self.send(404, page("Yok", "Sayfa bulunamadı"))

    return Handler


# --- The open-high-school site and the ministry's single sign-on before it ------------------
#   /ssologinBIDB.aspx   login form txtKullaniciAdi, txtSifre, btnGiris; the post goes on to the
#                        address in the query key "url"
#   /kurum_giris.aspx    sets the site's session cookie; the institution's page
#   /AOL01001.aspx       search: form1 with txtTCNo and the hidden hdnPageMode; posted with
#                        mode 1, the result table grdAramaSonuclar (heading row, the config's
#                        "ekSatirlar", then the student: cells "Seç", record id, identity number,
#                        name), after "aramaGecikmesi" seconds; fnKayitSec(id, 2, form) posts
#                        mode 2 and the record id, which selects the student
#   /AOL01010.aspx       the selected student's address labels (lblIl ... lblAdres)
#   /AOL01015.aspx       the selected student's identity labels (lblIdBabaAdi ... lblIdCinsiyet)
# Pages but the login need the session cookie, else they go back to the login page.
# config.json "maol": {"ogrenciler": [{"tc", "id", "ad", "adres": {label: text},
#   "kimlik": {label: text}}], "ekSatirlar": [[id, tc, name]], "aramaGecikmesi": seconds}
MAOL_PAGES = ("/ssologinBIDB.aspx", "/kurum_giris.aspx", "/AOL01001.aspx", "/AOL01010.aspx",
              "/AOL01015.aspx")

MAOL_SEARCH_SCRIPT = """<script>
function fnKayitSec(id, mode, form) {
  form.hdnKayitId.value = id; form.hdnPageMode.value = mode; form.submit();
}
</script>"""


def maol_cookie(handler, name):
    for part in (handler.headers.get("Cookie") or "").split(";"):
        key, _, value = part.strip().partition("=")
        if key == name:
            return urllib.parse.unquote(value)
    return None


def maol_student(config, handler):
    chosen = maol_cookie(handler, "maolKayit")
    for student in config.get("maol", {}).get("ogrenciler", []):
        if str(student.get("id")) == chosen:
            return student
    return None


def maol_labels(title, labels):
    return page(title, "".join('<p><span id="%s">%s</span></p>' % (html.escape(k), html.escape(v))
                               for k, v in labels.items()))


def maol_search_page(rows=None):
    table = ""
    if rows is not None:
        table = ('<table id="grdAramaSonuclar"><tr><th>Seç</th><th>No</th><th>T.C. Kimlik No</th>'
                 '<th>Adı Soyadı</th></tr>%s</table>' % "".join(
                     "<tr><td>Seç</td>%s</tr>" % "".join("<td>%s</td>" % html.escape(str(v)) for v in row)
                     for row in rows))
    return page("Öğrenci Arama",
                '<form id="form1" name="form1" method="post" action="/AOL01001.aspx">'
                '<input type="hidden" id="hdnPageMode" name="hdnPageMode" value="0">'
                '<input type="hidden" id="hdnKayitId" name="hdnKayitId" value="">'
                '<input type="text" id="txtTCNo" name="txtTCNo"></form>' + table, MAOL_SEARCH_SCRIPT)


def maol_get(handler, url, config):
    if url.path == "/ssologinBIDB.aspx":
        return handler.send(200, page("Giriş", '<form method="post" action="/ssologinBIDB.aspx?%s">'
                                      '<input type="text" id="txtKullaniciAdi" name="txtKullaniciAdi">'
                                      '<input type="password" id="txtSifre" name="txtSifre">'
                                      '<input type="submit" id="btnGiris" name="btnGiris" value="Giriş">'
                                      '</form>' % html.escape(url.query)))
    if url.path == "/kurum_giris.aspx":
        return handler.send(200, page("Kurum", "<h3>Açık Öğretim Lisesi Kurum Sayfası</h3>"),
                            (("Set-Cookie", "maol=acik; Path=/"),))
    if maol_cookie(handler, "maol") != "acik":
        return handler.send(302, headers=(("Location", "/ssologinBIDB.aspx"),))
    if url.path == "/AOL01001.aspx":
        return handler.send(200, maol_search_page())
    student = maol_student(config, handler)
    if url.path == "/AOL01010.aspx":
        return handler.send(200, maol_labels("Adres Bilgileri", student["adres"] if student else {}))
    return handler.send(200, maol_labels("Kimlik Bilgileri", student["kimlik"] if student else {}))


def maol_post(handler, url, form, config):
    if url.path == "/ssologinBIDB.aspx":
        target = urllib.parse.parse_qs(url.query).get("url", ["/kurum_giris.aspx"])[0]
        return handler.send(302, headers=(("Location", target),))
    if url.path != "/AOL01001.aspx" or maol_cookie(handler, "maol") != "acik":
        return handler.send(302, headers=(("Location", "/ssologinBIDB.aspx"),))
    maol = config.get("maol", {})
    if form.get("hdnPageMode") == "2":
        return handler.send(200, maol_search_page(), (
            ("Set-Cookie", "maolKayit=%s; Path=/" % urllib.parse.quote(form.get("hdnKayitId", ""))),))
    time.sleep(float(maol.get("aramaGecikmesi", 0)))
    tc = form.get("txtTCNo", "")
    rows = [list(r) for r in maol.get("ekSatirlar", [])]
    rows += [[s["id"], s["tc"], s.get("ad", "")] for s in maol.get("ogrenciler", []) if s["tc"] == tc]
    return handler.send(200, maol_search_page(rows))
# --- end of the open-high-school site ----------------------------------------------------------


# --- The e-Okul login page and the support scripts ------------------------------------------
#   /eokul/giris         the e-Okul login page (no session needed): the picture
#                        "theme/able/assets/images/butonsol.png" (a click sets window.girisTiklandi)
#                        unless config "eokulGirisResmiYok" is true
#   /betikler/<name>     the files of the folder "betikler" in --out, as the test wrote them
#                        (scripts and their ".sig" signatures)
def eokul_login_get(handler, url, config, folder):
    if url.path == "/eokul/giris":
        picture = "" if config.get("eokulGirisResmiYok") else (
            '<img src="/theme/able/assets/images/butonsol.png" alt="Giriş" '
            'onclick="window.girisTiklandi = true;">')
        form = ('<form method="post" action="/eokul/giris"><input type="text" id="txtKullaniciAd" name="txtKullaniciAd">'
                '<input type="password" id="txtSifre" name="txtSifre"><img src="/kod.png" alt="kod">'
                '<input type="text" id="guvenlikKontrol" name="guvenlikKontrol">'
                '<input type="submit" id="btnEokulGiris" name="btnEokulGiris" value="Giriş"></form>')
        return handler.send(200, page("e-Okul Giriş", "<h3>e-Okul</h3>" + picture + form))
    name = os.path.basename(url.path)
    try:
        with open(os.path.join(folder, "betikler", name), "rb") as f:
            body = f.read()
    except OSError:
        return handler.send(404, page("Yok", "Dosya bulunamadı"))
    return handler.send(200, body)


#   POST /eokul/giris    the typed login: the config's "eokulGiris" {kullanici, sifre, kod} opens the
#                        session and goes on to /eokul/Ana.aspx; other values show the login page again
def eokul_login_post(handler, form, config):
    expected = config.get("eokulGiris", {})
    if expected and (form.get("txtKullaniciAd"), form.get("txtSifre"), form.get("guvenlikKontrol")) == (
            expected.get("kullanici"), expected.get("sifre"), expected.get("kod")):
        return handler.send(303, headers=(("Location", "/eokul/Ana.aspx"), ("Set-Cookie", "eokul=acik; Path=/")))
    return eokul_login_get(handler, urllib.parse.urlsplit("/eokul/giris"), config, None)
# --- end of the e-Okul login page ---------------------------------------------------------------


# --- The high-school class and student pages of the e-Okul reading windows ----------------------
#   /eokul/lise/Sinif.aspx   form frmKurum: list ddlKurum (the institutions, the current one
#                            selected), hidden hdnKurum; posted, hdnKurum becomes the current
#                            institution (cookie liseKurum); table tblSinif (heading row, then the
#                            institution's class rows, cells 0-5: no, type, area, class, deputy
#                            head, class teacher)
#   /eokul/lise/Resim.aspx   the institution form as above and list Us_SinifSube1_ddlSinifSube: the current institution's classes,
#                            each "<class> (<area>)", an empty area written "- "
#   /eokul/lise/Liste.aspx   form Form1 (hidden pageMode, list ddlSinifSube, button titled
#                            "Listele" whose page check ListeleKontrol refuses); posted with
#                            pageMode "Listele", table tblOgrenci of the chosen class (heading row,
#                            then cells 0-4: row no, type, identity number, school number, name)
#   /eokul/lise/Ara.aspx     search txtTc + btnAra: the open button "btnOpen_<tc>@<number's value>"
#                            (after a pause) opens /eokul/lise/Genel.aspx for that student
#   /eokul/lise/Genel.aspx   span OOMPageHeader1_lblSinif, lists ddlVeli and ddlDil, the photo
#                            /eokul/lise/Foto.aspx?tc=<tc> when the student has one
#   /eokul/lise/Nufus.aspx   civil registry page of the open student (as /eokul/Nufus.aspx)
#   /eokul/lise/Foto.aspx    the photo's bytes (session cookie needed)
# config.json "lise": {"kurumlar": [[name, value]], "siniflar": {value: [[6 cells]]},
#   "ogrenciler": {"<class> (<area>)": [[row no, type, tc, number, name]]},
#   "genel": {tc: {"baslik", "veli", "dil", "foto": Base64 picture}},
#   "nufus": {tc: {record fields, "kanGrubu", "din"}}}
#   /eokul/lise/Anne.aspx, /eokul/lise/Baba.aspx   the open student's mother and father: AjaxGonder(...)
#                            sets app.veliBilgileri (the mother an object, the father a list of one);
#                            lists ogrenimDurumu and cmbMeslek
#   /eokul/lise/Veli.aspx    the open student's guardian in the fields of GUARDIAN_FIELDS
# config.json "lise" also: "veliler": {tc: {"anne"|"baba"|"veli": person}}, a person being
#   {"tc", "ad", "soyad", "ogrenim", "meslek", "eposta", "evTel", "isTel", "cepTel"}
LISE_PAGES = ("/eokul/lise/Sinif.aspx", "/eokul/lise/Resim.aspx", "/eokul/lise/Liste.aspx",
              "/eokul/lise/Ara.aspx", "/eokul/lise/Genel.aspx", "/eokul/lise/Nufus.aspx",
              "/eokul/lise/Foto.aspx", "/eokul/lise/Anne.aspx", "/eokul/lise/Baba.aspx",
              "/eokul/lise/Veli.aspx")

# The guardian page's elements (the map's webLiseOgrenciAnne_* keys name them) and the person's keys.
GUARDIAN_FIELDS = (("txtVeliTc", "tc"), ("txtVeliAd", "ad"), ("txtVeliSoyad", "soyad"),
                   ("ddlVeliOgrenim", "ogrenim"), ("ddlVeliMeslek", "meslek"), ("txtVeliEposta", "eposta"),
                   ("txtVeliEvTel", "evTel"), ("txtVeliIsTel", "isTel"), ("txtVeliCep", "cepTel"))


def chosen_select(name, text):
    return lise_select(name, [("Seçiniz", "-1"), (text, "1")], "1" if text else "-1")


def parent_page(person, father, ajax):
    """A mother's or father's page: app.veliBilgileri set by AjaxGonder(...), or at once."""
    data = json.dumps(([person] if father else person) if person else None)
    fill = "window.app = {veliBilgileri: %s};" % data
    script = "<script>%s</script>" % ("function AjaxGonder() { %s }" % fill if ajax else fill)
    person = person or {}
    return page("Veli Bilgileri", chosen_select("ogrenimDurumu", person.get("ogrenim", "")) +
                chosen_select("cmbMeslek", person.get("meslek", "")), script)


def guardian_page(person):
    person = person or {}
    fields = "".join(chosen_select(element, person.get(key, "")) if element.startswith("ddl") else
                     '<input type="text" id="%s" value="%s">' % (element, html.escape(person.get(key, "")))
                     for element, key in GUARDIAN_FIELDS)
    return page("Veli", fields)


def lise_cookie(handler, name):
    return maol_cookie(handler, name)


def lise_current(handler, lise):
    institutions = lise.get("kurumlar", [])
    chosen = lise_cookie(handler, "liseKurum")
    values = [str(v) for _, v in institutions]
    return chosen if chosen in values else (values[0] if values else "")


def lise_classes(handler, lise):
    return lise.get("siniflar", {}).get(lise_current(handler, lise), [])


def lise_class_texts(handler, lise):
    return ["%s (%s)" % (row[3], row[2] or "- ") for row in lise_classes(handler, lise)]


def lise_select(name, options, selected=None):
    return '<select id="%s" name="%s">%s</select>' % (name, name, "".join(
        '<option value="%s"%s>%s</option>' % (html.escape(str(v)), " selected" if str(v) == selected else "",
                                              html.escape(t)) for t, v in options))


def lise_table(name, heading, rows):
    return '<table id="%s"><tr>%s</tr>%s</table>' % (name, "".join("<th>%s</th>" % h for h in heading), "".join(
        "<tr>%s</tr>" % "".join("<td>%s</td>" % html.escape(str(v)) for v in row) for row in rows))


def lise_institution_form(lise, current):
    institutions = [(name, str(value)) for name, value in lise.get("kurumlar", [])]
    return ('<form id="frmKurum" method="post" action="/eokul/lise/Sinif.aspx">' +
            lise_select("ddlKurum", institutions, current) +
            '<input type="hidden" id="hdnKurum" name="hdnKurum" value=""></form>')


def lise_students(lise):
    found = {}
    for rows in lise.get("ogrenciler", {}).values():
        for row in rows:
            number = str(row[3]).strip()
            found[str(row[2])] = str(int(number)) if number.isdigit() else number
    return found


# The search of the e-Okul pages, whose open button also tells the pages below which student
# is open.
LISE_SEARCH_SCRIPT = SEARCH_SCRIPT.replace(
    "location.href = '/eokul/Genel.aspx'; };",
    "document.cookie = 'liseOgr=' + encodeURIComponent(tc) + '; path=/'; "
    "location.href = '/eokul/lise/Genel.aspx'; };", 1)


def lise_get(handler, url, config):
    lise = config.get("lise", {})
    current = lise_current(handler, lise)
    if url.path == "/eokul/lise/Sinif.aspx":
        return handler.send(200, page("Sınıf/Şube Bilgileri", lise_institution_form(lise, current) +
                                      lise_table("tblSinif", ["No", "Türü", "Alan", "Sınıf/Şube", "Müdür Yrd.",
                                                              "Sınıf Öğretmeni"], lise_classes(handler, lise))))
    if url.path == "/eokul/lise/Resim.aspx":
        texts = lise_class_texts(handler, lise)
        return handler.send(200, page("Öğrenci Resimleri", lise_institution_form(lise, current) + lise_select(
            "Us_SinifSube1_ddlSinifSube", [("Seçiniz", "-1")] + [(t, str(i)) for i, t in enumerate(texts)])))
    if url.path == "/eokul/lise/Liste.aspx":
        return handler.send(200, lise_list_page(handler, lise, None))
    if url.path == "/eokul/lise/Ara.aspx":
        return handler.send(200, page("Öğrenci Arama",
                                      '<input type="text" id="txtTc"><input type="button" id="btnAra" value="Ara" '
                                      'onclick="ara(document.getElementById(\'txtTc\').value)">',
                                      LISE_SEARCH_SCRIPT % json.dumps(lise_students(lise))))
    student = lise_cookie(handler, "liseOgr") or ""
    if url.path == "/eokul/lise/Genel.aspx":
        general = lise.get("genel", {}).get(student, {})
        photo = ('<img id="imgFoto" src="/eokul/lise/Foto.aspx?tc=%s">' % urllib.parse.quote(student)
                 if general.get("foto") else "")
        return handler.send(200, page("Genel Bilgiler",
                                      '<span id="OOMPageHeader1_lblSinif">%s</span>' % html.escape(
                                          general.get("baslik", "")) +
                                      lise_select("ddlVeli", [("Seçiniz", "-1"), ("Anne", "1"), ("Baba", "2"),
                                                              ("Diğer", "3")],
                                                  {"Anne": "1", "Baba": "2", "Diğer": "3"}.get(
                                                      general.get("veli", ""), "-1")) +
                                      lise_select("ddlDil", [("Seçiniz", "-1"), (general.get("dil", ""), "1")],
                                                  "1" if general.get("dil") else "-1") + photo))
    if url.path == "/eokul/lise/Nufus.aspx":
        record = lise.get("nufus", {}).get(student)
        return handler.send(200, registry_page({"nufus": record, "kanGrubu": (record or {}).get("kanGrubu", ""),
                                                "din": (record or {}).get("din", "")}))
    relatives = lise.get("veliler", {}).get(student, {})
    if url.path in ("/eokul/lise/Anne.aspx", "/eokul/lise/Baba.aspx"):
        father = url.path.endswith("Baba.aspx")
        return handler.send(200, parent_page(relatives.get("baba" if father else "anne"), father, True))
    if url.path == "/eokul/lise/Veli.aspx":
        return handler.send(200, guardian_page(relatives.get("veli")))
    tc = urllib.parse.parse_qs(url.query).get("tc", [""])[0]
    data = lise.get("genel", {}).get(tc, {}).get("foto")
    if not data:
        return handler.send(404)
    body = base64.b64decode(data)
    handler.send_response(200)
    handler.send_header("Content-Type", "image/png")
    handler.send_header("Cache-Control", "no-store")
    handler.send_header("Content-Length", str(len(body)))
    handler.end_headers()
    handler.wfile.write(body)


def lise_list_page(handler, lise, chosen):
    texts = lise_class_texts(handler, lise)
    table = ""
    if chosen is not None:
        table = lise_table("tblOgrenci", ["Sıra", "Türü", "T.C. Kimlik No", "Okul No", "Adı Soyadı"],
                           lise.get("ogrenciler", {}).get(chosen, []))
    return page("Öğrenci Devamsızlıkları",
                '<form id="Form1" name="Form1" method="post" action="/eokul/lise/Liste.aspx">'
                '<input type="hidden" id="pageMode" name="pageMode" value="">' +
                lise_select("ddlSinifSube", [("Seçiniz", "-1")] + [(t, t) for t in texts]) +
                '<input type="button" id="btnListele" title="Listele" value="Listele" '
                'onclick="return ListeleKontrol();"></form>' + table,
                "<script>function ListeleKontrol() { return false; }</script>")


def lise_post(handler, url, form, config):
    if lise_cookie(handler, "eokul") != "acik":
        return handler.send(302, headers=(("Location", "/mebbis/giris"),))
    lise = config.get("lise", {})
    if url.path == "/eokul/lise/Sinif.aspx":
        return handler.send(303, headers=(("Location", "/eokul/lise/Sinif.aspx"),
                                          ("Set-Cookie", "liseKurum=%s; Path=/" % urllib.parse.quote(
                                              form.get("hdnKurum", "")))))
    if url.path == "/eokul/lise/Liste.aspx":
        chosen = form.get("ddlSinifSube") if form.get("pageMode") == "Listele" else None
        return handler.send(200, lise_list_page(handler, lise, chosen))
    return handler.send(404, page("Yok", "Sayfa bulunamadı"))
# --- end of the high-school class and student pages ------------------------------------------------


# --- The primary-school and preschool pages (the page routines' "IO" variants) ----------------
#   /IlkOgretim/OGR/IOG01001.aspx   search by school number: txtNo + btnAra0 opens the general page
#                                   of config "io" "ogrenciler" {number: tc} (the student in cookie ioOgr)
#   /IlkOgretim/OGR/IOG02001.aspx   the general page
#   /IlkOgretim/OGR/iog02003.aspx, /OkulOncesi/OGR/AOG02003.aspx   civil registry page (as
#                                   /eokul/Nufus.aspx) of "io" "nufus" {tc: record with kanGrubu, din}
#   /IlkOgretim/OGR/Anne.aspx, /IlkOgretim/OGR/Baba.aspx, /OkulOncesi/OGR/AOG02006.aspx (mother),
#   /OkulOncesi/OGR/AOG02005.aspx (father)   app.veliBilgileri set at once from "io" "veliler"
#   /IlkOgretim/OGR/Veli.aspx, /OkulOncesi/OGR/AOG02004.aspx   the guardian page
IO_SEARCH_SCRIPT = """<script>
var ogrenciler = %s;
function araNo(no) {
  var tc = ogrenciler[no];
  if (tc === undefined) return;
  document.cookie = 'ioOgr=' + encodeURIComponent(tc) + '; path=/';
  location.href = '/IlkOgretim/OGR/IOG02001.aspx';
}
</script>"""


def io_get(handler, url, config):
    io = config.get("io", {})
    student = maol_cookie(handler, "ioOgr") or ""
    relatives = io.get("veliler", {}).get(student, {})
    path = url.path
    if path == "/IlkOgretim/OGR/IOG01001.aspx":
        return handler.send(200, page("Öğrenci Arama", '<input type="text" id="txtNo"><input type="button" '
                                      'id="btnAra0" value="Ara" onclick="araNo(document.getElementById(\'txtNo\').value)">',
                                      IO_SEARCH_SCRIPT % json.dumps(io.get("ogrenciler", {}))))
    if path == "/IlkOgretim/OGR/IOG02001.aspx":
        return handler.send(200, page("Genel Bilgiler", "<h3>%s</h3>" % html.escape(student)))
    if path in ("/IlkOgretim/OGR/iog02003.aspx", "/OkulOncesi/OGR/AOG02003.aspx"):
        record = io.get("nufus", {}).get(student)
        return handler.send(200, registry_page({"nufus": record, "kanGrubu": (record or {}).get("kanGrubu", ""),
                                                "din": (record or {}).get("din", "")}))
    if path in ("/IlkOgretim/OGR/Anne.aspx", "/OkulOncesi/OGR/AOG02006.aspx"):
        return handler.send(200, parent_page(relatives.get("anne"), False, False))
    if path in ("/IlkOgretim/OGR/Baba.aspx", "/OkulOncesi/OGR/AOG02005.aspx"):
        return handler.send(200, parent_page(relatives.get("baba"), True, False))
    if path in ("/IlkOgretim/OGR/Veli.aspx", "/OkulOncesi/OGR/AOG02004.aspx"):
        return handler.send(200, guardian_page(relatives.get("veli")))
    return handler.send(404, page("Yok", "Sayfa bulunamadı"))
# --- end of the primary-school and preschool pages ---------------------------------------------


# --- Attendance pages (the attendance window's reading and sending) ---------------------------
# Each page below needs the session cookie; the student opened last through the search page is
# kept in the cookie "ogr" (the search page's ara() sets it as it searches).
#   /eokul/KurumIslemleri.aspx  institution operations page
#   /eokul/Devamsiz.aspx    class attendance page: sub-institutions "cmbOkulAltTuru" (config
#                           "altTurler"), form "Form1" (POST): "txtTarih", class list "ddlSinifSube"
#                           (config "subeler"), "btnListele", hidden "hdnKaydet", table "dgListem"
#                           of the chosen class (config "subeOgrencileri": {class: [[tc, no, name]]})
#                           with the boxes "dgListem__ctl<k+1>_chkTamGun" ... and "_hdnSecim"
#   /eokul/IsletmeDevam.aspx  workplace attendance: form (POST) with "ddlIsletmeSube",
#                           "txtIsletmeTarih", "btnIsletmeListele"; table "tblIsletme" (two heading
#                           rows, the students of config "isletme": {class: {"dd/mm/yyyy":
#                           [[tc, no, name, [boxes]]]}}, two closing rows); boxes "tam", "rapor",
#                           "izin", "nobet", "gec"
#   /eokul/DevamOgr.aspx    per-student attendance search: "optTc", "txtOgrTc", "btnOgrAra"
#   /eokul/DevamOzs.aspx    the student's unexcused absences: table "tblNotlar" (config "devam":
#                           {tc: {"ozs": [[date, kind]], "ozl": [[start, reason, duration]],
#                           "hata": true for e-Okul's error page}})
#   /eokul/DevamOzl.aspx    the student's excused absences: span "lblTc", table "tblNotlar", form
#                           "frmOzl" (POST): "txtOzlTarih", "ddlNeden", "txtSure", hidden
#                           "hdnOzlKaydet", span "lblSorun"


def _attendance_pages(c, form, cookies):
    tc = cookies.get("ogr", "")
    entry = c.get("devam", {}).get(tc, {})

    def error_page():
        return page("Hata", "<h3>İşlem Sırasında Bir Hata Oluştu</h3>")

    def options(name, texts, chosen):
        return '<select id="%s" name="%s">%s</select>' % (name, name, "".join(
            '<option value="%s"%s>%s</option>' % (html.escape(t), " selected" if t == chosen else "", html.escape(t))
            for t in texts))

    def sub_institutions():
        return (options("cmbOkulAltTuru", c.get("altTurler", ["Anadolu Meslek Programı"]), "") +
                '<input type="hidden" id="hdnOkulAltTuru" name="hdnOkulAltTuru"><form id="frmOkul" method="post"></form>')

    def class_page():
        sube = form.get("ddlSinifSube", "")
        rows = ""
        for k, (s_tc, no, name) in enumerate(c.get("subeOgrencileri", {}).get(sube, []), start=1):
            pre = "dgListem__ctl%d" % (k + 1)
            boxes = "".join('<input type="checkbox" id="%s%s" name="%s%s">' % (pre, e, pre, e) for e in (
                "_chkTamGun", "_chkYarimGunSabah", "_chkYarimGunOglen", "_chkGec", "_chkNobet"))
            rows += ("<tr><td>%d</td><td></td><td>%s</td><td>%s</td><td>%s</td><td>%s"
                     '<input type="hidden" id="%s_hdnSecim" name="%s_hdnSecim" value="0"></td></tr>' % (
                         k, html.escape(s_tc), html.escape(str(no)), html.escape(name), boxes, pre, pre))
        return page("Öğrenci Devamsızlıkları", sub_institutions() +
                    '<form id="Form1" method="post" action="/eokul/Devamsiz.aspx">'
                    '<input type="text" id="txtTarih" name="txtTarih" value="%s">%s'
                    '<input type="submit" id="btnListele" name="btnListele" value="Listele">'
                    '<input type="hidden" id="hdnKaydet" name="hdnKaydet" value="">'
                    '<table id="dgListem"><tr><th>Sıra</th><th></th><th>T.C.</th><th>No</th><th>Adı Soyadı</th>'
                    '<th></th></tr>%s</table></form>' % (
                        html.escape(form.get("txtTarih", "")), options("ddlSinifSube", c.get("subeler", []), sube), rows))

    def workplace_page():
        sube = form.get("ddlIsletmeSube", "")
        day = form.get("txtIsletmeTarih", "")
        rows = ""
        if "btnIsletmeListele" in form and day:
            for i, (s_tc, no, name, boxes) in enumerate(c.get("isletme", {}).get(sube, {}).get(day, [])):
                cells = "".join('<input type="checkbox" id="dgListem_chk%s_%d"%s>' % (
                    ident, i, " checked" if key in boxes else "") for key, ident in (
                        ("tam", "TamGun"), ("rapor", "raporlu"), ("izin", "izinli"), ("nobet", "nobetci"), ("gec", "Gec")))
                rows += "<tr><td>%d</td><td></td><td>%s</td><td>%s</td><td>%s</td><td>%s</td></tr>" % (
                    i + 1, html.escape(s_tc), html.escape(str(no)), html.escape(name), cells)
        return page("İşletme Devamsızlıkları", sub_institutions() +
                    '<form id="frmIsletme" method="post" action="/eokul/IsletmeDevam.aspx">%s'
                    '<input type="text" id="txtIsletmeTarih" name="txtIsletmeTarih" value="%s">'
                    '<input type="submit" id="btnIsletmeListele" name="btnIsletmeListele" value="btnIsletmeListele" '
                    'title="Listele"></form>'
                    '<table id="tblIsletme"><tr><th colspan="6">%s</th></tr><tr><th>Sıra</th><th></th><th>T.C.</th>'
                    '<th>No</th><th>Adı Soyadı</th><th></th></tr>%s<tr><td colspan="6"></td></tr>'
                    '<tr><td colspan="6"></td></tr></table>' % (
                        options("ddlIsletmeSube", [""] + c.get("subeler", []), sube), html.escape(day),
                        html.escape(sube), rows))

    def table(rows):
        return '<table id="tblNotlar"><tr><th>Sıra</th><th></th><th></th><th></th></tr>%s</table>' % "".join(
            "<tr><td>%d</td>%s</tr>" % (i + 1, "".join("<td>%s</td>" % html.escape(str(v)) for v in r))
            for i, r in enumerate(rows))

    def unexcused_page():
        if entry.get("hata"):
            return error_page()
        return page("Özürsüz Devamsızlık", table([["", d, kind] for d, kind in entry.get("ozs", [])]))

    def excused_page():
        if entry.get("hata"):
            return error_page()
        problem = c.get("sorun", "") if form.get("hdnOzlKaydet") == "Kaydet" else ""
        return page("Özürlü Devamsızlık", '<span id="lblTc">%s</span>%s'
                    '<form id="frmOzl" method="post" action="/eokul/DevamOzl.aspx">'
                    '<input type="text" id="txtOzlTarih" name="txtOzlTarih" value="%s">%s'
                    '<input type="text" id="txtSure" name="txtSure" value="%s">'
                    '<input type="hidden" id="hdnOzlKaydet" name="hdnOzlKaydet" value=""></form>'
                    '<span id="lblSorun">%s</span>' % (
                        html.escape(tc), table(entry.get("ozl", [])), html.escape(form.get("txtOzlTarih", "")),
                        options("ddlNeden", ["S", "SV", "SH", "İ", "F", "C"], form.get("ddlNeden", "")),
                        html.escape(form.get("txtSure", "")), html.escape(problem)))

    def student_search():
        return page("Öğrenci Devamsızlık", '<input type="radio" id="optTc" name="secim">'
                    '<input type="text" id="txtOgrTc"><input type="button" id="btnOgrAra" value="Ara" onclick="'
                    "document.cookie='ogr=' + document.getElementById('txtOgrTc').value + '; path=/';"
                    "location.href='/eokul/DevamOgr.aspx?ara=1';\">")

    return {
        "/eokul/KurumIslemleri.aspx": lambda: page("Kurum İşlemleri", "<h3>Kurum İşlemleri</h3>"),
        "/eokul/Devamsiz.aspx": class_page,
        "/eokul/IsletmeDevam.aspx": workplace_page,
        "/eokul/DevamOgr.aspx": student_search,
        "/eokul/DevamOzs.aspx": unexcused_page,
        "/eokul/DevamOzl.aspx": excused_page,
    }


# The search page keeps the searched student in the cookie "ogr".
_ATTENDANCE_SEARCH = ("<script>var _ara = ara; ara = function (tc) { document.cookie = 'ogr=' + tc + '; path=/';"
                      " _ara(tc); };</script></body>")

_base_make_handler = make_handler


def make_handler(folder):
    base = _base_make_handler(folder)

    def config():
        return read_config(folder)

    def record(entry):
        append_json_line(os.path.join(folder, "istekler.jsonl"), entry)

    class AttendanceHandler(base):
        def attendance(self, method):
            url = urllib.parse.urlsplit(self.path)
            cookies = site_cookies(self)
            c = config()
            if url.path == "/eokul/Ara.aspx" and method == "GET" and cookies.get("eokul") == "acik":
                record({"yontem": method, "yol": url.path, "sorgu": url.query, "form": {}})
                return self.send(200, search_page(c).replace(b"</body>", _ATTENDANCE_SEARCH.encode("utf-8")))
            if url.path not in _attendance_pages(c, {}, cookies):
                return False  # another block's page: its body is left for it to read
            form = {}
            if method == "POST":
                length = int(self.headers.get("Content-Length") or 0)
                form = {k: v[0] for k, v in urllib.parse.parse_qs(
                    self.rfile.read(length).decode("utf-8"), keep_blank_values=True).items()}
            pages = _attendance_pages(c, form, cookies)
            record({"yontem": method, "yol": url.path, "sorgu": url.query, "form": form})
            if cookies.get("eokul") != "acik":
                return self.send(302, headers=(("Location", "/mebbis/giris"),))
            return self.send(200, pages[url.path]())

        def do_GET(self):
            if self.attendance("GET") is False:
                super().do_GET()

        def do_POST(self):
            if self.attendance("POST") is False:
                super().do_POST()

    return AttendanceHandler


def main():
    # make_handler is looked up now, so the blocks that wrap it below join in.
    serve_https(make_handler)


if __name__ == "__main__":
    main()
