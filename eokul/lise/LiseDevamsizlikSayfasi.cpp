/*
 * Drives the shared browser object through e-Okul's attendance pages, either to read absences into
 * a list of DevamOkunanSatir or to enter a send list. Both follow one pattern: set the form
 * fields, press a button or submit the form, wait in bekle(), then look for the error page with
 * hataSayfasi(). The caller sets bas, bit and isIsletme beforehand: the read methods take their
 * days from the range, and KurumSec opens the page of the mode. mCancelInternetConn carries a
 * cancellation; the workplace reading and the last save of Gonder test it and end without a
 * failure text.
 */
#include "eokul/lise/LiseDevamsizlikSayfasi.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "eokul/sayfa/EOkulKullaniciIslevleri.h"
#include "eokul/sayfa/EOkulSayfaHaritasi.h"
#include "platform/browser/WebBrowser.h"
#include "platform/browser/clsEOkul.h"
#include "platform/db/Database.h"

#include <QLocale>

namespace nuvri::eokul {

namespace {

using browser::FieldKind;

// Slashed form for e-Okul's date boxes and the progress text; an invalid date gives an empty
// string.
QString egikTarih(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString noktaliTarih(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// Turns slashes into dots first, so "05/03/2024" and "05.03.2024" give the same day. Text of
// another shape gives an invalid date, which the read loops drop with isValid().
QDate tarihOku(const QString& metin)
{
    return QDate::fromString(metin.trimmed().replace(u'/', u'.'), QStringLiteral("dd.MM.yyyy"));
}

QString sinifYarida(const QString& sinif, const QString& neden)
{
    return QStringLiteral("%1 sınıfı: %2").arg(sinif, neden);
}

}  // namespace

LiseDevamsizlikSayfasi::LiseDevamsizlikSayfasi(browser::clsEOkul& eokul, const EOkulSayfaHaritasi& harita,
                                               clsEOkulUserFunctions& islevler)
    : m_eokul(eokul)
    , m_harita(harita)
    , m_islevler(islevler)
{
}

QString LiseDevamsizlikSayfasi::h(const char* anahtar) const
{
    return m_harita.deger(QString::fromLatin1(anahtar));
}

// True when the browser already stands on the page or could be brought there. A page that is
// already open is not loaded again.
bool LiseDevamsizlikSayfasi::sayfadaDegilse(const char* anahtar)
{
    const QString adres = h(anahtar);
    // An empty address must stop here: startsWith() is true for an empty string and would accept
    // whatever page is open.
    if (adres.isEmpty())
        return false;
    browser::WebBrowser* web = m_eokul.webBrowser();
    if (web && web->LocationURL().startsWith(adres, Qt::CaseInsensitive))
        return true;
    return m_eokul.WebSayfasiAc(adres);
}

bool LiseDevamsizlikSayfasi::hataSayfasi() const
{
    browser::WebBrowser* web = m_eokul.webBrowser();
    return web && web->OuterText().contains(EOkulHataSayfasiMetni(), Qt::CaseInsensitive);
}

// Belongs right after a button press or form submit. mConnOk is cleared first so that the state of
// the previous load does not carry over into this wait.
void LiseDevamsizlikSayfasi::bekle()
{
    m_eokul.mConnOk = false;
    m_eokul.WaitUntilHTMLPageLoaded(false);
}

bool LiseDevamsizlikSayfasi::KurumSec(const QString& kurumAdi, const QString& kurumDegeri)
{
    if (!m_eokul.WebSayfasiAc(h("webMainPageURL")))
        return false;
    if (!m_eokul.WebSayfasiAc(h("webOgrenciKurumIslemleriPageURL"), h("webOgrenciKurumIslemleriPageURL2")))
        return false;
    if (!m_eokul.WebSayfasiAc(h(isIsletme ? "webIsletmeDevamsizPageURL" : "webDevamsizPageURL")))
        return false;
    // The comparison goes by the shown text, the change by the option value. The select and the
    // hidden field both get the value before the form is submitted.
    if (m_eokul.HTML_GetFormFieldValue(h("webOkulAltTuru"), FieldKind::kSelectText) != kurumAdi) {
        m_eokul.HTML_SetFormFieldValue(h("webOkulAltTuru"), kurumDegeri, FieldKind::kSelect);
        m_eokul.HTML_SetFormFieldValue(h("webOkulAltTuruHidden"), kurumDegeri, FieldKind::kInput);
        m_eokul.HTML_SetFormFieldValue(h("webOkulForm"), QString(), FieldKind::kForm);
        bekle();
    }
    return true;
}

// Selects the class once, then lists it again for each day and reads the boxes of the table.
// Number and name come from the student's record in OgrenciBilgisi, not from the page. An empty
// result also stands for a cancellation or a page that did not open, so it does not prove that the
// whole range was read.
QString LiseDevamsizlikSayfasi::IsletmeDevamsizliklariniOku(const QString& sinif, const QString& eokulSinif,
                                                            QList<DevamOkunanSatir>& liste)
{
    if (!sayfadaDegilse("webIsletmeDevamsizPageURL"))
        return {};
    // Cleared before the first wait, or a cancellation left by an earlier run would end this class
    // at once.
    m_eokul.mCancelInternetConn = false;
    m_eokul.HTML_SetFormFieldValue(h("webIsletmeSinifSubesi"), eokulSinif, FieldKind::kSelect);
    m_eokul.HTML_SetFormFieldValue(h("webIsletmeListele"), QString(), FieldKind::kButton);
    bekle();
    if (m_eokul.mCancelInternetConn)
        return {};
    if (hataSayfasi())
        return sinifYarida(sinif, QStringLiteral("e-Okul sınıf listesinde hata sayfası gösterdi."));

    db::Database& yil = ogrenciDb();
    const QString tablo = h("webIsletmeOgrenciTablo");
    // Both ends are included: 1 to 3 March lists three days. An invalid start date gives no day.
    for (QDate gun = bas; gun.isValid() && gun <= bit; gun = gun.addDays(1)) {
        m_eokul.HTML_SetFormFieldValue(h("webIsletmeTarih"), egikTarih(gun), FieldKind::kText);
        // The day's list button is found by its title or caption.
        m_eokul.HTML_SetFormFieldTitle(h("webIsletmeListele"), QString(), FieldKind::kButton);
        bekle();
        if (m_eokul.mCancelInternetConn)
            break;
        if (hataSayfasi())
            return sinifYarida(sinif, QStringLiteral("e-Okul %1 gününde hata sayfası gösterdi.").arg(noktaliTarih(gun)));
        const int satirSayisi = m_eokul.HTML_GetTableRowCount(tablo);
        // With 10 table rows r runs from 2 to 8; with three or fewer there is no pass.
        for (int r = 2; r <= satirSayisi - 2; ++r) {
            const QString tc = m_eokul.HTML_GetTableCellValue(tablo, r, 2).trimmed();
            const QString no = m_eokul.HTML_GetTableCellValue(tablo, r, 3).trimmed();
            const QString ad = m_eokul.HTML_GetTableCellValue(tablo, r, 4).trimmed();
            if (ilerleme)
                ilerleme(QStringLiteral("(SINIF=%1) (ÖĞRENCİ SAYISI=%2/%3)\n%4 / %5\n(ÖĞRENCİ=%6 %7)")
                             .arg(sinif)
                             .arg(satirSayisi - 4)
                             .arg(r - 1)
                             .arg(egikTarih(gun), egikTarih(bit), tc, ad));
            // The boxes are numbered from 0 while the rows read start at 2, so row 2 asks for
            // "dgListem_chkTamGun_0".
            auto kutu = [&](const char* onEk) {
                return m_eokul.HTML_GetFormFieldValue(QString::fromLatin1(onEk) + QString::number(r - 2), FieldKind::kCheck)
                       == u"True";
            };
            const QString kod = IsletmeDevamKodu(kutu("dgListem_chkTamGun_"), kutu("dgListem_chkraporlu_"),
                                                 kutu("dgListem_chknobetci_"), kutu("dgListem_chkizinli_"),
                                                 kutu("dgListem_chkGec_"));
            if (kod.isEmpty() || (tc.isEmpty() && no.isEmpty()))
                continue;
            // `sart` is one of the two fixed conditions below and becomes part of the SQL text;
            // the value is bound. The lowest rowid wins when several records match.
            auto bul = [&](const char* sart, const QString& deger) {
                return yil.rows(QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Mernis FROM OgrenciBilgisi WHERE %1 "
                                               "ORDER BY rowid LIMIT 1")
                                    .arg(QString::fromLatin1(sart)),
                                {deger});
            };
            // Identity first, the number as fallback. The decltype makes an empty result without
            // running the query, because a blank identity would match a record whose Ogr_Mernis is
            // blank.
            auto bulunan = tc.isEmpty() ? decltype(bul("", tc)){} : bul("trim(Ogr_Mernis) = ?", tc);
            if (bulunan.empty() && !no.isEmpty())
                bulunan = bul("trim(Ogr_Numarasi) = ?", no);
            if (bulunan.empty())
                continue;
            const QVariantList& o = bulunan.front();
            // A student the page lists without identity keeps the one of his record.
            const QString kimlik = tc.isEmpty() ? NullTrim(o.value(3)) : tc;
            // The late code "g" stands in the morning alone; another code fills both halves, so
            // "X" gives "X" and "X".
            DevamOkunanSatir s{sinif,   NullTrim(o.value(0)), kimlik, NullTrim(o.value(1)), NullTrim(o.value(2)),
                               noktaliTarih(gun), kod, kod == u"g" ? QString() : kod};
            liste.append(s);
        }
    }
    return {};
}

// Reopens the excused page when it shows another student's identity. The student must have been
// selected on e-Okul before, since no identity is passed with the address.
bool LiseDevamsizlikSayfasi::ogrenciDevamSayfasi(const QString& tc)
{
    if (!sayfadaDegilse("webDevamsizOgrLiseOzlPageURL"))
        return false;
    if (m_eokul.HTML_GetFormFieldValue(h("webDevamsizOgrLiseTCKimlikSpan"), FieldKind::kSpan).trimmed() != tc)
        return m_eokul.WebSayfasiAc(h("webDevamsizOgrLiseOzlPageURL"));
    return true;
}

// For each staged student, selects him on e-Okul, reads his unexcused page, then his excused page.
// A student who cannot be selected, or whose page does not open, is passed over; an error page
// ends the whole class.
QString LiseDevamsizlikSayfasi::OkulDevamsizliklariniOku(const QString& sinif, int kurumNo, const QString& kurumAdi,
                                                         QList<DevamOkunanSatir>& liste)
{
    db::Database& yil = ogrenciDb();
    const auto ogrenciler = yil.rows(QStringLiteral("SELECT Ogr_MernisNo, Ogr_Sinif, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi "
                                                    "FROM EOkulOgrenci WHERE Ogr_Sinif = ? AND EOKUL_KURUM_KODU = ? "
                                                    "ORDER BY Ogr_MernisNo, rowid"),
                                     {sinif, kurumNo});
    const QString tablo = h("webNotlarOgrenciTablo");
    int sira = 0;
    for (const QVariantList& o : ogrenciler) {
        ++sira;
        DevamOkunanSatir ogrenci;
        ogrenci.tcKimlikNo = NullTrim(o.value(0)).left(11);
        ogrenci.sinif = NullTrim(o.value(1));
        ogrenci.numara = NullTrim(o.value(2));
        ogrenci.adi = NullTrim(o.value(3));
        ogrenci.soyadi = NullTrim(o.value(4));
        const QString tc = ogrenci.tcKimlikNo;
        if (ilerleme)
            ilerleme(QStringLiteral("(SINIF=%1) (ÖĞRENCİ SAYISI=%2/%3)\n(KURUM ADI=%4)\n(ÖĞRENCİ=%5 %6 %7)")
                         .arg(sinif)
                         .arg(sira)
                         .arg(ogrenciler.size())
                         .arg(kurumAdi, tc, ogrenci.adi, ogrenci.soyadi));
        auto yarida = [&](const QString& sayfa) {
            return sinifYarida(sinif, QStringLiteral("%1 %2 %3 öğrencisinin %4 sayfasında e-Okul hata sayfası gösterdi.")
                                          .arg(ogrenci.numara, ogrenci.adi, ogrenci.soyadi, sayfa));
        };

        if (!m_islevler.GetOgrenciFromEOkul_Lise(ogrenci.numara, tc, true))
            continue;
        if (!sayfadaDegilse("webDevamsizOgrLiseOzsPageURL"))
            continue;
        if (hataSayfasi())
            return yarida(QStringLiteral("özürsüz devamsızlık"));
        // The unexcused rows must be in the list before the excused ones: OzurluKoduYerlestir
        // looks for a row of the same student and day and fills that one instead of adding
        // another.
        const int ozursuz = m_eokul.HTML_GetTableRowCount(tablo);
        for (int r = 1; r < ozursuz; ++r) {
            const QDate tarih = tarihOku(m_eokul.HTML_GetTableCellValue(tablo, r, 2));
            if (!tarih.isValid() || tarih < bas || tarih > bit)
                continue;
            DevamOkunanSatir s = ogrenci;
            s.tarih = noktaliTarih(tarih);
            std::tie(s.sabah, s.ogle) = OzursuzDevamKodu(m_eokul.HTML_GetTableCellValue(tablo, r, 3));
            liste.append(s);
        }

        // The unexcused rows already appended for this student stay in the list, and the loop goes
        // on with the next one.
        if (!ogrenciDevamSayfasi(tc)) {
            m_eokul.mCancelInternetConn = true;
            m_eokul.mConnOk = true;
            continue;
        }
        if (hataSayfasi())
            return yarida(QStringLiteral("özürlü devamsızlık"));
        const int ozurlu = m_eokul.HTML_GetTableRowCount(tablo);
        for (int r = 1; r < ozurlu; ++r) {
            const QDate baslangic = tarihOku(m_eokul.HTML_GetTableCellValue(tablo, r, 1));
            // The range is tested on the start day alone; the days after it are placed as
            // OzurluDevamGunleri gives them.
            if (!baslangic.isValid() || baslangic < bas || baslangic > bit)
                continue;
            const QString neden = m_eokul.HTML_GetTableCellValue(tablo, r, 2);
            const QString sure = m_eokul.HTML_GetTableCellValue(tablo, r, 3).trimmed();
            for (const OzurluGun& g : OzurluDevamGunleri(baslangic, neden, sure))
                OzurluKoduYerlestir(liste, ogrenci, g.tarih, g.kod);
        }
    }
    return {};
}

// Finds the student by identity, then submits the form once per entry of OzurluGonderimleri. An
// empty return does not prove that the row was sent; satir.aktarildi tells that.
QString LiseDevamsizlikSayfasi::ozurluGonder(DevamGonderimSatiri& satir)
{
    const QString tc = satir.tcKimlikNo.trimmed();
    browser::WebBrowser* web = m_eokul.webBrowser();
    const QString arama = h("webDevamsizOgrLisePageURL");
    const QString ozl = h("webDevamsizOgrLiseOzlPageURL");
    const QString adres = web ? web->LocationURL() : QString();
    // Either page will do as the starting point, which spares a load when the previous student's
    // page is still open.
    if (!(adres.startsWith(arama, Qt::CaseInsensitive) || adres.startsWith(ozl, Qt::CaseInsensitive))
        && !m_eokul.WebSayfasiAc(arama))
        return QStringLiteral("Öğrenci devamsızlık sayfasına bağlanılamadı.");
    m_eokul.HTML_SetFormFieldValue(h("webDevamsizOgrLiseTCKimlikOpt"), QStringLiteral("1"), FieldKind::kCheck);
    m_eokul.HTML_SetFormFieldValue(h("webDevamsizOgrLiseTCKimlik"), tc, FieldKind::kText);
    m_eokul.HTML_SetFormFieldValue(h("webDevamsizOgrLiseAraBtn"), QString(), FieldKind::kButton);
    bekle();
    if (!ogrenciDevamSayfasi(tc))
        return QStringLiteral("%1 öğrencisinin özürlü devamsızlık sayfası açılamadı.").arg(tc);
    const QList<OzurluGonderim> girisler = OzurluGonderimleri(satir.sabah, satir.ogle);
    if (girisler.isEmpty())
        return {};  // no code e-Okul knows: the row stays unsent
    // Gives the duration a decimal comma: 0.5 is typed as "0,5", 1 as "1".
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    for (const OzurluGonderim& g : girisler) {
        m_eokul.HTML_SetFormFieldValue(h("webDevamsizOgrLiseTarih"), QString(satir.tarih).replace(u'.', u'/'),
                                       FieldKind::kText);
        m_eokul.HTML_SetFormFieldValue(h("webDevamsizOgrLiseNedeniDdl"), g.neden, FieldKind::kSelect);
        m_eokul.HTML_SetFormFieldValue(h("webDevamsizOgrLiseSure"), tr.toString(g.sure), FieldKind::kText);
        m_eokul.HTML_SetFormFieldValue(h("webDevamsizOgrLiseHiddenKaydet"), QStringLiteral("Kaydet"), FieldKind::kInput);
        m_eokul.HTML_SetFormFieldValue(h("webDevamsizOgrLiseForm"), QString(), FieldKind::kForm);
        bekle();
        const QString sorun = TurkceBuyukHarf(m_eokul.HTML_GetFormFieldValue(h("webDevamsizOgrLiseSorun"), FieldKind::kSpan));
        // e-Okul may answer with a notice asking for Kaydet once more; the form is then submitted
        // a second time. Both texts are put into upper case so that letter case does not decide.
        if (sorun.contains(TurkceBuyukHarf(QStringLiteral("Devam etmek için Kaydet")))) {
            m_eokul.HTML_SetFormFieldValue(h("webDevamsizOgrLiseHiddenKaydet"), QStringLiteral("Kaydet"), FieldKind::kInput);
            m_eokul.HTML_SetFormFieldValue(h("webDevamsizOgrLiseForm"), QString(), FieldKind::kForm);
            bekle();
        }
        if (hataSayfasi())
            return QStringLiteral("%1 öğrencisinin %2 günü kaydedilirken e-Okul hata sayfası gösterdi.").arg(tc, satir.tarih);
    }
    // Reached after the last entry went through without an error page. Clearing the tick makes a
    // repeated sending pass over the row.
    satir.secili = false;
    satir.aktarildi = true;
    return {};
}

// Saves the ticks Gonder has set on the open class page in one submit. `grup` holds indexes into
// `liste`; its rows are marked after the answer has shown no error page, so a failed group stays
// ticked as a whole.
bool LiseDevamsizlikSayfasi::ozursuzGrupKaydet(QList<DevamGonderimSatiri>& liste, const QList<int>& grup)
{
    m_eokul.HTML_SetFormFieldValue(h("webDevamsizKaydet"), QStringLiteral("Kaydet"), FieldKind::kInput);
    m_eokul.HTML_SetFormFieldValue(h("webDevamsizForm"), QString(), FieldKind::kForm);
    bekle();
    if (hataSayfasi())
        return false;
    for (int i : grup) {
        liste[i].secili = false;
        liste[i].aktarildi = true;
    }
    return true;
}

// Excused rows go out one by one. Unexcused rows collect in `grup` while date and class stay the
// same and are saved together, so the list should come sorted by both: the order A, B, A would
// load and save class A twice.
QString LiseDevamsizlikSayfasi::Gonder(QList<DevamGonderimSatiri>& liste, bool ozurlu,
                                       const std::function<QString(const QString&)>& eokulSinifi)
{
    m_eokul.mCancelInternetConn = false;
    if (!sayfadaDegilse("webDevamsizPageURL")) {
        m_eokul.mCancelInternetConn = true;
        return QStringLiteral("Öğrenci Devamsızlıkları sayfasına bağlanılamadı!");
    }
    if (ozurlu) {
        for (DevamGonderimSatiri& s : liste) {
            if (!s.secili || s.tcKimlikNo.trimmed().size() != 11)
                continue;
            const QString hata = ozurluGonder(s);
            if (!hata.isEmpty())
                return hata;
        }
        return {};
    }

    browser::WebBrowser* web = m_eokul.webBrowser();
    const QString tablo = h("webDevamsizTabloLise");
    QList<int> grup;  // the rows ticked on the page of the current date and class
    // Tells the first row from a change of group: without it a first row with empty date and class
    // would equal the empty strings below, and no class would be listed.
    bool grupAcik = false;
    QString oncekiTarih;
    QString oncekiSinif;
    for (int i = 0; i < liste.size(); ++i) {
        DevamGonderimSatiri& s = liste[i];
        if (!s.secili || s.tcKimlikNo.trimmed().isEmpty())
            continue;
        if (!grupAcik || s.tarih != oncekiTarih || s.sinif != oncekiSinif) {
            // The pending group has to be saved before the fields change, since listing another
            // class replaces the page and its unsaved ticks. oncekiTarih and oncekiSinif still
            // name the old group here.
            if (!grup.isEmpty() && !ozursuzGrupKaydet(liste, grup))
                return QStringLiteral("%1 günü %2 sınıfı kaydedilirken e-Okul hata sayfası gösterdi.")
                    .arg(oncekiTarih, oncekiSinif);
            grup.clear();
            grupAcik = true;
            oncekiTarih = s.tarih;
            oncekiSinif = s.sinif;
            m_eokul.HTML_SetFormFieldValue(h("webDevamsizTarih"), egikTarih(tarihOku(s.tarih)), FieldKind::kText);
            const QString eSinif = eokulSinifi ? eokulSinifi(s.sinif) : QString();
            m_eokul.HTML_SetFormFieldValue(h("webDevamsizSinifSubesi"), eSinif, FieldKind::kSelect);
            m_eokul.HTML_SetFormFieldValue(h("webDevamsizListele"), QString(), FieldKind::kButton);
            bekle();
            // Refills gEOkulOgrenciTablosu from the class list just loaded; the lookups below rely
            // on it until the group changes.
            m_islevler.HTML_GetOgrenciArrayFromTable(tablo, QStringLiteral("2,4,4,3,1"), false);
        }
        int k = -1;
        for (int j = 1; j < m_islevler.gEOkulOgrenciTablosu.size(); ++j)
            if (m_islevler.gEOkulOgrenciTablosu.at(j).Deger1.trimmed() == s.tcKimlikNo.trimmed()) {
                k = j;
                break;
            }
        if (k < 0)
            continue;  // not on e-Okul's class list of that day: not sent
        // The control number is one above the entry's index: entry 1 has the boxes of
        // "dgListem__ctl2".
        const QString onEk = QStringLiteral("dgListem__ctl%1").arg(k + 1);
        auto var = [&](const char* son) { return web && web->HasElement(onEk + QString::fromLatin1(son), FieldKind::kCheck); };
        auto kapali = [&](const char* son) {
            return m_eokul.HTML_isObjectDisabled(onEk + QString::fromLatin1(son), FieldKind::kCheck);
        };
        // The box depends on what the page offers this student: whether the half-day box exists
        // and whether the morning or afternoon box is disabled.
        const QString son = OzursuzKutuSonu(s.sabah, s.ogle, var("_chkYarimGun"), kapali("_chkYarimGunSabah"),
                                            kapali("_chkYarimGunOglen"));
        // Left out of the group, so the row stays ticked and unmarked.
        if (son.isEmpty())
            continue;
        m_eokul.HTML_SetFormFieldValue(onEk + son, QStringLiteral("1"), FieldKind::kCheck);
        m_eokul.HTML_SetFormFieldValue(onEk + QStringLiteral("_hdnSecim"), QStringLiteral("1"), FieldKind::kInput);
        grup.append(i);
    }
    // The last group has no following row to trigger its save. After a cancellation it is not
    // submitted and its rows stay ticked.
    if (!grup.isEmpty() && !m_eokul.mCancelInternetConn && !ozursuzGrupKaydet(liste, grup))
        return QStringLiteral("%1 günü %2 sınıfı kaydedilirken e-Okul hata sayfası gösterdi.").arg(oncekiTarih, oncekiSinif);
    return {};
}

}  // namespace nuvri::eokul
