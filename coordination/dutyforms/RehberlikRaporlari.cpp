// The daily guidance form's layouts and its print and mail runs.
#include "coordination/dutyforms/RehberlikRaporlari.h"

#include "coordination/charts/CizelgeOrtak.h"
#include "core/lib/TextHelpers.h"
#include "core/lib/YardimciSonuclar.h"
#include "core/report/BosListe.h"
#include "core/settings/Aramalar.h"
#include "core/settings/EvrakBarkodu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "messaging/sms/SmsMetinleri.h"
#include "platform/report/Report.h"

#include <QFile>
#include <QFileInfo>

namespace nuvri {

namespace {

// Number of student lines in the forms with students. ogrencileriYaz clears and fills fields
// numbered 1 to this value, so it has to match the numbered fields in those two layouts.
constexpr int kOgrenciSatiri = 30;

// The students and the period's visits read once for a run over the teachers, and let go after it.
struct TopluOkumalar {
    // The constructor reads and the destructor lets go, so the list drops the shared reads even
    // when a teacher's pages throw. Copying is deleted because a copy's destructor would drop them
    // while the run still needs them.
    explicit TopluOkumalar(RehberlikListesi& l) : liste(l) { liste.TopluOkumalariOku(); }
    ~TopluOkumalar() { liste.TopluOkumalariBirak(); }
    TopluOkumalar(const TopluOkumalar&) = delete;
    TopluOkumalar& operator=(const TopluOkumalar&) = delete;
    RehberlikListesi& liste;
};

}  // namespace

QString RehberlikDuzenAdi(RehberlikDuzeni duzen)
{
    // The switch has no default, so a value outside the enumerators falls through to the empty
    // name.
    switch (duzen) {
    case RehberlikDuzeni::Gunluk:
        return QStringLiteral("Act_Rehberlik_Gunluk");
    case RehberlikDuzeni::Gunluk2:
        return QStringLiteral("Act_Rehberlik_Gunluk_2");
    case RehberlikDuzeni::Ogrencili:
        return QStringLiteral("Act_Rehberlik_Gunluk_Ogrencili");
    case RehberlikDuzeni::OgrenciliA5:
        return QStringLiteral("Act_Rehberlik_Gunluk_Ogrencili_A5");
    case RehberlikDuzeni::IkiTane:
        return QStringLiteral("Act_Rehberlik_Gunluk_2Tane");
    case RehberlikDuzeni::DortTane:
        return QStringLiteral("Act_Rehberlik_Gunluk_4Tane");
    }
    return {};
}

QString RehberlikDisaAktarmaAdi()
{
    return QStringLiteral("GUNLUKREHBERLIK_FORMU");
}

bool CokluDuzen(RehberlikDuzeni duzen)
{
    return duzen == RehberlikDuzeni::IkiTane || duzen == RehberlikDuzeni::DortTane;
}

RehberlikDuzeni RehberlikDuzeniSec(const RehberlikSecenekleri& s)
{
    // The second form wins over the list type, which may still hold any value at that point.
    if (s.gorevFormu2)
        return RehberlikDuzeni::Gunluk2;
    switch (s.listeTipi) {
    case RehberlikListeTipi::A4:
        return s.ogrenciCiksin ? RehberlikDuzeni::Ogrencili : RehberlikDuzeni::Gunluk;
    // A5 and two per page share one layout. The a5 flag set in RehberlikGirdisi is what later
    // tells them apart.
    case RehberlikListeTipi::A5:
    case RehberlikListeTipi::Sayfada2:
        return RehberlikDuzeni::IkiTane;
    case RehberlikListeTipi::Sayfada4:
        return RehberlikDuzeni::DortTane;
    case RehberlikListeTipi::A5Ogrencili:
        return RehberlikDuzeni::OgrenciliA5;
    }
    return RehberlikDuzeni::Gunluk;
}

bool OgretmenBasinaCalisir(const RehberlikSecenekleri& s)
{
    // The second form is excluded first because listeTipi and sayfaBasi can still be set from a
    // two-per-page choice while that form is printed.
    return !s.gorevFormu2 && s.sayfaBasi &&
           (s.listeTipi == RehberlikListeTipi::Sayfada2 || s.listeTipi == RehberlikListeTipi::Sayfada4);
}

RehberlikBaskiGirdisi RehberlikGirdisi(const RehberlikListesi& liste, RehberlikDuzeni duzen)
{
    RehberlikBaskiGirdisi g;
    // The rows are copied, so the list can be rebuilt for the next teacher without touching this
    // input. For the 2- and 4-per-page layouts IsaretliTasi must have run before, otherwise
    // tekSayfa holds older rows or none.
    g.satirlar = CokluDuzen(duzen) ? liste.tekSayfa : liste.liste;
    g.barkod = liste.secenekler.barkod;
    g.mudur = liste.secenekler.mudur;
    g.aciklama = liste.secenekler.aciklama;
    g.ayrilanlar = liste.secenekler.ayrilanlar;
    g.a5 = liste.secenekler.listeTipi == RehberlikListeTipi::A5;
    // Sharing the pointer keeps the run's reads alive for this input even after the list has let
    // go of them.
    g.okumalar = liste.TopluOkumalar();
    return g;
}

RehberlikFormuIsleyici::RehberlikFormuIsleyici(RehberlikDuzeni duzen, RehberlikBaskiGirdisi girdi, db::Database& db)
    : m_duzen(duzen), m_girdi(std::move(girdi)), m_db(db)
{
}

// Forms filled per record, which is also how many rows fetchData consumes each time. With 4, one
// record takes rows 0 to 3 and the next starts at row 4.
int RehberlikFormuIsleyici::kopyaSayisi() const
{
    if (m_duzen == RehberlikDuzeni::DortTane)
        return 4;
    if (m_duzen == RehberlikDuzeni::IkiTane)
        return m_girdi.a5 ? 1 : 2;
    return 1;
}

void RehberlikFormuIsleyici::initialize(report::Report& rapor)
{
    // Both tests are needed: a5 follows the list type alone, so it can be true while the second
    // form is the chosen layout.
    if (m_duzen != RehberlikDuzeni::IkiTane || !m_girdi.a5)
        return;
    // One form per A5 page: the second copy stays out of the page.
    report::Layout& d = rapor.layout();
    d.setPaper({static_cast<int>(report::PaperCode::A5), report::Orientation::Portrait});
    d.setMargins({450, 400, 400, 300});
    // The second copy's controls are recognised by the final 2 in their names, as in FLD_DALI2. A
    // control of the first copy whose name ends in 2 would disappear as well.
    for (const auto& c : d.detail().controls())
        if (c->name().endsWith(u'2'))
            c->setVisible(false);
}

void RehberlikFormuIsleyici::reportStart(report::Report& rapor)
{
    // Starting again at the first row lets the same handler run the report more than once.
    m_sonraki = 0;
    const KurumAyarlari& k = kurumAyarlari();
    const QString onayBasligi = m_girdi.mudur ? QStringLiteral("Okul Müdürü") : QStringLiteral("Koordinatör Müdür Yardımcısı");
    const QString onayAdi = m_girdi.mudur ? k.gMudurAdi : k.gKoordMudur;
    const QString okul = RaporOkulAdi();
    report::Layout& d = rapor.layout();
    // Writes one value under the bare name and under the suffixes 1 to 4, so LBL_KURUM also sets
    // LBL_KURUM1 to LBL_KURUM4. One call thus covers single-form layouts and every copy of the
    // others.
    const auto kopyalar = [&](const QString& ad, const QVariant& deger) {
        RaporAlani(rapor, ad, deger);
        for (int i = 1; i <= 4; ++i)
            RaporAlani(rapor, ad + QString::number(i), deger);
    };
    kopyalar(QStringLiteral("LBL_KRDMD_YRD"), onayBasligi);
    kopyalar(QStringLiteral("FLD_KRDMD_YRD"), onayAdi);
    kopyalar(QStringLiteral("LBL_ACIKLAMA"), m_girdi.aciklama.trimmed());
    kopyalar(QStringLiteral("LBL_KURUM"), okul);
    KopyalariGoster(d, QStringLiteral("fldBarkodNo"), m_girdi.barkod);
    RaporAlani(rapor, QStringLiteral("FLD_KURUM"), okul);
    RaporAlani(rapor, QStringLiteral("fldYil"), oturum().gDersYili);
}

// Fills one form; ek is empty for the single-form layouts and the copy number for the others, so
// "2" addresses FLD_DALI2.
void RehberlikFormuIsleyici::formuDoldur(report::Report& rapor, const RehberlikSatiri& s, const QString& ek)
{
    QString isletme = s.isletme;
    // The total is added to the workplace name only when it is above zero: a total of 12 prints
    // "name / 12", while "0" leaves the name alone.
    if (m_duzen != RehberlikDuzeni::Gunluk2 && BasamakDegeri(s.toplamOgrenci) > 0)
        isletme += QStringLiteral(" / ") + s.toplamOgrenci;
    RaporAlani(rapor, QStringLiteral("FLD_KRD_OGRETMEN") + ek, s.ogretmen);
    RaporAlani(rapor, QStringLiteral("FLD_ISLETMEADI") + ek, isletme);
    RaporAlani(rapor, QStringLiteral("FLD_OGRENCISAYISI") + ek, s.ogrenciSayisi);
    RaporAlani(rapor, QStringLiteral("FLD_GOREVTARIHI") + ek, s.gorevTarihi);
    RaporAlani(rapor, QStringLiteral("FLD_ISLETMEEGITIM_YETKILISI") + ek, s.egitimSorumlusu);
    RaporAlani(rapor, QStringLiteral("fldBarkodNo") + ek, s.barkod);
    RaporAlani(rapor, QStringLiteral("FLD_DALI") + ek, s.alan);
    if (m_duzen == RehberlikDuzeni::Gunluk || m_duzen == RehberlikDuzeni::IkiTane)
        RaporAlani(rapor, QStringLiteral("FLD_ISLETMEADRESI") + ek, s.adres);
    if (m_duzen == RehberlikDuzeni::Gunluk2)
        RaporAlani(rapor, QStringLiteral("fldyil"), oturum().gDersYili);
}

// Returns true when there is no further record to print, false when the fields hold one.
bool RehberlikFormuIsleyici::fetchData(report::Report& rapor)
{
    if (!CokluDuzen(m_duzen)) {
        // Unticked rows are skipped here because the single-form layouts get the full list. The
        // copy list below needs no such test, as IsaretliTasi copies ticked rows only.
        while (m_sonraki < m_girdi.satirlar.size() && !m_girdi.satirlar[m_sonraki].isaretli)
            ++m_sonraki;
        if (m_sonraki >= m_girdi.satirlar.size())
            return true;
        const RehberlikSatiri& s = m_girdi.satirlar[m_sonraki++];
        formuDoldur(rapor, s, QString());
        // This has to follow formuDoldur: both write FLD_OGRENCISAYISI, and the count of students
        // listed must replace the workplace's count.
        if (m_duzen == RehberlikDuzeni::Ogrencili || m_duzen == RehberlikDuzeni::OgrenciliA5)
            ogrencileriYaz(rapor, s);
        return false;
    }
    // Rows past the end read as empty; the record prints only when the grid held them all.
    const RehberlikSatiri bos;
    const int n = kopyaSayisi();
    for (int k = 1; k <= n; ++k) {
        const RehberlikSatiri& s = m_sonraki < m_girdi.satirlar.size() ? m_girdi.satirlar[m_sonraki] : bos;
        // The index advances even past the end, because the return value compares it with the row
        // count.
        ++m_sonraki;
        formuDoldur(rapor, s, QString::number(k));
    }
    // Two per page with 3 visits and 1 blank row gives 4 rows: the index reaches 2, then 4, and
    // both records print. With 2 visits and 1 blank there are 3 rows, so the second record reaches
    // 4 and ends the report instead of printing an empty page.
    return m_girdi.satirlar.size() < m_sonraki;
}

// Reads each teacher and workplace pair once and keeps the result, since the same pair comes back
// for every visit date. The returned reference points into m_ogrenciler and must not be held
// across another call that may insert.
const std::vector<RehberlikBlokOgrencisi>& RehberlikFormuIsleyici::ogrenciler(const QString& ogretmen,
                                                                             const QString& isletme)
{
    // The separator character keeps pairs apart that would join to the same text, such as "AB"
    // with "C" and "A" with "BC".
    const QString anahtar = ogretmen + QChar(0x1F) + isletme;
    auto bulunan = m_ogrenciler.find(anahtar);
    if (bulunan == m_ogrenciler.end())
        bulunan = m_ogrenciler.insert(anahtar, RehberlikBlokOgrencileri(m_db, m_girdi.okumalar.get(), ogretmen, isletme));
    return *bulunan;
}

// Turns a day code into its text of day marks, one character per weekday from Monday, and
// remembers it per code. An empty code gives an empty text, which matches no day.
QString RehberlikFormuIsleyici::desen(const QString& gunKodu)
{
    auto d = m_desenler.find(gunKodu);
    if (d == m_desenler.end()) {
        QString p;
        if (!gunKodu.isEmpty()) {
            // The result comes back through the shared yardimciSonuclar, so it must be read before
            // anything else decodes another code.
            IsletmeGunKoduOku(gunKodu);
            p = yardimciSonuclar().gIsletmeGunDetayi;
        }
        d = m_desenler.insert(gunKodu, p);
    }
    return *d;
}

void RehberlikFormuIsleyici::ogrencileriYaz(report::Report& rapor, const RehberlikSatiri& s)
{
    // All lines are emptied first; otherwise a form with fewer students could still show names
    // from the form before it.
    for (int i = 1; i <= kOgrenciSatiri; ++i)
        for (const char* ad : {"FLD_ADI_SOYADI", "FLD_OGRENCI_N0", "FLD_SINIF", "FLD_ALAN"})
            RaporAlani(rapor, QString::fromLatin1(ad) + QString::number(i), QString());
    RaporAlani(rapor, QStringLiteral("FLD_OGRENCISAYISI"), QString());
    const QDate ziyaret = QDate::fromString(s.gorevTarihi, QStringLiteral("dd.MM.yyyy"));
    // A row without a visit has an empty date, so its student block and count stay blank.
    if (!ziyaret.isValid())
        return;
    const int gun = ziyaret.dayOfWeek();
    // Written in the same form as the students' dates, so plain text comparison gives date order:
    // "20240315" sorts before "20240401".
    const QString anahtar = ziyaret.toString(QStringLiteral("yyyyMMdd"));
    int yazilan = 0;
    if (s.devam == 0) {
        // The loop holds a reference into m_ogrenciler while desen inserts into m_desenler.
        // Calling ogrenciler again inside the loop could invalidate it.
        for (const RehberlikBlokOgrencisi& o : ogrenciler(s.ogretmen, s.isletme)) {
            if (yazilan >= kOgrenciSatiri)
                break;
            // Entry and exit days both count as present: a student who leaves on the visit day is
            // still listed, one who left the day before is not. An empty date sets no limit.
            if ((!o.giris.isEmpty() && o.giris > anahtar) || (!o.cikis.isEmpty() && o.cikis < anahtar))
                continue;
            // Without the option, any exit or sgkBitis date removes the student, even one later
            // than the visit.
            if (!m_girdi.ayrilanlar && (!o.cikis.isEmpty() || !o.sgkBitis.isEmpty()))
                continue;
            const QString p = desen(o.gunKodu);
            // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Wednesday reads index 2:
            // "10100" lists the student, "11000" does not. A text too short for the day yields an
            // empty piece and also skips the student.
            if (p.mid(gun - 1, 1) != QStringLiteral("1"))
                continue;
            // Counted only after all tests pass, so the printed lines stay consecutive without
            // gaps.
            ++yazilan;
            const QString i = QString::number(yazilan);
            RaporAlani(rapor, QStringLiteral("FLD_SINIF") + i, o.sinif);
            RaporAlani(rapor, QStringLiteral("FLD_OGRENCI_N0") + i, o.numara);
            RaporAlani(rapor, QStringLiteral("FLD_ADI_SOYADI") + i, o.adSoyad);
            RaporAlani(rapor, QStringLiteral("FLD_ALAN") + i, o.bolum);
        }
    }
    RaporAlani(rapor, QStringLiteral("FLD_OGRENCISAYISI"),
               s.devam == 0 ? QString::number(yazilan) : QString::number(s.devam));
}

report::Document RehberlikFormuSayfalari(RehberlikDuzeni duzen, const RehberlikBaskiGirdisi& girdi)
{
    RehberlikFormuIsleyici isleyici(duzen, girdi, ogrenciDb());
    return CizelgeSayfalari(RehberlikDuzenAdi(duzen), isleyici);
}

std::optional<report::Document> RehberlikOgretmenSayfalari(RehberlikListesi& liste, int satir)
{
    // Narrowing the range to one row makes BilgileriHazirla build this teacher's list alone. The
    // range is not restored, so a later build over all teachers has to set BAS_ROW and BIT_ROW
    // again.
    liste.BAS_ROW = satir;
    liste.BIT_ROW = satir;
    liste.BilgileriHazirla();
    if (liste.liste.empty())
        return std::nullopt;
    const RehberlikDuzeni duzen = RehberlikDuzeniSec(liste.secenekler);
    // The copy list is made from the list just built and read by RehberlikGirdisi below, so these
    // three steps must keep their order.
    if (CokluDuzen(duzen))
        liste.IsaretliTasi();
    return RehberlikFormuSayfalari(duzen, RehberlikGirdisi(liste, duzen));
}

report::Document RehberlikYazdirmaSayfalari(RehberlikListesi& liste)
{
    const RehberlikDuzeni duzen = RehberlikDuzeniSec(liste.secenekler);
    // This branch prints the list without rebuilding it, so ticks changed in it count. The run by
    // teacher below builds each list anew.
    if (!OgretmenBasinaCalisir(liste.secenekler)) {
        if (CokluDuzen(duzen))
            liste.IsaretliTasi();
        return RehberlikFormuSayfalari(duzen, RehberlikGirdisi(liste, duzen));
    }
    // Every teacher's forms find their codes in one lookup, and the students and the period's
    // visits are read once.
    EvrakBarkodCalismasi barkodlar;
    TopluOkumalar okumalar(liste);
    report::Collector toplayici = AR_BosListe();
    int satir = 0;
    // The loop goes over a copy, so the iteration does not depend on what building a teacher's
    // list does to ogretmenler.
    for (const GorevFormuOgretmeni& o : std::vector<GorevFormuOgretmeni>(liste.ogretmenler)) {
        // Counted before the tick test so that satir stays the teacher's 1-based row in V2 even
        // when earlier rows are skipped.
        ++satir;
        EskiPdfSil(o.pdfYolu);
        if (!o.isaretli)
            continue;
        // A ticked teacher without visits gives no document and adds no page.
        if (std::optional<report::Document> d = RehberlikOgretmenSayfalari(liste, satir))
            toplayici.append(*d);
    }
    return toplayici.take();
}

GorevFormuPostaSonucu RehberlikPdfleriniYaz(RehberlikListesi& liste)
{
    GorevFormuPostaAyarlari ayarlar;
    ayarlar.konu = GorevFormuKonusu(GorevFormuTuru::GunlukRehberlik);
    ayarlar.isaretsizEskisiSilinir = true;
    ayarlar.epostaGerekli = false;
    // The loop works on this copy while the callback changes liste for each teacher.
    const std::vector<GorevFormuOgretmeni> ogretmenler = liste.ogretmenler;
    EvrakBarkodCalismasi barkodlar;
    // Stays in scope until the loop has returned, so every teacher's callback finds the shared
    // reads.
    TopluOkumalar okumalar(liste);
    return GorevFormuPostaDongusu(ogretmenler, ayarlar, [&liste](const GorevFormuOgretmeni&, int satir) {
        return RehberlikOgretmenSayfalari(liste, satir);
    });
}

}  // namespace nuvri
