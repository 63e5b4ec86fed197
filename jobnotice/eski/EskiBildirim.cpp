/*
 * Fills SGK's older entry and exit forms in an embedded browser with one student's data.
 * OgrenciSgkBilgileriYukle reads the address from the school's year database, lays the fixed
 * values over it and, for an exit, adds the insurance figures of two months. EskiGirisFormuDoldur
 * and EskiCikisFormuDoldur open the page, look the person up and write the fields, taking the data
 * through the d.yukle() callback. Each step returns an EskiAdimSonucu, and a result other than
 * Dolduruldu from the search ends the work. The month reading borrows the session's working year
 * and month, so they must be put back.
 */
#include "jobnotice/eski/EskiBildirim.h"

#include "core/lib/MoneyHelpers.h"
#include "core/startup/OkulGecisi.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/SGKSatirlari.h"
#include "insurance/SigortaHesabi.h"
#include "jobnotice/tektek/TekTekIslemleri.h"
#include "platform/browser/WebBrowser.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QPointer>

#include <optional>

namespace nuvri::eski {

namespace {

const QString kTire = QStringLiteral("-");

// Turns a null or blank database value into "-", so the form gets a dash instead of an empty
// field. For a phone number the dash has one character, which TelefonParcala treats as no phone.
QString ogrenciDegeri(const QVariant& v)
{
    const QString m = v.isNull() ? QString() : v.toString().trimmed();
    return m.isEmpty() ? kTire : m;
}

// The month's figures of the insurance rows of `tc`, read as the insurance tools read a month.
AyDegerleri ayDegerleri(const QString& tc, IslemAyi ay, bool islemAyiMi)
{
    // SGKAyToplamlariniOku takes no arguments: person, year and month are set in shared objects
    // before the call, and the results are read from sigortaHesabi() after it. The session's own
    // month is remembered first because the rest of the program works with it.
    OturumBilgisi& o = oturum();
    const int yil = o.gIslemYili;
    const int islemAy = o.gIslemAyi;
    SigortaHesabi& h = sigortaHesabi();
    h.gHesapTcKimlikNo = tc;
    o.gIslemYili = ay.yil;
    o.gIslemAyi = ay.ay;
    try {
        SGKAyToplamlariniOku();
    } catch (...) {
        // Puts the working month back on the error path too and passes the error on; without this
        // a failed read would leave the whole program in the wrong month.
        o.gIslemYili = yil;
        o.gIslemAyi = islemAy;
        throw;
    }
    o.gIslemYili = yil;
    o.gIslemAyi = islemAy;

    AyDegerleri d;
    d.gun = QString::number(h.gSgkGunu);
    d.ucret = TutarFormatla(h.gAylikUcret);
    // The entry day and month are given only if the person started in the very month asked for. An
    // entry in March 2024 fills them for March 2024 and leaves them empty for April 2024 or March
    // 2023.
    if (h.gIseGirisTarihi.size() == 8 && h.gIseGirisAy.toInt() == ay.ay && h.gIseGirisYil.toInt() == ay.yil) {
        d.girisGun = h.gIseGirisGun;
        d.girisAy = h.gIseGirisAy;
    }
    // Missing days count only in a month that is not a full 30 days: 25 days with 5 missing gives
    // "5" and its reason, while 30 days leaves both empty.
    if (d.gun != u"30" && h.gEksikGunSayisi > 0) {
        d.eksikVar = true;
        d.eksikGun = QString::number(h.gEksikGunSayisi);
        d.eksikNeden = h.gEksikGunNedeni;
    }
    // The exit reason belongs to the notice month; for the month before it stays empty.
    if (islemAyiMi)
        d.cikisNedeni = h.gIstenCikisNedeni;
    return d;
}

// School numbers are compared as numbers, so "0012" equals "12". The row holds just the first
// year, so "2023" matches a working school year that begins with 2023, such as "2023-2024".
bool ayniOkul(const QString& okulNo, const QString& yil)
{
    const OturumBilgisi& o = oturum();
    return okulNo.trimmed().toInt() == o.gOkulNo.trimmed().toInt() && yil.trimmed() == o.gDersYili.left(4);
}

// The two months of an exit, read in the row's own school (the user's school stays the
// working one for everything else).
void cikisAylari(OgrenciSgkBilgisi& b, const EskiListeSatiri& satir, IslemAyi islemAyi)
{
    try {
        // The switch to another school is made only when the row belongs to one. The object lives
        // until the end of the try block, so both months are read while it is in force.
        std::optional<OkulGecisi> gecis;
        if (!ayniOkul(satir.okulNo, satir.yil)) {
            gecis.emplace();
            // The row's year is widened to a school year: "2023" becomes "2023-2024". If the
            // switch does not succeed, both months stay empty.
            const int ilkYil = satir.yil.trimmed().toInt();
            if (!gecis->OkulaGec(satir.okulNo.trimmed(), QStringLiteral("%1-%2").arg(ilkYil).arg(ilkYil + 1)))
                return;
        }
        b.oncekiAy = ayDegerleri(satir.tc, OncekiAy(islemAyi), false);
        b.islemAyi = ayDegerleri(satir.tc, islemAyi, true);
    } catch (const db::Error&) {
        // The second month may fail after the first was read. Both are cleared so that the form
        // does not get figures for one month alone; the address data is kept and the form can
        // still be filled.
        b.oncekiAy = {};
        b.islemAyi = {};
    }
}

// --- page helpers ----------------------------------------------------------------------------

void metin(browser::WebBrowser& web, const QString& ad, const QString& deger)
{
    web.SetFieldValue(ad, deger, browser::kText);
}

void sec(browser::WebBrowser& web, const QString& ad, const QString& deger)
{
    web.SetFieldValue(ad, deger, browser::kSelect);
}

void bekle(browser::WebBrowser& web)
{
    web.WaitUntilNotBusy();
}

// Tells three outcomes apart: the load failed, the site led to another address, or the wanted page
// is open. In this last case Dolduruldu means that the caller may go on.
EskiAdimSonucu git(browser::WebBrowser& web, const QString& adres)
{
    web.Navigate(QUrl(adres));
    web.WaitUntilNotBusy();
    if (!web.LastLoadOk())
        return EskiAdimSonucu::Yuklenemedi;
    return web.LocationURL() == adres ? EskiAdimSonucu::Dolduruldu : EskiAdimSonucu::BaskaSayfa;
}

// Runs one of the page's own steps ("javascript:...") and waits for the page it opens.
void sayfaAdimi(browser::WebBrowser& web, const QString& adim)
{
    // Cuts off everything up to the first colon, so "javascript:f()" runs as "f()". A text without
    // a colon runs whole, since indexOf gives -1 and the cut starts at 0.
    web.RunScript(adim.mid(adim.indexOf(u':') + 1));
    QElapsedTimer saat;
    saat.start();
    // Events processed in the loop can destroy the browser; the QPointer notices this, and the
    // reference web is not used again afterwards.
    QPointer<browser::WebBrowser> tarayici(&web);
    // The script may start a page load a moment later. Waiting up to 300 ms for the browser to
    // become busy keeps WaitUntilNotBusy from returning before that load has begun.
    while (tarayici && !web.Busy() && saat.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    if (tarayici)
        web.WaitUntilNotBusy();
}

// The focus goes to the page and Shift+End is pressed there, as the clerk would to see the
// end of the form.
void sayfayaOdaklan(browser::WebBrowser& web)
{
    web.setFocus();
    // The key events go to the inner widget that holds the focus; the browser widget itself is
    // used when there is none.
    QWidget* hedef = web.focusWidget() ? web.focusWidget() : &web;
    QKeyEvent bas(QEvent::KeyPress, Qt::Key_End, Qt::ShiftModifier);
    QApplication::sendEvent(hedef, &bas);
    QKeyEvent birak(QEvent::KeyRelease, Qt::Key_End, Qt::ShiftModifier);
    QApplication::sendEvent(hedef, &birak);
}

// The order is shared with OgrenciAdresi::parcalar and with the first nine columns of the query in
// OgrenciSgkBilgileriYukle. For example, index 3 is Ogr_Semt there and tx_Mah here. A change in
// one place must be made in the others.
const char* const kAdresAlanlari[kAdresParcaSayisi] = {"tx_Bulvar", "tx_Cadde", "tx_Sokak", "tx_Mah", "tx_Kapi",
                                                       "tx_Daire", "tx_Koy", "tx_PostaKodu", "tx_Eposta"};

void adresParcasi(browser::WebBrowser& web, const OgrenciAdresi& a, int parca)
{
    metin(web, QString::fromLatin1(kAdresAlanlari[parca]), a.parcalar[parca]);
}

// The names of the number fields are passed in because the entry forms and the exit form call them
// differently; the area code fields have the same names on both. A number that cannot be split
// leaves its fields untouched.
void telefonlar(browser::WebBrowser& web, const OgrenciAdresi& a, const QString& evNumara, const QString& cepNumara)
{
    const SayfaTelefonu ev = TelefonParcala(a.telefon, a.telAlanKodu);
    if (ev.var) {
        metin(web, QStringLiteral("tx_Tel1alan"), ev.alan);
        metin(web, evNumara, ev.numara);
    }
    const SayfaTelefonu cep = TelefonParcala(a.cepTel, a.cepAlanKodu);
    if (cep.var) {
        metin(web, QStringLiteral("tx_Tel2alan"), cep.alan);
        metin(web, cepNumara, cep.numara);
    }
}

// The province chosen asks the page for its districts (jobid "ilceDoldur"); the district is
// chosen among them.
void ilBlogu(browser::WebBrowser& web, const QString& sgk, const OgrenciAdresi& a, bool formHedefi)
{
    // Without a province code there is nothing to choose in the list, so the whole block is
    // skipped, the district included.
    if (a.ilKodu <= 0)
        return;
    sec(web, QStringLiteral("adresIlId"), QString::number(a.ilKodu));
    bekle(web);
    metin(web, QStringLiteral("S_il"), a.il);
    metin(web, QStringLiteral("jobid"), QStringLiteral("ilceDoldur"));
    if (formHedefi) {
        // The address goes into the script as a JSON string, whatever the setting holds.
        const QByteArray adres = QJsonDocument(QJsonArray{sgk + eskisayfa::FormHedefi}).toJson(QJsonDocument::Compact);
        // Points the form at the given address before the district is chosen. Pages without a form
        // named form1 are left as they are.
        web.RunScript(QStringLiteral("(function(){var f=document.forms['form1']; if (f) f.action=%1[0];})()")
                          .arg(QString::fromUtf8(adres)));
    }
    if (!a.ilce.isEmpty()) {
        sec(web, QStringLiteral("adresIlceId"), a.ilce);
        metin(web, QStringLiteral("S_ilce"), a.ilce);
        bekle(web);
    }
    metin(web, QStringLiteral("S_il"), a.il);
}

// Cuts the date by position, skipping the characters at 2 and 5: "15.03.2024" gives "15", "03" and
// "2024" for the boxes ending in GG, AA and YY.
void tarih(browser::WebBrowser& web, const QString& onEk, const QString& t)
{
    metin(web, onEk + QStringLiteral("GG"), t.mid(0, 2));
    metin(web, onEk + QStringLiteral("AA"), t.mid(3, 2));
    metin(web, onEk + QStringLiteral("YY"), t.mid(6, 4));
}

// Opens the page without the cache and asks for the row's person (with the date boxes of
// `tarihOnEki` filled from the row's date when given).
EskiAdimSonucu kisiyiAra(browser::WebBrowser& web, const QString& adres, const EskiListeSatiri& satir,
                         const QString& tarihOnEki)
{
    if (const EskiAdimSonucu s = git(web, adres); s != EskiAdimSonucu::Dolduruldu)
        return s;
    metin(web, QStringLiteral("tckno"), satir.tc);
    if (!tarihOnEki.isEmpty())
        tarih(web, tarihOnEki, satir.tarih);
    web.SetFieldValue(QStringLiteral("button1"), QString(), browser::kButton);
    bekle(web);
    // The person counts as found when the answer page shows the identity number that was searched
    // for; otherwise the caller gets KisiYok and fills nothing.
    return web.BodyText().contains(satir.tc) ? EskiAdimSonucu::Dolduruldu : EskiAdimSonucu::KisiYok;
}

void secimlerH(browser::WebBrowser& web, std::initializer_list<const char*> adlar)
{
    for (const char* ad : adlar)
        sec(web, QString::fromLatin1(ad), QStringLiteral("H"));
}

bool ilIlceVar(const OgrenciAdresi& a)
{
    return a.ilKodu > 0 && !a.ilce.isEmpty();
}

// Fills the entry form that has the tx_TekIsGirTar date boxes. The student data is loaded here,
// once the page is known to show this form. The branch is the fixed kTicaretIsKolu, whereas
// isGirFormuDoldur takes it from the settings.
EskiAdimSonucu tekIsGirFormuDoldur(browser::WebBrowser& web, const QString& sgk, const EskiListeSatiri& satir,
                                   const EskiDoldurma& d)
{
    const IsBildirimSabitleri& s = d.sabitler;
    const OgrenciAdresi a = d.yukle().adres;
    for (int p = 0; p < kAdresParcaSayisi; ++p)
        adresParcasi(web, a, p);
    sec(web, QStringLiteral("cbMeslek"), s.meslek);
    sec(web, QStringLiteral("csgbiskolukod"), kTicaretIsKolu);
    telefonlar(web, a, QStringLiteral("tx_Tel1"), QStringLiteral("tx_Tel2"));
    ilBlogu(web, sgk, a, true);
    tarih(web, QStringLiteral("tx_TekIsGirTar"), satir.tarih);
    sec(web, QStringLiteral("sigtur"), SigortaTuruKodu(s.sigortaTuru));
    sec(web, QStringLiteral("cbMeslek"), s.meslek);
    sec(web, QStringLiteral("csgbiskolukod"), kTicaretIsKolu);
    secimlerH(web, {"cmb_terormagduru", "cmb_Ozurkod", "cmb_eskiHukumlu", "30gundenaz"});
    metin(web, QStringLiteral("tx_Gorev"), s.gorev);
    metin(web, QStringLiteral("tx_csgb_S"), QString::number(s.sektor));
    sec(web, QStringLiteral("cbgorev"), QStringLiteral("05"));
    // Checked after the fields are written, so the form stays filled for the clerk, but the step
    // to the next page is not taken. Here the missing province or district is reported whether or
    // not adresDevam is set.
    if (!ilIlceVar(a))
        return EskiAdimSonucu::IlIlceYok;
    if (s.adresDevam) {
        sayfaAdimi(web, eskisayfa::BelgeHazirla);
        sayfayaOdaklan(web);
    }
    return EskiAdimSonucu::Dolduruldu;
}

// Fills the entry form that has the tx_IsGirTar date boxes. Its address part differs from the
// other form: Bulvar to Koy are written in a loop, the e-mail separately, and the postal code not
// at all.
EskiAdimSonucu isGirFormuDoldur(browser::WebBrowser& web, const QString& sgk, const EskiListeSatiri& satir,
                                const EskiDoldurma& d)
{
    const IsBildirimSabitleri& s = d.sabitler;
    const OgrenciAdresi a = d.yukle().adres;
    for (int p = Bulvar; p <= Koy; ++p)
        adresParcasi(web, a, p);
    secimlerH(web, {"cmb_eskiHukumlu", "cmb_Ozurkod"});
    adresParcasi(web, a, EPosta);
    telefonlar(web, a, QStringLiteral("tx_Tel1"), QStringLiteral("tx_Tel2"));
    ilBlogu(web, sgk, a, false);
    tarih(web, QStringLiteral("tx_IsGirTar"), satir.tarih);
    sec(web, QStringLiteral("cmb_SigTur"), SigortaTuruKodu(s.sigortaTuru));
    sec(web, QStringLiteral("cbMeslek"), s.meslek);
    sec(web, QStringLiteral("csgbiskolukod"), s.isKolu());
    metin(web, QStringLiteral("tx_Gorev"), s.gorev);
    sec(web, QStringLiteral("cmb_OgrenimDur"), QStringLiteral("4"));
    sec(web, QStringLiteral("30gundenaz"), QStringLiteral("H"));
    sec(web, QStringLiteral("cbgorev"), QStringLiteral("05"));
    metin(web, QStringLiteral("tx_csgb_S"), QString::number(s.sektor));
    // Without adresDevam the work ends here as done, even if province or district is missing; they
    // matter only for moving on with the "ileri" button.
    if (!s.adresDevam)
        return EskiAdimSonucu::Dolduruldu;
    if (!ilIlceVar(a))
        return EskiAdimSonucu::IlIlceYok;
    web.SetFieldValue(QStringLiteral("ileri"), QString(), browser::kButton);
    bekle(web);
    sayfayaOdaklan(web);
    return EskiAdimSonucu::Dolduruldu;
}

}  // namespace

// Splits by length alone: "5551234567" gives area "555" and number "1234567", while "1234567"
// takes the student's separate area code. Other lengths, such as eleven digits with a leading
// zero, give no phone, and telefonlar writes nothing.
SayfaTelefonu TelefonParcala(const QString& telefon, const QString& ogrenciAlanKodu)
{
    if (telefon.size() == 10)
        return {telefon.left(3), telefon.mid(3, 7), true};
    if (telefon.size() == 7)
        return {ogrenciAlanKodu, telefon, true};
    return {};
}

// Replaces student values with the fixed ones, but only where the matching box is marked and
// hazirDoldur is on. It changes the given address in place and leaves unmarked parts as read from
// the database.
void SabitleriUygula(OgrenciAdresi& a, const IsBildirimSabitleri& s)
{
    if (!s.hazirDoldur)
        return;
    for (int p = 0; p < kAdresParcaSayisi; ++p)
        if (s.adres[p].isaret)
            a.parcalar[p] = s.adres[p].deger;
    // Code and number are joined, so "555" and "1234567" make ten digits that TelefonParcala
    // splits again; the student's own area code is then not used.
    if (s.evTelIsareti)
        a.telefon = s.evTelKodu + s.evTel;
    if (s.cepTelIsareti)
        a.cepTel = s.cepTelKodu + s.cepTel;
    // Code and name are set together, and a code above 0 spares OgrenciSgkBilgileriYukle the
    // lookup by province name.
    if (s.ilIsareti) {
        a.ilKodu = s.ilKodu;
        a.il = s.ilAdi;
    }
    if (s.ilceIsareti)
        a.ilce = s.ilce;
}

// January leads back to December of the year before: 2024/1 becomes 2023/12, while 2024/3 becomes
// 2024/2.
IslemAyi OncekiAy(IslemAyi ay)
{
    return ay.ay <= 1 ? IslemAyi{ay.yil - 1, 12} : IslemAyi{ay.yil, ay.ay - 1};
}

// Loads the data for one notice and marks the student's record as notified. If the database file
// or the student is not found, the result comes back with bulundu false and nothing is written.
OgrenciSgkBilgisi OgrenciSgkBilgileriYukle(const EskiListeSatiri& satir, const IsBildirimSabitleri& s, bool giris,
                                           IslemAyi islemAyi, const QDate& bugun)
{
    OgrenciSgkBilgisi b;
    const QString yol = YilVeritabaniYolu(satir.okulNo.trimmed(), satir.yil.trimmed());
    if (satir.okulNo.trimmed().isEmpty() || !QFileInfo::exists(yol))
        return b;
    // The school's own file, beside the working context's connection.
    db::Database db = db::Database::open(yol);
    // The values are read by position below: 0 to 8 are the address parts, 9 to 12 the phones, 13
    // and 14 province and district, 15 the row id. A new column has to go in without moving these.
    const std::vector<QVariantList> satirlar = db.rows(
        QStringLiteral("SELECT Ogr_Bulvar, Ogr_Cadde, Ogr_Sokak, Ogr_Semt, Ogr_DisKapi, Ogr_icKapi, Ogr_Koy, "
                       "Ogr_PostaKodu, Ogr_EPosta, Ogr_TelAlanKodu, Ogr_Telefon, Ogr_CepTelAlanKodu, Ogr_CepTel, "
                       "ogr_ili, Ogr_ilce, _rowid_ FROM OgrenciBilgisi "
                       "WHERE TRIM(Ogr_Numarasi) = ? AND TRIM(Ogr_Adi) = ? AND TRIM(Ogr_Soyadi) = ? LIMIT 1"),
        {satir.numara.trimmed(), satir.adi.trimmed(), satir.soyadi.trimmed()});
    if (satirlar.empty())
        return b;
    const QVariantList& o = satirlar.front();
    b.bulundu = true;
    OgrenciAdresi& a = b.adres;
    for (int p = 0; p < kAdresParcaSayisi; ++p)
        a.parcalar[p] = ogrenciDegeri(o.at(p));
    a.telAlanKodu = ogrenciDegeri(o.at(9));
    a.telefon = ogrenciDegeri(o.at(10));
    a.cepAlanKodu = ogrenciDegeri(o.at(11));
    a.cepTel = ogrenciDegeri(o.at(12));
    a.il = ogrenciDegeri(o.at(13));
    a.ilce = ogrenciDegeri(o.at(14));
    SabitleriUygula(a, s);
    // Looks the province code up by name when the fixed values gave none. It runs after
    // SabitleriUygula, so a fixed name is the one searched for. With no match the code stays 0,
    // and the forms then leave the province unchosen.
    if (a.ilKodu <= 0) {
        a.ilKodu = 0;
        const QVariant kod = db.scalar(QStringLiteral("SELECT Meb_Il_Kodu FROM Meb_Il_Tablo WHERE TRIM(Meb_Il_Adi) = ?"),
                                       {a.il.trimmed()});
        if (!kod.isNull())
            a.ilKodu = kod.toInt();
    }

    if (!giris)
        cikisAylari(b, satir, islemAyi);

    // The mark is set when the data is loaded, not when the page accepts the form. The date is
    // stored as year first, for example 2024.03.15, and the row id limits the update to the record
    // just read.
    const QString tarih = bugun.toString(QStringLiteral("yyyy.MM.dd"));
    db.execute(giris ? QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_WebIseGirisVar = 1, Ogr_WebIseGirisTarihi = ? "
                                      "WHERE _rowid_ = ?")
                     : QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_WebIstenCikisVar = 1, Ogr_WebIstenCikisTarihi = ? "
                                      "WHERE _rowid_ = ?"),
               {tarih, o.at(15)});
    return b;
}

// Searches for the person, chooses between first and repeated registration, and then fills
// whichever form the page opens.
EskiAdimSonucu EskiGirisFormuDoldur(browser::WebBrowser& web, const QString& sgk, const EskiListeSatiri& satir,
                                    const EskiDoldurma& d)
{
    if (const EskiAdimSonucu s = kisiyiAra(web, sgk + tektek::sayfa::IseGiris, satir, QString());
        s != EskiAdimSonucu::Dolduruldu)
        return s;
    web.SetFieldValue(QStringLiteral("buttonsgk"), QString(), browser::kButton);
    bekle(web);
    // The presence of button2 tells that this is a first registration. jobid is written before the
    // matching button is pressed, so that it is already in the form when the page goes on.
    const bool ilk = web.HasElement(QStringLiteral("button2"), browser::kText);
    metin(web, QStringLiteral("jobid"), ilk ? QStringLiteral("ilktescil") : QStringLiteral("tekrarTescil"));
    web.SetFieldValue(ilk ? QStringLiteral("button2") : QStringLiteral("button3"), QString(), browser::kButton);
    bekle(web);
    // The two possible forms are told apart by their date boxes, which have different names.
    if (web.HasElement(QStringLiteral("tx_TekIsGirTarGG"), browser::kText))
        return tekIsGirFormuDoldur(web, sgk, satir, d);
    if (web.HasElement(QStringLiteral("tx_IsGirTarGG"), browser::kText))
        return isGirFormuDoldur(web, sgk, satir, d);
    return EskiAdimSonucu::Dolduruldu;
}

// Fills the exit form. Field names ending in 1 take the previous month and those ending in 2 the
// notice month. The person is looked up first, together with the exit date, and the data is loaded
// only when the page shows that person.
EskiAdimSonucu EskiCikisFormuDoldur(browser::WebBrowser& web, const QString& sgk, const EskiListeSatiri& satir,
                                    const EskiDoldurma& d)
{
    if (const EskiAdimSonucu s = kisiyiAra(web, sgk + tektek::sayfa::IstenAyrilis, satir, QStringLiteral("tx_TekIsCikTar"));
        s != EskiAdimSonucu::Dolduruldu)
        return s;

    const IsBildirimSabitleri& s = d.sabitler;
    const OgrenciSgkBilgisi b = d.yukle();
    const OgrenciAdresi& a = b.adres;
    const QString belge = BelgeTuruKodu(s.belgeTuru);
    metin(web, QStringLiteral("belgetur1"), belge);
    metin(web, QStringLiteral("gun1"), b.oncekiAy.gun);
    metin(web, QStringLiteral("heu1"), b.oncekiAy.ucret);
    metin(web, QStringLiteral("isegirisgun1"), b.oncekiAy.girisGun);
    metin(web, QStringLiteral("isegirisay1"), b.oncekiAy.girisAy);
    // The previous month holds no exit, so its exit day and month are written as empty.
    metin(web, QStringLiteral("istencikgun1"), QString());
    metin(web, QStringLiteral("istencikay1"), QString());
    if (b.oncekiAy.eksikVar && b.oncekiAy.eksikGun.toInt() > 0) {
        metin(web, QStringLiteral("eksikgunnedeni"), b.oncekiAy.eksikNeden);
        metin(web, QStringLiteral("eksikgunsayisi"), b.oncekiAy.eksikGun);
    }
    metin(web, QStringLiteral("belgetur2"), belge);
    metin(web, QStringLiteral("gun2"), b.islemAyi.gun);
    metin(web, QStringLiteral("heu2"), b.islemAyi.ucret);
    metin(web, QStringLiteral("isegirisgun2"), b.islemAyi.girisGun);
    metin(web, QStringLiteral("isegirisay2"), b.islemAyi.girisAy);
    // An empty number of missing days turns into 0, so the reason and count are left alone for a
    // month without missing days.
    if (b.islemAyi.eksikGun.toInt() > 0) {
        metin(web, QStringLiteral("eksikgunnedeni2"), b.islemAyi.eksikNeden);
        metin(web, QStringLiteral("eksikgunsayisi2"), b.islemAyi.eksikGun);
    }
    metin(web, QStringLiteral("txtnedenKodu"), b.islemAyi.cikisNedeni);
    metin(web, QStringLiteral("tx_csgb_S"), QString::number(s.sektor));
    for (int p = 0; p < kAdresParcaSayisi; ++p)
        adresParcasi(web, a, p);
    telefonlar(web, a, QStringLiteral("tx_Tel"), QStringLiteral("tx_Cep"));
    if (a.ilKodu > 0)
        sec(web, QStringLiteral("adresIlId"), QString::number(a.ilKodu));
    // The district is written as a plain text value here, without the page's district request that
    // ilBlogu makes for the entry forms.
    metin(web, QStringLiteral("adresIlceId"), a.ilce);
    sec(web, QStringLiteral("cbMeslek"), s.meslek);
    sec(web, QStringLiteral("csgbiskolukod"), kTicaretIsKolu);
    // Moving on depends on this setting alone; unlike the entry forms, a missing province or
    // district does not hold it back.
    if (s.adresDevam) {
        sayfaAdimi(web, eskisayfa::Devam);
        sayfayaOdaklan(web);
    }
    return EskiAdimSonucu::Dolduruldu;
}

}  // namespace nuvri::eski
