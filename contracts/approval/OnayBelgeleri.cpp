// The approval documents' rows, print list, texts and handler.
#include "contracts/approval/OnayBelgeleri.h"

#include "core/documents/BelgeSorgulari.h"
#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/Aramalar.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/OgrenciAramalari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"

#include <algorithm>
#include <utility>

namespace nuvri {

namespace {

// Stands in for a missing date in StajTarihleriMetni; the shorter one below does the same in
// TekSayfaTarihleri.
const QString kUzunNokta = QStringLiteral("........../........../....................");
const QString kKisaNokta = QStringLiteral("..../..../........");

QString alan(const db::Recordset& rs, const char* ad)
{
    return NullTrim(rs.field(QString::fromLatin1(ad)));
}

// The values that are not empty, each after one blank.
QString ekle(QStringList parcalar)
{
    // The list was taken by value, so the caller's is untouched. A null QString equals an empty
    // one, so both kinds go: {"A", "", "B"} becomes "A B", without a double blank.
    parcalar.removeAll(QString());
    return parcalar.join(QLatin1Char(' '));
}

// The separator appears only when both numbers exist: "1" and "2" give "1 _ 2", while a single
// number stands alone and two empty ones give an empty text.
QString ikiliTelefon(const QString& ilk, const QString& ikinci)
{
    if (ikinci.isEmpty())
        return ilk;
    return ilk.isEmpty() ? ikinci : ilk + QStringLiteral(" _ ") + ikinci;
}

// Takes a column number counted from 1, as in the grid. value() returns an empty text for an index
// outside the list, so a short or empty row reads as blanks.
QString hucre(const QStringList& satir, int sutun)
{
    return satir.value(sutun - 1);
}

// TekSayfaCovid is not counted here although it also names the parent; reportStart and
// tekSayfaDoldur pass true for it themselves.
bool veliDuzeni(OnayDuzeni d)
{
    return d == OnayDuzeni::VeliIzin || d == OnayDuzeni::VeliIzinIkiTane ||
           d == OnayDuzeni::VeliIzinCovid;
}

// Tells that the layout has controls for two copies, not that two are printed: with A5 the same
// layout prints one.
bool ikiTaneDuzeni(OnayDuzeni d)
{
    return d == OnayDuzeni::VeliIzinIkiTane || d == OnayDuzeni::IsletmeKabulIkiTane;
}

bool covidDuzeni(OnayDuzeni d)
{
    return d == OnayDuzeni::VeliIzinCovid || d == OnayDuzeni::IsletmeKabulCovid ||
           d == OnayDuzeni::TekSayfaCovid;
}

QString belgeBasligi(OnayDuzeni d)
{
    switch (d) {
    case OnayDuzeni::VeliIzin:
    case OnayDuzeni::VeliIzinIkiTane:
        return QStringLiteral("VELİ İZİN BELGESİ");
    case OnayDuzeni::VeliIzinCovid:
        return QStringLiteral("VELİ İZİN BELGESİ VE TAAHHÜTNAME");
    case OnayDuzeni::IsletmeKabul:
    case OnayDuzeni::IsletmeKabulIkiTane:
        return QStringLiteral("İŞLETME KABUL BELGESİ");
    case OnayDuzeni::IsletmeKabulCovid:
        return QStringLiteral("İŞLETME KABUL BELGESİ VE TAAHHÜTNAME");
    case OnayDuzeni::TekSayfaCovid:
        break;
    }
    return QStringLiteral("ÖĞRENCİLER İÇİN VELİ/ÖĞRENCİ MUVAFAKAT DİLEKÇESİ");
}

// A name the layout does not have is skipped, which lets reportStart write the same set of names
// to every layout. It also means that a control renamed in a layout just stays without its text,
// with no error.
void yaz(report::Report& rapor, const QString& ad, const QVariant& deger)
{
    if (report::Control* c = rapor.control(ad))
        c->setValue(deger);
}

// Copies are told apart by a suffix: "LBL_BASLIK1" and 2 give "LBL_BASLIK1_2".
QString kopyaAdi(const char* ad, int kopya)
{
    return QString::fromLatin1(ad) + QLatin1Char('_') + QString::number(kopya);
}

} // namespace

QStringList OnaySutunBasliklari()
{
    QStringList b{QString(),
                  QStringLiteral("Öğrenci No"),
                  QStringLiteral("Adı Soyadı"),
                  QStringLiteral("TC Kimlik No"),
                  QStringLiteral("SINIFI"),
                  QStringLiteral("ALANI/DALI"),
                  QStringLiteral("İŞYERİ ADI"),
                  QStringLiteral("Öğr Ev Adres"),
                  QStringLiteral("Veli Adres"),
                  QStringLiteral("İşl Adres"),
                  QStringLiteral("Öğrenci Alanı"),
                  QStringLiteral("Öğrenci Dalı")};
    // The columns without a heading are filled up to Son with empty texts, so the list has one
    // entry per grid column.
    while (b.size() < onay_sutunu::Son)
        b << QString();
    return b;
}

// The "0" is an unticked tick cell; the class and its level follow in the column order of the
// class grid.
QList<QStringList> OnaySiniflari()
{
    QList<QStringList> satirlar;
    for (const QString& sinif : OgrenciSiniflari(SinifListesi::Kirpilmis))
        satirlar << QStringList{QStringLiteral("0"), sinif, SinifSeviyesi(sinif)};
    return satirlar;
}

// The position of a cell is its column number in the student grid, and the print handler reads it
// back through the onay_sutunu numbers. Inserting or moving a cell therefore means changing those
// numbers and the headings with it.
QStringList OnayOgrenciHucreleri(const db::Recordset& rs, const QString& seviye)
{
    const QString isletme = alan(rs, "Ogr_calistigi_isyerinin_adi");
    IsletmeKarti kart;
    // isletmeKarti() hands out the card that was loaded last, so it is read only right after
    // loading. A student without a workplace keeps the default card; reading it anyway could show
    // the workplace of a student handled earlier.
    if (!isletme.isEmpty()) {
        IsletmeBilgileriYukle(isletme);
        kart = isletmeKarti();
    }
    // The two dates go into the row only if they are eight characters long, and then with dots
    // added. Any other length becomes an empty cell, which the documents print as a dotted line.
    const QString giris = alan(rs, "ogr_calistigi_ise_giris_tarihi");
    const QString cikis = alan(rs, "ogr_calistigi_isden_ayrilis_tarihi");
    return {QStringLiteral("0"),
            alan(rs, "Ogr_Numarasi"),
            alan(rs, "Ogr_Adi") + QLatin1Char(' ') + alan(rs, "Ogr_Soyadi"),
            alan(rs, "Ogr_Mernis"),
            alan(rs, "Ogr_Sinif"),
            AlanDalMetni(rs.field(QStringLiteral("Ogr_Bolum_Adi")),
                         rs.field(QStringLiteral("Ogr_Dali"))),
            isletme,
            OgrenciAdresi(rs).trimmed(),
            ekle({alan(rs, "Ogr_Veli_Adresi1"), alan(rs, "Ogr_Veli_Adresi2"), alan(rs, "Ogr_Semt"),
                  alan(rs, "Ogr_ilce"), alan(rs, "Ogr_ili")}),
            kart.gIsletmeAdresi,
            alan(rs, "Ogr_Bolum_Adi"),
            alan(rs, "Ogr_Dali"),
            ekle({alan(rs, "Ogr_CepTelAlanKodu"), alan(rs, "Ogr_CepTel")}),
            ekle({alan(rs, "Ogr_TelAlanKodu"), alan(rs, "Ogr_Telefon")}),
            alan(rs, "Ogr_Veli_Adi") + QLatin1Char(' ') + alan(rs, "Ogr_Veli_Soyadi"),
            ikiliTelefon(alan(rs, "Ogr_Veli_is_tel"), alan(rs, "Ogr_Veli_CepTelefon")),
            ikiliTelefon(kart.gIsletmeTelefon, kart.gIsletmeCepTel),
            kart.gIsletmeFax,
            kart.gIsverenVekili,
            alan(rs, "Ogr_Koordinator_Ogretmen"),
            giris.size() == 8 ? Tarih_Noktala(giris) : QString(),
            cikis.size() == 8 ? Tarih_Noktala(cikis) : QString(),
            seviye};
}

// Hands over each student as soon as the row is read instead of collecting them, so rows already
// delivered stay with the caller if reading fails later. A class without students causes no call.
void OnaySinifOgrencileriniOku(const QString& sinif, const QString& seviye,
                               const std::function<void(const QStringList&)>& satir)
{
    // Both sides are trimmed, so blanks around the stored or the given class do not prevent a
    // match. The class is bound as a parameter, so quotes in it cannot break the statement.
    db::Recordset rs = ogrenciDb().openRecordset(
        QStringLiteral("SELECT * FROM OgrenciBilgisi WHERE TRIM(Ogr_Sinif) = ? "
                       "ORDER BY Ogr_Sinif, Ogr_Numarasi"),
        db::RecordsetType::Snapshot, {sinif.trimmed()});
    for (; !rs.eof(); rs.moveNext())
        satir(OnayOgrenciHucreleri(rs, seviye));
}

// Students A and B give A, B; with ikiKopya A, A, B, B. The copies stand next to each other so
// that one student's pages stay together.
QList<QStringList> OnayBaskiListesi(const QList<QStringList>& ogrenciSatirlari, bool ikiKopya,
                                    bool kapanisSatiri)
{
    QList<QStringList> liste;
    for (const QStringList& satir : ogrenciSatirlari) {
        liste << satir;
        if (ikiKopya)
            liste << satir;
    }
    // An empty row lengthens the list by one, so that fetchData, stepping by two, still shows the
    // last student of an odd number.
    if (kapanisSatiri)
        liste << QStringList(onay_sutunu::Son);
    return liste;
}

// The name identifies the layout both for the wording check and for the preview, so it has to
// match the layout's own name.
QString OnayDuzeniAdi(OnayDuzeni duzen)
{
    switch (duzen) {
    case OnayDuzeni::VeliIzin:
        return QStringLiteral("Act_VeliIzinBelgesi");
    case OnayDuzeni::VeliIzinIkiTane:
        return QStringLiteral("Act_VeliIzinBelgesi_2Tane");
    case OnayDuzeni::VeliIzinCovid:
        return QStringLiteral("Act_VeliIzinBelgesi_Covid");
    case OnayDuzeni::IsletmeKabul:
        return QStringLiteral("Act_IsletmeKabulBelgesi");
    case OnayDuzeni::IsletmeKabulIkiTane:
        return QStringLiteral("Act_IsletmeKabulBelgesi_2Tane");
    case OnayDuzeni::IsletmeKabulCovid:
        return QStringLiteral("Act_IsletmeKabulBelgesi_Covid");
    case OnayDuzeni::TekSayfaCovid:
        break;
    }
    return QStringLiteral("Act_VeliIsletmeIzinBelgesi_Covid");
}

// The three parent documents share one export name, the Covid one included, while the workplace's
// Covid document has its own.
QString OnayDisaAktarmaAdi(OnayDuzeni duzen)
{
    if (veliDuzeni(duzen))
        return QStringLiteral("VELİ İZİN BELGESİ");
    if (duzen == OnayDuzeni::IsletmeKabulCovid)
        return QStringLiteral("İŞLETME KABUL BELGESİ COVİD-19");
    if (duzen == OnayDuzeni::TekSayfaCovid)
        return QStringLiteral("VELİ İŞLETME İZİN BELGESİ");
    return QStringLiteral("İŞLETME KABUL BELGESİ");
}

// An empty result tells reportStart to keep the title that the layout already has.
QString OnayOnizlemeBasligi(OnayDuzeni duzen)
{
    switch (duzen) {
    case OnayDuzeni::VeliIzinIkiTane:
        return QStringLiteral("Veli İzin Belgesi");
    case OnayDuzeni::IsletmeKabul:
    case OnayDuzeni::IsletmeKabulIkiTane:
        return QStringLiteral("İşletme Kabul Belgesi");
    default:
        return QString();
    }
}

// A5 has no layout of its own: it uses the one with two copies, and reportStart then hides the
// second. For the parent, A4 gives VeliIzin, and both A5 and IkiTane give VeliIzinIkiTane.
OnayDuzeni ListeAlDuzeni(bool veliIzni, OnayKagidi kagit)
{
    if (veliIzni)
        return kagit == OnayKagidi::A4 ? OnayDuzeni::VeliIzin : OnayDuzeni::VeliIzinIkiTane;
    return kagit == OnayKagidi::A4 ? OnayDuzeni::IsletmeKabul : OnayDuzeni::IsletmeKabulIkiTane;
}

namespace {

// Both dates come from the same source; an empty student date is not filled in from the screen.
std::pair<QString, QString> stajTarihleri(const QStringList& satir, const OnaySecenekleri& s)
{
    if (s.ogrenciden)
        return {hucre(satir, onay_sutunu::IseGiris), hucre(satir, onay_sutunu::IstenAyrilis)};
    return {s.baslama.trimmed(), s.bitis.trimmed()};
}

} // namespace

// Each date is replaced by dots on its own, so a known start with an open end prints the start and
// a dotted line. The year-long remark is added even when both are dots.
QString StajTarihleriMetni(const QStringList& satir, const OnaySecenekleri& s, bool yilBoyunca)
{
    const auto [bas, bit] = stajTarihleri(satir, s);
    QString metin = (bas.isEmpty() ? kUzunNokta : bas) + QStringLiteral("  ___  ") +
                    (bit.isEmpty() ? kUzunNokta : bit);
    if (yilBoyunca)
        metin += QStringLiteral(" (Yıl Boyunca)");
    return metin;
}

QString OgrenciTelefonu(const QStringList& satir)
{
    return ikiliTelefon(hucre(satir, onay_sutunu::EvTel), hucre(satir, onay_sutunu::CepTel));
}

// The summer wording is the same for parent and workplace; veli makes a difference only for
// meslekiEgitim.
QString OnayYilSatiri(const QString& dersYili, bool veli, bool meslekiEgitim)
{
    if (!meslekiEgitim)
        return dersYili + QStringLiteral(" DÖNEMİ YAZ STAJI");
    return dersYili + (veli ? QStringLiteral(" EĞİTİM ÖĞRETİM YILI İŞLETMELERDE MESLEKİ EĞİTİM")
                            : QStringLiteral(" DÖNEMİ MESLEKİ EĞİTİM STAJI"));
}

// Only level "L4" gets the wording that depends on the kind of internship. For any other level, an
// empty one included, veli and meslekiEgitim have no effect.
QString CovidYilSatiri(const QString& dersYili, bool veli, bool meslekiEgitim,
                       const QString& seviye)
{
    if (seviye != QStringLiteral("L4"))
        return dersYili + QStringLiteral(" EĞİTİM ÖĞRETİM YILI");
    return OnayYilSatiri(dersYili, veli, meslekiEgitim);
}

QString IsletmeKabulMetni(const QString& dersYili, bool meslekiEgitim)
{
    return QStringLiteral("               Aşağıda kişisel bilgileri öğrencinizin ") + dersYili +
           (meslekiEgitim
                ? QStringLiteral(" Eğitim Öğretim yılında işletmemizde staj yapması uygundur.")
                : QStringLiteral(
                      " Eğitim Öğretim yılı sonunda işletmemizde yaz stajı yapması uygundur."));
}

// Uses shorter dots and a plain dash, unlike StajTarihleriMetni, because the result is set as a
// field inside a paragraph of the layout.
QString TekSayfaTarihleri(const QStringList& satir, const OnaySecenekleri& s)
{
    const auto [bas, bit] = stajTarihleri(satir, s);
    return (bas.isEmpty() ? kKisaNokta : bas) + QStringLiteral(" - ") +
           (bit.isEmpty() ? kKisaNokta : bit);
}

// --- the handler ------------------------------------------------------------------------------

OnayBelgesiIsleyicisi::OnayBelgesiIsleyicisi(OnayDuzeni duzen, const QList<QStringList>& liste,
                                             OnaySecenekleri s)
    : m_duzen(duzen), m_liste(liste), m_secenekler(std::move(s))
{
}

void OnayBelgesiIsleyicisi::reportStart(report::Report& rapor)
{
    // Starting from zero here lets the same handler run again from the first row of the list.
    m_sayac = 0;
    m_kopya = 1;
    m_dersYili = oturum().gDersYili;
    report::Layout& duzen = rapor.layout();
    if (ikiTaneDuzeni(m_duzen)) {
        const int alt = m_duzen == OnayDuzeni::IsletmeKabulIkiTane ? 500 : 750;
        if (m_secenekler.kagit == OnayKagidi::IkiTane) {
            // Two copies per page make fetchData take two list rows for each page; in every other
            // case m_kopya stays 1.
            m_kopya = 2;
            duzen.setPaper({static_cast<int>(report::PaperCode::A4), report::Orientation::Landscape});
            duzen.setMargins({0, 1000, 200, alt});
        } else {
            // One copy on an A5 page: the second copy's controls stay off the page.
            duzen.setPaper({static_cast<int>(report::PaperCode::A5), report::Orientation::Portrait});
            duzen.setMargins({0, 750, 200, m_duzen == OnayDuzeni::IsletmeKabulIkiTane ? 500 : 750});
            // The suffix decides alone, so any control of these layouts whose name ends in "_2"
            // disappears on A5, whether it belongs to the second copy or not.
            for (report::Section* bolum : duzen.sections())
                for (const auto& c : bolum->controls())
                    if (c->name().endsWith(QStringLiteral("_2")))
                        c->setVisible(false);
        }
    }
    if (const QString baslik = OnayOnizlemeBasligi(m_duzen); !baslik.isEmpty())
        duzen.setTitle(baslik);

    const bool veli = veliDuzeni(m_duzen);
    // veliDuzeni is false for TekSayfaCovid, so the parent's wording has to be requested
    // explicitly.
    const QString yilSatiri = m_duzen == OnayDuzeni::TekSayfaCovid
                                  ? OnayYilSatiri(m_dersYili, true, m_secenekler.meslekiEgitim)
                                  : OnayYilSatiri(m_dersYili, veli, m_secenekler.meslekiEgitim);
    const QString mudurluk = RaporOkulAdi() + QStringLiteral(" MÜDÜRLÜĞÜNE");
    const QString ilIlce = kurumAyarlari().gIlIlceYazisi;
    QString aciklama;
    if (m_duzen == OnayDuzeni::IsletmeKabul || m_duzen == OnayDuzeni::IsletmeKabulIkiTane)
        aciklama = IsletmeKabulMetni(m_dersYili, m_secenekler.meslekiEgitim);
    // Both suffixes are written whatever m_kopya is; yaz passes over those a layout lacks. For the
    // Covid layouts the first heading is only provisional, because it depends on the student's
    // level and is written again for each row.
    for (int k = 1; k <= 2; ++k) {
        yaz(rapor, kopyaAdi("LBL_BASLIK1", k), yilSatiri);
        if (m_duzen != OnayDuzeni::TekSayfaCovid)
            yaz(rapor, kopyaAdi("LBL_BASLIK2", k), belgeBasligi(m_duzen));
        yaz(rapor, kopyaAdi("LBL_BASLIK3", k), mudurluk);
        yaz(rapor, kopyaAdi("LBL_BASLIK4", k), ilIlce);
        if (!aciklama.isEmpty())
            yaz(rapor, kopyaAdi("LBL_ACIKLAMA", k), aciklama);
    }
    if (covidDuzeni(m_duzen))
        yaz(rapor, QStringLiteral("FLD_TARIH"), m_secenekler.listeTarihi);
}

// Fills one page and returns true once the counter has passed the list. One copy and three rows:
// calls one to three return false, the fourth gives 4 > 3. Two copies, three students and the
// closing row: the counter goes 2, 4, 6 against a size of 4, so the second page with student three
// still prints. Without the closing row, 4 > 3 would already end it there.
bool OnayBelgesiIsleyicisi::fetchData(report::Report& rapor)
{
    for (int k = 1; k <= m_kopya; ++k) {
        ++m_sayac;
        // An index past the end gives an empty row rather than a failure, which happens on the
        // call that returns true and for the second copy of a last page.
        const QStringList satir = m_liste.value(m_sayac - 1);
        if (m_duzen == OnayDuzeni::TekSayfaCovid)
            tekSayfaDoldur(rapor, satir);
        else
            kopyaDoldur(rapor, k, satir);
    }
    return m_sayac > m_liste.size();
}

void OnayBelgesiIsleyicisi::kopyaDoldur(report::Report& rapor, int k, const QStringList& satir)
{
    using namespace onay_sutunu;
    // A row past the list, or the empty closing row, leaves its copy blank.
    const bool bos = std::all_of(satir.cbegin(), satir.cend(),
                                 [](const QString& h) { return h.trimmed().isEmpty(); });
    // The blank test is applied here because some texts are never empty by themselves: for an
    // empty row StajTarihleriMetni would still print its dotted lines.
    const auto alanYaz = [&](const char* ad, const QString& deger) {
        yaz(rapor, kopyaAdi(ad, k), bos ? QString() : deger);
    };
    const bool veli = veliDuzeni(m_duzen);
    if (veli)
        alanYaz("FLD_VELI_ADISOYADI", hucre(satir, Veli));
    alanYaz("FLD_VELI_ADRESI", hucre(satir, VeliAdresi));
    alanYaz("FLD_VELI_TEL", hucre(satir, VeliTel));
    alanYaz("FLD_ISLETME_ADI", hucre(satir, Isletme));
    alanYaz("FLD_ISLETME_ADRESI", hucre(satir, IsletmeAdresi));
    alanYaz("FLD_ISLETME_TEL", hucre(satir, IsletmeTel));
    alanYaz("FLD_ISLETME_FAKS", hucre(satir, IsletmeFaks));
    alanYaz("FLD_OGRENCI_ADISOYADI", hucre(satir, AdSoyad));
    alanYaz("FLD_OGRENCI_TCKIMLIKNO", hucre(satir, TcKimlik));
    alanYaz("FLD_OGRENCI_TEL", OgrenciTelefonu(satir));
    // Only the two ordinary parent layouts carry the year-long remark; the Covid and workplace
    // ones show the bare dates.
    alanYaz("FLD_STAJ_TARIHLERI",
            StajTarihleriMetni(satir, m_secenekler,
                               m_duzen == OnayDuzeni::VeliIzin ||
                                   m_duzen == OnayDuzeni::VeliIzinIkiTane));
    // The workplace documents add its representative and the student's number, field, branch and
    // class, and leave out the parent's name.
    if (!veli) {
        alanYaz("FLD_ISLETME_YEKILISI", hucre(satir, IsletmeYetkilisi));
        alanYaz("FLD_OGRENCI_NUMARASI", hucre(satir, Numara));
        alanYaz("FLD_OGRENCI_ALANI", hucre(satir, Alan));
        alanYaz("FLD_OGRENCI_DALI", hucre(satir, Dal));
        alanYaz("FLD_OGRENCI_SINIFI", hucre(satir, Sinif));
    }
    // The level belongs to the student, so this heading is rewritten for each row over the one
    // from reportStart. The suffix is fixed at _1 because the Covid layouts print a single copy.
    if (m_duzen == OnayDuzeni::VeliIzinCovid || m_duzen == OnayDuzeni::IsletmeKabulCovid)
        yaz(rapor, QStringLiteral("LBL_BASLIK1_1"),
            CovidYilSatiri(m_dersYili, veli, m_secenekler.meslekiEgitim, hucre(satir, Seviye)));
}

// Fills the page for one row with no test for a blank one: CovidTekSayfaYazdir builds its list
// without a closing row.
void OnayBelgesiIsleyicisi::tekSayfaDoldur(report::Report& rapor, const QStringList& satir)
{
    using namespace onay_sutunu;
    // Names are used exactly as given. In this layout _1 and _2 mark repeated places on the same
    // page, not copies for different students.
    const auto alanYaz = [&](const char* ad, const QString& deger) {
        yaz(rapor, QString::fromLatin1(ad), deger);
    };
    // The three paragraphs keep their wording in the layout and take these fields.
    rapor.setField(QStringLiteral("OGRENCI_ADI"), hucre(satir, AdSoyad));
    rapor.setField(QStringLiteral("STAJ_TARIHLERI"), TekSayfaTarihleri(satir, m_secenekler));
    // The two fields differ in grammar, "Stajına" here and "Stajı" below, to suit the sentences
    // they are put into. Each value ends in a blank, which is part of the text.
    rapor.setField(QStringLiteral("STAJ_TURU"), m_secenekler.meslekiEgitim
                                                    ? QStringLiteral("Mesleki Eğitim Stajına ")
                                                    : QStringLiteral("Yaz Stajına "));
    rapor.setField(QStringLiteral("STAJ_ADI"), m_secenekler.meslekiEgitim
                                                   ? QStringLiteral("Mesleki Eğitim Stajı ")
                                                   : QStringLiteral("Yaz Stajı "));
    alanYaz("FLD_VELI_ADISOYADI", hucre(satir, Veli));
    alanYaz("FLD_OGRENCI_ADISOYADI", hucre(satir, AdSoyad));
    alanYaz("FLD_OGRENCI_ADISOYADI_1", hucre(satir, AdSoyad));
    alanYaz("FLD_OGRENCI_TCKIMLIKNO", hucre(satir, TcKimlik));
    alanYaz("FLD_OGRENCI_NO_SINIF", hucre(satir, Sinif) + QStringLiteral(" / ") + hucre(satir, Numara));
    alanYaz("FLD_OGRENCI_TEL", OgrenciTelefonu(satir));
    alanYaz("FLD_ISLETME_ADI_1", hucre(satir, Isletme));
    alanYaz("FLD_ISLETME_ADRESI", hucre(satir, IsletmeAdresi));
    alanYaz("FLD_ISLETME_TEL", hucre(satir, IsletmeTel));
    alanYaz("FLD_ISLETME_ADI", hucre(satir, Isletme));
    // Computed once and written to both headings, so the two petitions on the page show the same
    // line for the student's level.
    const QString yil = CovidYilSatiri(m_dersYili, true, m_secenekler.meslekiEgitim, hucre(satir, Seviye));
    alanYaz("LBL_BASLIK1_1", yil);
    alanYaz("LBL_BASLIK1_2", yil);
}

} // namespace nuvri
