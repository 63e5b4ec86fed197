// The layouts of the attendance notification form.
#include "attendance/forms/BildirimRaporlari.h"

#include "attendance/entry/DevamsizlikKurallari.h"
#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/settings/Aramalar.h"
#include "core/lib/YardimciSonuclar.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"

namespace nuvri {

namespace {

// Fills the monthly and weekly report layouts of the notification form with the listed students
// and their absence codes. BildirimFormuRaporuYap joins a layout to a handler. reportStart has to
// come first, as it resets the handler's state and writes the headings; fetchData then fills one
// student or one page per call and returns true once the lines are used up, while format writes
// the page-bound fields of the one-per-page monthly forms. The page functions share m_sonraki, the
// position in the input lines, and the month rows and workplace cards are read once and kept in
// m_okumalar.
const QColor kBeyaz(255, 255, 255);
// Dark grey marks the days with "T" in the holiday text; the lighter greys mark other days off.
const QColor kKoyuGri(144, 144, 144);
const QColor kAcikGri(208, 208, 208);
const QColor kCokAcikGri(241, 241, 241);

// A control that the layout lacks is skipped silently. This lets one piece of code fill layouts
// with different fields, but a mistyped name also goes unnoticed; goster and renk behave the same
// way.
void yaz(report::Report& rapor, const QString& ad, const QString& metin)
{
    if (report::Control* c = rapor.control(ad))
        c->setValue(metin);
}

void goster(report::Report& rapor, const QString& ad, bool gorunur)
{
    if (report::Control* c = rapor.control(ad))
        c->setVisible(gorunur);
}

void renk(report::Report& rapor, const QString& ad, const QColor& r)
{
    if (report::Control* c = rapor.control(ad))
        c->setBackColor(r);
}

QString n(int i)
{
    return QString::number(i);
}

bool ikiliMi(BildirimYerlesimi y)
{
    return y == BildirimYerlesimi::Aylik2Tane || y == BildirimYerlesimi::Haftalik2Tane;
}

// The suffixes of the heading blocks: none, one, or two forms on a page.
QStringList blokEkleri(BildirimYerlesimi y)
{
    if (ikiliMi(y))
        return {QStringLiteral("1"), QStringLiteral("2")};
    if (HaftalikMi(y))
        return {QStringLiteral("1")};
    // One empty suffix, not an empty list: the loops over the blocks must still run once for the
    // unnumbered monthly form.
    return {QString()};
}

// The coordinator teacher's field of a block.
QString koordinatorAlani(BildirimYerlesimi y, const QString& ek)
{
    // The weekly one-form layouts keep this field unnumbered although their other heading fields
    // end in "1", so its name has to be built here and not from the block suffix.
    return ikiliMi(y) ? QStringLiteral("FLD_KRD") + ek : QStringLiteral("FLD_KRD");
}

// The totals of slot j of form b.
QString ozurluAdi(int b, int j)
{
    // Slot 3 is "FLD_OZR_3" on form 1 and "FLD_OZR_2_3" on form 2; the first form carries no form
    // number.
    return b == 1 ? QStringLiteral("FLD_OZR_") + n(j) : QStringLiteral("FLD_OZR_2_") + n(j);
}
QString ozursuzAdi(int b, int j)
{
    return b == 1 ? QStringLiteral("FLD_OZRS_") + n(j) : QStringLiteral("FLD_OZRS_2_") + n(j);
}

} // namespace

// BildirimYerlesimDuzeni loads the embedded layout by this name, so the texts must match the
// layouts' names exactly.
QString BildirimYerlesimAdi(BildirimYerlesimi yerlesim)
{
    switch (yerlesim) {
    case BildirimYerlesimi::AylikA4:
        return QStringLiteral("Act_DevamsizlikBildirimi");
    case BildirimYerlesimi::AylikA5:
        return QStringLiteral("Act_DevamsizlikBildirimi_A5");
    case BildirimYerlesimi::Aylik2Tane:
        return QStringLiteral("Act_DevamsizlikBildirimi_2Tane");
    case BildirimYerlesimi::HaftalikA4:
        return QStringLiteral("Act_DevamsizlikBildirimi_A4_Haftalik");
    case BildirimYerlesimi::HaftalikA5:
        return QStringLiteral("Act_DevamsizlikBildirimi_A5_Haftalik");
    case BildirimYerlesimi::Haftalik2Tane:
        return QStringLiteral("Act_DevamsizlikBildirimi_2Tane_Haftalik");
    }
    return {};
}

report::Layout BildirimYerlesimDuzeni(BildirimYerlesimi yerlesim)
{
    return GomuluRaporDuzeni(QStringLiteral("attendance"), BildirimYerlesimAdi(yerlesim));
}

// The numbers do not follow the order of the layouts above. 0 and unknown numbers fall back to the
// monthly A4 form.
BildirimYerlesimi ListeTipiYerlesimi(int listeTipi)
{
    switch (listeTipi) {
    case 1:
        return BildirimYerlesimi::AylikA5;
    case 2:
        return BildirimYerlesimi::Aylik2Tane;
    case 3:
        return BildirimYerlesimi::Haftalik2Tane;
    case 4:
        return BildirimYerlesimi::HaftalikA5;
    case 5:
        return BildirimYerlesimi::HaftalikA4;
    default:
        return BildirimYerlesimi::AylikA4;
    }
}

// Sets just what differs from a default PaperSpec: the A5 forms change the paper code and the
// weekly two-form page the orientation. The other three layouts, the monthly two-form page among
// them, keep the defaults.
report::PaperSpec BildirimToplayiciKagidi(BildirimYerlesimi yerlesim)
{
    report::PaperSpec k;
    switch (yerlesim) {
    case BildirimYerlesimi::AylikA5:
    case BildirimYerlesimi::HaftalikA5:
        k.code = static_cast<int>(report::PaperCode::A5);
        break;
    case BildirimYerlesimi::Haftalik2Tane:
        k.orientation = report::Orientation::Landscape;
        break;
    default:
        break;
    }
    return k;
}

// The mode is settled once from the two flags. In mode N the fill functions skip the absence
// lookup altogether.
BildirimFormuIsleyici::BildirimFormuIsleyici(BildirimYerlesimi yerlesim, const BildirimFormuGirdisi& girdi)
    : m_yerlesim(yerlesim), m_girdi(girdi), m_mod(BildirimModuSec(girdi.devamsizliklar, girdi.yarimGunler))
{
}

void BildirimFormuIsleyici::reportStart(report::Report& rapor)
{
    m_sonraki = 0;
    m_sonSatir = nullptr;
    m_sayfaSatiri = nullptr;
    // Reads passed in with the input are shared, so several reports can use the same month rows
    // and cards; without them this run starts with its own empty set.
    m_okumalar = m_girdi.okumalar ? m_girdi.okumalar : std::make_shared<BildirimOkumalari>();
    // Both caches belong to one run: the colours depend on the days prepared below, and the day
    // controls are pointers into the report being filled.
    m_desenRenkleri.clear();
    m_gunDenetimleri.clear();
    const KurumAyarlari& ayar = kurumAyarlari();
    const bool haftalik = HaftalikMi(m_yerlesim);
    // The weekly two-form page has five day columns per form, the other weekly forms seven.
    const int haftaSutunu = ikiliMi(m_yerlesim) && haftalik ? 5 : 7;
    const QString aralik = haftalik ? HaftaAraligiBul(m_girdi.haftaGunleri, haftaSutunu).metin()
                                    : DonemEtiketleriniHazirla().calismaAraligi;
    const QString belgeTarihi = m_girdi.belgeTarihi.toString(QStringLiteral("dd.MM.yyyy"));
    for (const QString& ek : blokEkleri(m_yerlesim)) {
        yaz(rapor, QStringLiteral("FLD_OKULADI") + ek, RaporOkulAdi());
        yaz(rapor, QStringLiteral("FLD_KRDMD_YRD") + ek, ayar.gKoordMudur);
        yaz(rapor, QStringLiteral("FLD_DUZENLEME_TARIHI") + ek, belgeTarihi);
        yaz(rapor, QStringLiteral("FLD_CALISMA_ARALIGI") + ek, aralik);
        if (!haftalik)
            yaz(rapor, QStringLiteral("FLD_AITOLDUGU_AY") + ek, m_girdi.ayMetni);
        goster(rapor, QStringLiteral("fldBarkodNo") + ek, m_girdi.barkod);
        // The coordinator teacher's signature block.
        for (const QString& ad : {QStringLiteral("LBL_KRD"), QStringLiteral("LBL_KRD_TARIH"), QStringLiteral("LBL_KRD_IMZA")})
            goster(rapor, ad + ek, m_girdi.koordinatorOnayi);
        // Handled apart from the names above because its suffix follows a different rule, see
        // koordinatorAlani.
        goster(rapor, koordinatorAlani(m_yerlesim, ek), m_girdi.koordinatorOnayi);
    }

    if (haftalik) {
        for (const QString& ek : blokEkleri(m_yerlesim))
            for (int d = 1; d <= haftaSutunu; ++d) {
                // Day 3 of the second form is "LBL_GUN23". The columns count from 1, haftaGunleri
                // from 0.
                const QString ad = QStringLiteral("LBL_GUN") + ek + n(d);
                yaz(rapor, ad, m_girdi.haftaGunleri[static_cast<size_t>(d - 1)]);
                renk(rapor, ad, kBeyaz);
            }
        // The weekly forms take their dates from the chosen week, so the month's day table and
        // base colours below are not prepared for them.
        return;
    }

    // The month's day numbers in walking order; in the calendar month the non-working days
    // are shaded from the start, which is what positions beyond the month keep.
    m_gunler = DonemGunleriniHazirla();
    const OturumBilgisi& o = oturum();
    // The month index is checked before it is used on the table; outside the range
    // bosTakvimMetni() supplies the text instead.
    const QString tatil = o.gIslemAySirasi >= 1 && o.gIslemAySirasi <= DonemAyTablosu::kAySayisi
                              ? donemAyTablosu().gTakvimTatil[static_cast<size_t>(o.gIslemAySirasi)]
                              : bosTakvimMetni();
    for (int i = 1; i <= kDevamGunSayisi; ++i) {
        QColor r = kBeyaz;
        if (ayar.gCalismaAraligi == 0) {
            const QString harf = tatil.mid(i - 1, 1);
            // "T" days get dark grey. Other days off get the very light grey on the two-form page
            // and the light grey on the single forms.
            if (TatilGunuMu(harf, true))
                r = harf == QStringLiteral("T") ? kKoyuGri : (ikiliMi(m_yerlesim) ? kCokAcikGri : kAcikGri);
        }
        // Kept as the starting point for aylikRenkler, which overwrites the positions that have a
        // valid date.
        m_baslangicRengi[static_cast<size_t>(i)] = r;
        const QString gun = n(ayar.gGunSirasi[static_cast<size_t>(i)]);
        // Day 1 is Label6 and day 10 is Label15; the second form's labels lie 46 further on, at
        // Label52 and Label61.
        const QStringList etiketler = ikiliMi(m_yerlesim)
                                          ? QStringList{QStringLiteral("Label") + n(5 + i), QStringLiteral("Label") + n(51 + i)}
                                          : QStringList{QStringLiteral("Label") + n(5 + i)};
        for (const QString& e : etiketler) {
            yaz(rapor, e, gun);
            renk(rapor, e, r);
        }
    }
}

bool BildirimFormuIsleyici::fetchData(report::Report& rapor)
{
    switch (m_yerlesim) {
    case BildirimYerlesimi::AylikA4:
    case BildirimYerlesimi::AylikA5:
        return aylikSatir(rapor);
    case BildirimYerlesimi::Aylik2Tane:
        return aylikIkiliSayfa(rapor);
    default:
        return haftalikSayfa(rapor);
    }
}

// Reads a whole month on its first request and then answers from memory, so a report with many
// students costs one query per month. Returns null for a month index outside the table or a
// student without a row. The result points into the cached month; the caller does not own it.
const QString* BildirimFormuIsleyici::ayKodlari(int aySirasi, const QString& anahtar)
{
    if (aySirasi < 1 || aySirasi > DonemAyTablosu::kAySayisi)
        return nullptr;
    BildirimAySatirlari& aylar = m_okumalar->aylar;
    auto ay = aylar.find(aySirasi);
    if (ay == aylar.end()) {
        const DonemAyTablosu& t = donemAyTablosu();
        QHash<QString, QString> satirlar;
        const auto kayitlar = ogrenciDb().rows(
            QStringLiteral("SELECT D_OgrNo, D_toplam_devamsizlik FROM Ogrenci_Devamsizlik WHERE D_Yil = ? AND D_Ay_Kod = ?"),
            {n(t.gYilKodu[static_cast<size_t>(aySirasi)]), n(t.gAyKodu[static_cast<size_t>(aySirasi)])});
        satirlar.reserve(static_cast<qsizetype>(kayitlar.size()));
        // The text is padded to the full number of days, because callers index it by day without
        // checking its length. Keys go through DevamsizlikAnahtarNo here and at the lookup, so
        // both sides have the same form. If a number occurs twice, the later row replaces the
        // earlier.
        for (const QVariantList& k : kayitlar)
            satirlar.insert(DevamsizlikAnahtarNo(NullTrim(k.at(0))), k.at(1).toString().leftJustified(kDevamGunSayisi, u' '));
        // A month without rows is stored too, so it is not queried again for the next student.
        ay = aylar.insert(aySirasi, satirlar);
    }
    const auto satir = ay->constFind(anahtar);
    return satir == ay->cend() ? nullptr : &*satir;
}

// Collects a student's codes in the walking order of the period, which may touch more than one
// month. Having no row in the months walked gives nullopt, which differs from a row of blanks:
// that still returns a text.
std::optional<QString> BildirimFormuIsleyici::donemKodlari(const QString& numara)
{
    const QString anahtar = DevamsizlikAnahtarNo(numara);
    QString kodlar(kDevamGunSayisi, u' ');
    bool bulundu = false;
    int aySirasi = -1; // the month whose row `satir` is
    const QString* satir = nullptr;
    for (int k = 1; k <= kDevamGunSayisi; ++k) {
        const DonemGunu& g = m_gunler[static_cast<size_t>(k)];
        // Positions beyond the period have no valid date and stay blank.
        if (!g.tarih.isValid())
            continue;
        // The row is looked up again just when the month changes, not for every day.
        if (g.aySirasi != aySirasi) {
            aySirasi = g.aySirasi;
            satir = ayKodlari(aySirasi, anahtar);
        }
        if (!satir)
            continue;
        bulundu = true;
        // Position and day are separate: if slot 1 is dated the 15th, character 14 of that month's
        // row goes to character 0 of the result.
        kodlar[k - 1] = satir->at(g.tarih.day() - 1);
    }
    if (!bulundu)
        return std::nullopt;
    return kodlar;
}

// Loads the cards on first use and keeps them in the shared reads. An unknown workplace gives a
// static empty card, so callers can write its fields without a null check and the reference stays
// valid.
const IsletmeKarti& BildirimFormuIsleyici::kart(const QString& isletme)
{
    static const IsletmeKarti bos;
    std::optional<IsletmeKartlari>& kartlar = m_okumalar->kartlar;
    if (!kartlar)
        kartlar.emplace(ogrenciDb(), IsletmeKartlari::Ad::Saklandigi);
    const IsletmeKarti* k = kartlar->bul(isletme);
    return k ? *k : bos;
}

// Caches the day pattern by workplace day code, so students with the same code share one lookup. A
// student without an entry is looked up with an empty code.
QString BildirimFormuIsleyici::desen(const QString& numara)
{
    const QString kod = m_girdi.isletmeGunKodlari.value(numara.trimmed());
    auto d = m_desenler.find(kod);
    if (d == m_desenler.end()) {
        IsletmeGunKoduOku(kod);
        // IsletmeGunKoduOku leaves its result in this shared record, so it has to be read right
        // after the call. A pattern that is not seven characters long is replaced by seven zeros.
        QString p = yardimciSonuclar().gIsletmeGunDetayi;
        if (p.size() != 7)
            p = QStringLiteral("0000000");
        d = m_desenler.insert(kod, p);
    }
    return *d;
}

// Looks up a row's day controls once per name prefix, which spares a search by name for each cell
// of each student. Index k is day k and index 0 stays null, as do days the layout lacks, so users
// test the pointer.
const BildirimFormuIsleyici::GunDenetimleri& BildirimFormuIsleyici::gunDenetimleri(report::Report& rapor,
                                                                                    const QString& onEk)
{
    auto d = m_gunDenetimleri.find(onEk);
    if (d == m_gunDenetimleri.end()) {
        GunDenetimleri yeni{};
        for (int k = 1; k <= kDevamGunSayisi; ++k)
            yeni[static_cast<size_t>(k)] = rapor.control(onEk + n(k));
        d = m_gunDenetimleri.insert(onEk, yeni);
    }
    return *d;
}

// Also serves to clear a row: value() gives an empty text beyond the end of the list, so a default
// BoyaliGunler blanks the cells and the named totals.
void BildirimFormuIsleyici::gunleriYaz(report::Report& rapor, const BoyaliGunler& b, const QString& hucreOnEki,
                                       const QString& ozr, const QString& ozrs, int gunSayisi)
{
    const GunDenetimleri& hucreler = gunDenetimleri(rapor, hucreOnEki);
    for (int k = 1; k <= gunSayisi; ++k)
        if (report::Control* c = hucreler[static_cast<size_t>(k)])
            c->setValue(b.hucreler.value(k - 1));
    // The rows without totals pass no names.
    if (!ozr.isEmpty())
        yaz(rapor, ozr, b.ozurlu);
    if (!ozrs.isEmpty())
        yaz(rapor, ozrs, b.ozursuz);
}

// Colours the two cell rows of a slot. The colours are cached by pattern alone; ikili need not be
// part of the key, because a handler keeps one layout and so passes the same value throughout.
void BildirimFormuIsleyici::aylikRenkler(report::Report& rapor, const QString& sOnEki, const QString& oOnEki,
                                         const QString& desenMetni, bool ikili)
{
    auto renkler = m_desenRenkleri.find(desenMetni);
    if (renkler == m_desenRenkleri.end()) {
        const DonemAyTablosu& t = donemAyTablosu();
        const bool takvimAyi = kurumAyarlari().gCalismaAraligi == 0;
        std::array<QColor, 32> yeni = m_baslangicRengi;
        for (int k = 1; k <= kDevamGunSayisi; ++k) {
            const DonemGunu& g = m_gunler[static_cast<size_t>(k)];
            if (!g.tarih.isValid())
                continue;
            const QString& tatil = t.gTakvimTatil[static_cast<size_t>(g.aySirasi)];
            const bool resmiTatil = tatil.mid(g.tarih.day() - 1, 1) == QStringLiteral("T");
            // On the two-form page a "T" day is dark only in the calendar month. With another
            // working range it is treated like the rest: white if the pattern makes it a workplace
            // day, light grey if not.
            if (resmiTatil && (!ikili || takvimAyi))
                yeni[static_cast<size_t>(k)] = kKoyuGri;
            else
                yeni[static_cast<size_t>(k)] = IsletmeGunuMu(desenMetni, g.tarih) ? kBeyaz : kAcikGri;
        }
        renkler = m_desenRenkleri.insert(desenMetni, yeni);
    }
    // Both callers have already run gunleriYaz with these two prefixes, so the lookups find
    // existing entries. Keep that order: an insertion by the second lookup could move what the
    // first reference points to.
    const GunDenetimleri& ustler = gunDenetimleri(rapor, sOnEki);
    const GunDenetimleri& altlar = gunDenetimleri(rapor, oOnEki);
    for (size_t k = 1; k <= kDevamGunSayisi; ++k) {
        const QColor& r = (*renkler)[k];
        if (ustler[k])
            ustler[k]->setBackColor(r);
        if (altlar[k])
            altlar[k]->setBackColor(r);
    }
}

// Puts one student into the detail line per call. The workplace heading is left to format, since
// it belongs to the page and not to the line.
bool BildirimFormuIsleyici::aylikSatir(report::Report& rapor)
{
    while (m_sonraki < m_girdi.satirlar.size() && m_girdi.satirlar[m_sonraki].numara.isEmpty())
        ++m_sonraki; // filler lines belong to the half-page layouts
    if (m_sonraki >= m_girdi.satirlar.size())
        return true;
    const BildirimSatiri& s = m_girdi.satirlar[m_sonraki++];
    rapor.setField(QStringLiteral("FLD_ISLETME"), s.isletme);

    yaz(rapor, QStringLiteral("FLD_ADSOYAD"), s.adi + u' ' + s.soyadi);
    yaz(rapor, QStringLiteral("FLD_NUMARA"), s.numara);
    yaz(rapor, QStringLiteral("FLD_ALAN"), s.alan);
    yaz(rapor, QStringLiteral("lblSinif"), s.sinif);

    // Points into the input lines, which therefore must not be changed while the report runs.
    m_sonSatir = &s;

    // The lower row has no codes on this form, so it is blanked; the upper row below takes the
    // codes and the totals.
    gunleriYaz(rapor, BoyaliGunler{}, QStringLiteral("FLD_O_"), QString(), QString(), kDevamGunSayisi);
    const BoyaliGunler b =
        GunleriBoya(m_yerlesim, m_mod, m_mod == BildirimModu::N ? std::nullopt : donemKodlari(s.numara), kDevamGunSayisi);
    gunleriYaz(rapor, b, QStringLiteral("FLD_S_"), QStringLiteral("FLD_OZR"), QStringLiteral("FLD_OZRS"),
               kDevamGunSayisi);
    aylikRenkler(rapor, QStringLiteral("FLD_S_"), QStringLiteral("FLD_O_"), desen(s.numara), false);
    return false;
}

void BildirimFormuIsleyici::format(report::Report& rapor, report::Section& bolum)
{
    // The one-per-page monthly forms: a page holds one workplace (a new page at each), and its
    // heading and signature fields belong to the line that opened the page, not to the line
    // fetched next, which is current by the time the page's footer is laid out.
    if (m_yerlesim != BildirimYerlesimi::AylikA4 && m_yerlesim != BildirimYerlesimi::AylikA5)
        return;
    // When a page header is laid out, the line last fetched is the one that opens the page. It is
    // held until the next header, so the footer uses the same line.
    if (bolum.kind() == report::SectionKind::PageHeader)
        m_sayfaSatiri = m_sonSatir;
    if (!m_sayfaSatiri || (bolum.kind() != report::SectionKind::PageHeader &&
                           bolum.kind() != report::SectionKind::PageFooter))
        return;
    const BildirimSatiri& s = *m_sayfaSatiri;
    const bool a4 = m_yerlesim == BildirimYerlesimi::AylikA4;
    yaz(rapor, QStringLiteral("FLD_ISLETME_ADI"), s.isletme);
    yaz(rapor, QStringLiteral("FLD_KRD"), s.koordinator);
    yaz(rapor, QStringLiteral("fldBarkodNo"), s.barkod);
    const IsletmeKarti& k = kart(s.isletme);
    if (a4)
        yaz(rapor, QStringLiteral("FLD_Personel_sayisi"), k.gIsletmePersonelSayisi);
    // The A4 form puts telephone and fax on one line, A5 puts them on two.
    yaz(rapor, QStringLiteral("FLD_ISLETME_TEL"),
        k.gIsletmeTelefon + (a4 ? QStringLiteral(" / ") : QStringLiteral("\n")) + k.gIsletmeFax);
    yaz(rapor, QStringLiteral("FLD_ISLETME_EMAIL"), k.gIsletmeEMail);
    yaz(rapor, QStringLiteral("FLD_ISLETME_YETKILISI"), k.gIsverenVekili);
}

// Fills a page of two forms with ten consecutive lines, five to a form. Slots go by position, so
// filler lines matter here: they push the next workplace to a form of its own.
bool BildirimFormuIsleyici::aylikIkiliSayfa(report::Report& rapor)
{
    if (m_sonraki >= m_girdi.satirlar.size())
        return true;
    // Controls keep their values from the previous page, so the headings are blanked first; a form
    // without students would otherwise show the old workplace.
    for (int b = 1; b <= 2; ++b) {
        const QString ek = n(b);
        for (const QString& ad : {QStringLiteral("FLD_ISLETME_ADI"), QStringLiteral("FLD_KRD"), QStringLiteral("fldBarkodNo"),
                                  QStringLiteral("FLD_ISLETME_TEL"), QStringLiteral("FLD_ISLETME_EMAIL"),
                                  QStringLiteral("FLD_ISLETME_YETKILISI")})
            yaz(rapor, ad + ek, QString());
    }
    for (int i = 0; i < 10; ++i) {
        const int b = i / 5 + 1;
        const int j = i % 5 + 1;
        const QString bj = n(b) + n(j);
        const QString hucre = QStringLiteral("FLD_S") + n(b) + u'_' + n(j) + u'_';
        const QString alt = QStringLiteral("FLD_O") + n(b) + u'_' + n(j) + u'_';
        for (const QString& ad : {QStringLiteral("FLD_ADSOYAD"), QStringLiteral("FLD_NUMARA"), QStringLiteral("FLD_ALAN"),
                                  QStringLiteral("lblSinif")})
            yaz(rapor, ad + bj, QString());
        gunleriYaz(rapor, BoyaliGunler{}, hucre, ozurluAdi(b, j), ozursuzAdi(b, j), kDevamGunSayisi);
        gunleriYaz(rapor, BoyaliGunler{}, alt, QString(), QString(), kDevamGunSayisi);

        const size_t satirNo = m_sonraki + static_cast<size_t>(i);
        const BildirimSatiri* s = satirNo < m_girdi.satirlar.size() ? &m_girdi.satirlar[satirNo] : nullptr;
        // Done for empty slots too, with a pattern of seven zeros beyond the last line, so that no
        // colours remain from the previous page.
        aylikRenkler(rapor, hucre, alt, s ? desen(s->numara) : QStringLiteral("0000000"), true);
        if (!s || s->barkod.isEmpty())
            continue;
        yaz(rapor, QStringLiteral("FLD_ADSOYAD") + bj, s->adi + u' ' + s->soyadi);
        yaz(rapor, QStringLiteral("FLD_NUMARA") + bj, s->numara);
        yaz(rapor, QStringLiteral("FLD_ALAN") + bj, s->alan);
        yaz(rapor, QStringLiteral("lblSinif") + bj, s->sinif);
        const QString ek = n(b);
        // Written again for each student of the form, so its last filled slot decides the heading.
        yaz(rapor, QStringLiteral("FLD_ISLETME_ADI") + ek, s->isletme);
        yaz(rapor, QStringLiteral("FLD_KRD") + ek, s->koordinator);
        yaz(rapor, QStringLiteral("fldBarkodNo") + ek, s->barkod);
        const IsletmeKarti& k = kart(s->isletme);
        yaz(rapor, QStringLiteral("FLD_ISLETME_TEL") + ek, k.gIsletmeTelefon + u'\n' + k.gIsletmeFax);
        yaz(rapor, QStringLiteral("FLD_ISLETME_EMAIL") + ek, k.gIsletmeEMail);
        yaz(rapor, QStringLiteral("FLD_ISLETME_YETKILISI") + ek, k.gIsverenVekili);
        const BoyaliGunler boya = GunleriBoya(m_yerlesim, m_mod,
                                              m_mod == BildirimModu::N ? std::nullopt : donemKodlari(s->numara),
                                              kDevamGunSayisi);
        gunleriYaz(rapor, boya, hucre, ozurluAdi(b, j), ozursuzAdi(b, j), kDevamGunSayisi);
    }
    // Moves ten on even if fewer lines were left. With 13 lines the second page fills up to three
    // slots and sets the position to 20, and the next call then reports the end.
    m_sonraki += 10;
    return false;
}

// Fills one page of the three weekly layouts: the page is blanked, then slotDoldur fills slots
// chosen in one of two ways. A4 packs the students of one workplace together, while the five-slot
// forms place lines by position.
bool BildirimFormuIsleyici::haftalikSayfa(report::Report& rapor)
{
    const bool a4 = m_yerlesim == BildirimYerlesimi::HaftalikA4;
    const bool ikili = m_yerlesim == BildirimYerlesimi::Haftalik2Tane;
    const int slotSayisi = a4 ? 9 : 5;
    const int gunSayisi = ikili ? 5 : 7;
    const QStringList satirHarfleri = a4 ? QStringList{QStringLiteral("S"), QStringLiteral("O")}
                                         : QStringList{QStringLiteral("S"), QStringLiteral("O"), QStringLiteral("T")};
    const auto& satirlar = m_girdi.satirlar;

    if (a4) // a page of the A4 form starts at the next student; filler lines take no slot
        while (m_sonraki < satirlar.size() && satirlar[m_sonraki].barkod.isEmpty())
            ++m_sonraki;
    if (m_sonraki >= satirlar.size())
        return true;

    const HaftaAraligi aralik = HaftaAraligiBul(m_girdi.haftaGunleri, gunSayisi);
    const int formSayisi = ikili ? 2 : 1;
    for (int f = 1; f <= formSayisi; ++f) {
        const QString ek = n(f);
        yaz(rapor, QStringLiteral("FLD_ISLETME_ADI") + ek, QString());
        yaz(rapor, koordinatorAlani(m_yerlesim, ek), QString());
        yaz(rapor, QStringLiteral("fldBarkodNo") + ek, QString());
        yaz(rapor, QStringLiteral("FLD_ISLETME_TEL") + ek, QString());
        yaz(rapor, QStringLiteral("FLD_ISLETME_EMAIL") + ek, QString());
        yaz(rapor, QStringLiteral("FLD_ISLETME_YETKILISI") + ek, QString());
        // Slots that get no student on this page must not keep names, codes or totals from the
        // page before.
        for (int j = 1; j <= slotSayisi; ++j) {
            const QString fj = ek + n(j);
            for (const QString& ad : {QStringLiteral("FLD_ADSOYAD"), QStringLiteral("FLD_NUMARA"), QStringLiteral("FLD_ALAN")})
                yaz(rapor, ad + fj, QString());
            for (const QString& h : satirHarfleri)
                gunleriYaz(rapor, BoyaliGunler{}, QStringLiteral("FLD_") + h + ek + u'_' + n(j) + u'_', QString(), QString(),
                           gunSayisi);
            yaz(rapor, ozurluAdi(f, j), QString());
            yaz(rapor, ozursuzAdi(f, j), QString());
        }
    }

    // Writes one student into slot j of form f together with the form's heading, which therefore
    // follows the slot filled last.
    auto slotDoldur = [&](int f, int j, const BildirimSatiri& s) {
        const QString ek = n(f);
        const QString fj = ek + n(j);
        yaz(rapor, QStringLiteral("FLD_ADSOYAD") + fj, s.adi + u' ' + s.soyadi);
        yaz(rapor, QStringLiteral("FLD_NUMARA") + fj, s.numara);
        yaz(rapor, QStringLiteral("FLD_ALAN") + fj, s.alan);
        yaz(rapor, koordinatorAlani(m_yerlesim, ek), s.koordinator);
        yaz(rapor, QStringLiteral("FLD_ISLETME_ADI") + ek, s.isletme);
        yaz(rapor, QStringLiteral("fldBarkodNo") + ek, s.barkod);
        const IsletmeKarti& k = kart(s.isletme);
        yaz(rapor, QStringLiteral("FLD_ISLETME_TEL") + ek, k.gIsletmeTelefon + u'\n' + k.gIsletmeFax);
        yaz(rapor, QStringLiteral("FLD_ISLETME_EMAIL") + ek, k.gIsletmeEMail);
        yaz(rapor, QStringLiteral("FLD_ISLETME_YETKILISI") + ek, k.gIsverenVekili);

        std::optional<QString> kodlar;
        if (m_mod != BildirimModu::N && aralik.ilk.isValid()) {
            const QString* ay = ayKodlari(oturum().gIslemAySirasi, DevamsizlikAnahtarNo(s.numara));
            if (ay) {
                // Starts as blanks, so days after the end of the range stay empty. For a range
                // starting on the 5th, column 2 (counting from 0) is the 7th and takes character 6
                // of the month's row. Without a row kodlar stays nullopt.
                kodlar = QString(gunSayisi, u' ');
                for (int a = 0; a < gunSayisi; ++a) {
                    const QDate gun = aralik.ilk.addDays(a);
                    if (gun > aralik.son)
                        break;
                    (*kodlar)[a] = ay->at(gun.day() - 1);
                }
            }
        }
        const BoyaliGunler b = GunleriBoya(m_yerlesim, m_mod, kodlar, gunSayisi);
        gunleriYaz(rapor, b, QStringLiteral("FLD_S") + ek + u'_' + n(j) + u'_', ozurluAdi(f, j), ozursuzAdi(f, j),
                   gunSayisi);
    };

    if (a4) {
        // Nine students of one workplace: a change of workplace starts the next page.
        QString isletme;
        int j = 1;
        while (j <= slotSayisi && m_sonraki < satirlar.size()) {
            const BildirimSatiri& s = satirlar[m_sonraki];
            if (s.barkod.isEmpty()) {
                ++m_sonraki;
                continue;
            }
            // The position stays on the first student of the new workplace, so the next call opens
            // its page with that line. Testing j > 1 lets the first student in whatever the
            // workplace, so a page holds at least one.
            if (j > 1 && s.isletme != isletme)
                break;
            isletme = s.isletme;
            slotDoldur(1, j++, s);
            ++m_sonraki;
        }
        return false;
    }

    for (int i = 0; i < slotSayisi * formSayisi; ++i) {
        const size_t satirNo = m_sonraki + static_cast<size_t>(i);
        if (satirNo >= satirlar.size())
            break;
        const BildirimSatiri& s = satirlar[satirNo];
        if (!s.barkod.isEmpty())
            slotDoldur(i / slotSayisi + 1, i % slotSayisi + 1, s);
    }
    m_sonraki += static_cast<size_t>(slotSayisi * formSayisi);
    return false;
}

report::Document BildirimFormuSayfalari(BildirimYerlesimi yerlesim, const BildirimFormuGirdisi& girdi)
{
    // The report calls back into the handler while it runs, so r has to stay alive until run() has
    // returned.
    BildirimFormuRaporu r = BildirimFormuRaporuYap(yerlesim, girdi);
    return r.rapor->run();
}

BildirimFormuRaporu BildirimFormuRaporuYap(BildirimYerlesimi yerlesim, const BildirimFormuGirdisi& girdi)
{
    BildirimFormuRaporu r;
    r.isleyici = std::make_unique<BildirimFormuIsleyici>(yerlesim, girdi);
    // The report gets a plain pointer to the handler, so the two must be kept together. Moving the
    // result is fine, because the handler stays at its address on the heap.
    r.rapor = std::make_unique<report::Report>(BildirimYerlesimDuzeni(yerlesim), r.isleyici.get());
    return r;
}

} // namespace nuvri
