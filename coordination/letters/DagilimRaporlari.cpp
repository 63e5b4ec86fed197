// The printed coordinator-student distributions.
#include "coordination/letters/DagilimRaporlari.h"

#include "core/documents/IzgaraBelgesi.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/report/Report.h"

namespace nuvri {

namespace {

// Feeds rows held in memory to printed layouts, one row per call. For each handler reportStart
// resets the position and writes the fixed texts; fetchData then fills the fields of the next row
// and returns false, or returns true when nothing is left to print. Where numbering is per
// teacher, it restarts when the name differs from the row before, so a teacher's rows must stand
// together. Workplace details are not in the rows: they are loaded by name for each printed row.
// Controls missing from a layout are passed over when visibility is set.
void gorunur(report::Report& rapor, const QString& ad, bool acik)
{
    if (report::Control* c = rapor.control(ad))
        c->setVisible(acik);
}

// A null or invalid date gives empty text, so the field prints blank.
QString tarihMetni(const QDate& tarih)
{
    return tarih.isValid() ? tarih.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// The heading lines of the school's documents; the first shows "T.C." only in the design.
void baslikSatirlariniYaz(report::Report& rapor, const QString& onEk, int sayi)
{
    const OnayBasliklari& b = onayBasliklari();
    // Counts from 1, so entry 0 of gBaslik is not used: "WBASLIK" with 4 fills WBASLIK1 to
    // WBASLIK4 from entries 1 to 4. The count must stay below the size of the array.
    for (int i = 1; i <= sayi; ++i)
        BelgeAlaniYaz(rapor, onEk + QString::number(i), b.gBaslik[static_cast<size_t>(i)]);
}

// The workplace card of a record's workplace (IsletmeBilgileriYukle). A name no workplace has,
// or a card that cannot be read, gives empty values.
IsletmeKarti isletmeKartiniOku(const QString& isletme)
{
    // The load and the read are two steps over one shared card. Returning by value gives the
    // caller its own copy, which the load for the next row cannot change.
    try {
        IsletmeBilgileriYukle(isletme);
        return isletmeKarti();
    } catch (const db::Error&) {
        // A fresh card, because the shared one could still hold the workplace of an earlier row.
        return IsletmeKarti{};
    }
}

// "value  /  extra", or the value alone when the extra is empty.
QString ekiyle(const QString& deger, const QString& ek)
{
    // An extra made only of blanks counts as empty: "A" with "B" gives "A  /  B", while "A" with "
    // " gives "A".
    return ek.trimmed().isEmpty() ? deger : deger + QStringLiteral("  /  ") + ek;
}

}  // namespace

// Three yes/no choices give eight names, and the suffixes must be added in this order to match the
// layout names. With all three chosen the result is Act_KoordinatorOgrt_Listesi_BB_1_A5; with none
// it stays Act_KoordinatorOgrt_Listesi_B.
QString DagilimMektubuDuzeni(bool egitimSorumlusu, GunKaynagi gun, bool a5)
{
    QString ad = QStringLiteral("Act_KoordinatorOgrt_Listesi_B");
    if (egitimSorumlusu)
        ad += QStringLiteral("B");
    if (gun == GunKaynagi::Ogrenci)
        ad += QStringLiteral("_1");
    if (a5)
        ad += QStringLiteral("_A5");
    return ad;
}

// --- the letter family -----------------------------------------------------------------------

DagilimMektubu::DagilimMektubu(DagilimMektubuBilgileri bilgiler, std::vector<DagilimSatiri> satirlar)
    : m_bilgiler(std::move(bilgiler)), m_satirlar(std::move(satirlar))
{
}

// Both counters go back to zero so that a second run of the same handler starts again at the first
// row.
void DagilimMektubu::reportStart(report::Report& rapor)
{
    m_sayac = 0;
    m_sira = 0;
    // Only the visibility is settled here; the teacher's name for LBL_OGRETMEN_2 changes with the
    // rows and is written in fetchData.
    gorunur(rapor, QStringLiteral("LBL_OGRETMEN_1"), m_bilgiler.ogretmenOnayi);
    gorunur(rapor, QStringLiteral("LBL_OGRETMEN_2"), m_bilgiler.ogretmenOnayi);
    baslikSatirlariniYaz(rapor, QStringLiteral("WBASLIK"), 4);
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_MUDUR"), kurumAyarlari().gMudurAdi);
    BelgeAlaniYaz(rapor, QStringLiteral("Fld_Tarih"), tarihMetni(m_bilgiler.listeTarihi));
}

bool DagilimMektubu::fetchData(report::Report& rapor)
{
    if (m_sayac >= m_satirlar.size())
        return true;
    const DagilimSatiri& s = m_satirlar[m_sayac];
    // The test for the first row comes first, so the row before it is never asked for. Names are
    // compared as they stand, without trimming: rows A, A, B are numbered 1, 2, 1, but A, B, A
    // would give 1, 1, 1.
    const bool yeniOgretmen = m_sayac == 0 || s.ogretmen != m_satirlar[m_sayac - 1].ogretmen;
    m_sira = yeniOgretmen ? 1 : m_sira + 1;
    ++m_sayac;

    rapor.setField(QStringLiteral("krd_ogrt"), s.ogretmen);
    BelgeAlaniYaz(rapor, QStringLiteral("fld_krd_ogretmen"), s.ogretmen);
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_OGRETMEN_2"), s.ogretmen);
    BelgeAlaniYaz(rapor, QStringLiteral("fld_krdogrt_bolumu"), s.ogretmenBolumu + QStringLiteral(" Alanı Öğretmeni"));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_KONU"), m_bilgiler.konu);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_SAYI"), m_bilgiler.sayi);
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_DERSYILI"), oturum().gDersYili);
    BelgeAlaniYaz(rapor, QStringLiteral("lbl_yariyil"), m_bilgiler.yariyil);
    BelgeAlaniYaz(rapor, QStringLiteral("lbl_tarih"), tarihMetni(m_bilgiler.gorevTarihi));

    // Loaded again for each row, even when neighbouring students share a workplace. An unknown
    // workplace leaves the address and officer fields empty, and the student still prints.
    const IsletmeKarti k = isletmeKartiniOku(s.isletme.trimmed());
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_SIRA"), m_sira);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_BOLUM"), s.alan.trimmed());
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_SINIF"), s.sinif.trimmed());
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_OGRNO"), s.numara.trimmed());
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_ADSOYAD"), s.ad.trimmed() + QStringLiteral(" ") + s.soyad.trimmed());
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_ISLETME"), s.isletme.trimmed());
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_ISLETMEADRES"), ekiyle(k.gIsletmeAdresi, k.gIsletmeTelefon));
    BelgeAlaniYaz(rapor, QStringLiteral("fld_egıtım_sorumlusu"), ekiyle(k.gEgitimSorumlusu, k.gIsletmeCepTel));
    BelgeAlaniYaz(rapor, QStringLiteral("FldGun"), s.gun);
    BelgeAlaniYaz(rapor, QStringLiteral("FldSaat"), s.saat);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_GSMNO"), s.cepTel.trimmed());
    return false;
}

// --- the distribution list ----------------------------------------------------------------

Act_KoordinatorOgrt_Listesi_A::Act_KoordinatorOgrt_Listesi_A(db::Database& db,
                                                             std::vector<DagilimListesiSatiri> satirlar)
    : m_db(db), m_satirlar(std::move(satirlar))
{
}

void Act_KoordinatorOgrt_Listesi_A::reportStart(report::Report& rapor)
{
    m_sayac = 0;
    m_sira = 0;
    baslikSatirlariniYaz(rapor, QStringLiteral("WBASLIK"), 4);
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_MUDUR"), kurumAyarlari().gMudurAdi);
}

// One call may use up several rows: it loops until a student is found in the database, and returns
// true only when the rows run out.
bool Act_KoordinatorOgrt_Listesi_A::fetchData(report::Report& rapor)
{
    while (m_sayac < m_satirlar.size()) {
        const DagilimListesiSatiri& s = m_satirlar[m_sayac];
        // The number goes on with every row of the teacher, printed or not.
        const bool yeniOgretmen = m_sayac == 0 || s.ogretmen != m_satirlar[m_sayac - 1].ogretmen;
        // If the second of a teacher's three students is no longer found, the printed numbers are
        // 1 and 3.
        m_sira = yeniOgretmen ? 1 : m_sira + 1;
        // Moved on before the lookup, so the "continue" below reaches the next row instead of
        // repeating this one.
        ++m_sayac;
        const QString numara = s.numara.trimmed();
        const QString ad = s.ad.trimmed();
        const QString soyad = s.soyad.trimmed();
        std::vector<QVariantList> bulunan;
        try {
            // Both sides are trimmed, so stray blanks do not hide a match. When several records
            // share the number and names, the one with the lowest rowid is taken.
            bulunan = m_db.rows(QStringLiteral("SELECT ogr_sinif, Ogr_Veli_Ev_Tel, Ogr_Veli_is_tel, "
                                               "ogr_calistigi_isyerinin_adi FROM OgrenciBilgisi "
                                               "WHERE trim(Ogr_Numarasi) = ? AND trim(Ogr_Adi) = ? "
                                               "AND trim(Ogr_Soyadi) = ? ORDER BY rowid LIMIT 1"),
                                {numara, ad, soyad});
        } catch (const db::Error&) {
            // A failed query is treated like a student who is not found: the row is left out and
            // the list goes on.
            bulunan.clear();
        }
        if (bulunan.empty())
            continue;
        const QVariantList& o = bulunan.front();
        // Class, phones and workplace come from the record just read, while the teacher and his
        // department come from the window's row. A workplace changed since the listing therefore
        // prints with its new name.
        const QString isletme = NullTrim(o.value(3));
        rapor.setField(QStringLiteral("krd_ogrt"), s.ogretmen);
        BelgeAlaniYaz(rapor, QStringLiteral("fld_koordinator_ogretmen"), s.ogretmen);
        BelgeAlaniYaz(rapor, QStringLiteral("fld_bolumu"), s.ogretmenBolumu);
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_SIRA"), m_sira);
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_SINIF"), NullTrim(o.value(0)));
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_OGRNO"), numara);
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_ADSOYAD"), ad + QStringLiteral(" ") + soyad);
        const QString isTel = NullTrim(o.value(2));
        // The home number stands first and the work number follows after " / " only when there is
        // one.
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_VELITEL"),
            isTel.isEmpty() ? NullTrim(o.value(1)) : NullTrim(o.value(1)) + QStringLiteral(" / ") + isTel);
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_ISLETMEADI"), ekiyle(isletme, isletmeKartiniOku(isletme).gIsletmeTelefon));
        return false;
    }
    return true;
}

// --- the letter with a photo frame -----------------------------------------------------------

FotografliDagilim::FotografliDagilim(bool ogretmenBazinda, DagilimMektubuBilgileri bilgiler,
                                     std::vector<DagilimSatiri> satirlar, bool isaretliOgretmenVar)
    : m_ogretmenBazinda(ogretmenBazinda),
      m_bilgiler(std::move(bilgiler)),
      m_satirlar(std::move(satirlar)),
      m_isaretliOgretmenVar(isaretliOgretmenVar)
{
}

void FotografliDagilim::reportStart(report::Report& rapor)
{
    m_sayac = 0;
    m_sira = 0;
    baslikSatirlariniYaz(rapor, QStringLiteral("b"), 3);
    BelgeAlaniYaz(rapor, QStringLiteral("sayi"), m_bilgiler.sayi);
    BelgeAlaniYaz(rapor, QStringLiteral("konu"), m_bilgiler.konu);
    // The ten leading blanks indent the paragraph, and the term is trimmed because more text is
    // joined directly to it.
    const QString giris = QStringLiteral("          ") + oturum().gDersYili + QStringLiteral(" Öğretim yılı ") +
                          m_bilgiler.yariyil.trimmed();
    const QString son = QStringLiteral(
        " tarihinden geçerli olmak üzere aşağıdaki gerekli bilgileri verilmiş öğrencilerin koordinatörlük görevleri "
        "uhdenize verilmiştir.");
    // The letter per teacher states the duty date and fills the signature fields; the combined
    // list has a dotted gap for the date and writes none of those fields.
    if (m_ogretmenBazinda) {
        BelgeAlaniYaz(rapor, QStringLiteral("lblyazi"),
            giris + QStringLiteral(" yarıyılında Nuvri sayılı kanun gereğince ") +
                tarihMetni(m_bilgiler.gorevTarihi) + son);
        BelgeAlaniYaz(rapor, QStringLiteral("fldTarih"), tarihMetni(m_bilgiler.listeTarihi));
        BelgeAlaniYaz(rapor, QStringLiteral("fldMudur"), kurumAyarlari().gMudurAdi);
        // In this layout LBL_OGRETMEN_2 holds the list date and LBL_OGRETMEN_3 the teacher's name,
        // unlike DagilimMektubu, where LBL_OGRETMEN_2 holds the name.
        BelgeAlaniYaz(rapor, QStringLiteral("LBL_OGRETMEN_2"), tarihMetni(m_bilgiler.listeTarihi));
        for (const QString& ad : {QStringLiteral("LBL_OGRETMEN_1"), QStringLiteral("LBL_OGRETMEN_2"),
                                  QStringLiteral("LBL_OGRETMEN_3")})
            gorunur(rapor, ad, m_bilgiler.ogretmenOnayi);
    } else {
        BelgeAlaniYaz(rapor, QStringLiteral("lblyazi"),
            giris + QStringLiteral(" yarıyılında Nuvri sayılı kanun gereğince ................. tarihinden geçerli "
                                   "olmak üzere aşağıdaki gerekli bilgileri verilmiş öğrencilerin koordinatörlük "
                                   "görevleri uhdenize verilmiştir."));
    }
}

// The numbering depends on the mode: per teacher it restarts with each new name, while the
// combined list counts straight through and writes no teacher fields.
bool FotografliDagilim::fetchData(report::Report& rapor)
{
    if (m_sayac >= m_satirlar.size())
        return true;
    // The combined list prints nothing without a ticked teacher.
    if (!m_ogretmenBazinda && !m_isaretliOgretmenVar)
        return true;
    const DagilimSatiri& s = m_satirlar[m_sayac];
    if (m_ogretmenBazinda) {
        const bool yeniOgretmen = m_sayac == 0 || s.ogretmen != m_satirlar[m_sayac - 1].ogretmen;
        m_sira = yeniOgretmen ? 1 : m_sira + 1;
        rapor.setField(QStringLiteral("krd_ogrt"), s.ogretmen);
        BelgeAlaniYaz(rapor, QStringLiteral("ogretmen"), s.ogretmen);
        BelgeAlaniYaz(rapor, QStringLiteral("LBL_OGRETMEN_3"), s.ogretmen);
        BelgeAlaniYaz(rapor, QStringLiteral("LBL_OGRETMEN_ALANI"), s.ogretmenBolumu + QStringLiteral(" Alanı Öğretmeni"));
    } else {
        // Taken before m_sayac moves on, so the first row, at position 0, gets number 1.
        m_sira = static_cast<int>(m_sayac) + 1;
    }
    ++m_sayac;
    const IsletmeKarti k = isletmeKartiniOku(s.isletme.trimmed());
    // Label22 to Label30 are the nine columns of a row, from the running number to the workplace
    // phone. First name and surname have a column each here, unlike in the other two handlers.
    BelgeAlaniYaz(rapor, QStringLiteral("Label22"), m_sira);
    BelgeAlaniYaz(rapor, QStringLiteral("Label23"), s.alan.trimmed());
    BelgeAlaniYaz(rapor, QStringLiteral("Label24"), s.sinif.trimmed());
    BelgeAlaniYaz(rapor, QStringLiteral("Label25"), s.numara.trimmed());
    BelgeAlaniYaz(rapor, QStringLiteral("Label26"), s.ad.trimmed());
    BelgeAlaniYaz(rapor, QStringLiteral("Label27"), s.soyad.trimmed());
    BelgeAlaniYaz(rapor, QStringLiteral("Label28"), s.isletme.trimmed());
    BelgeAlaniYaz(rapor, QStringLiteral("Label29"), k.gIsletmeAdresi);
    BelgeAlaniYaz(rapor, QStringLiteral("Label30"), k.gIsletmeTelefon);
    return false;
}

}  // namespace nuvri
