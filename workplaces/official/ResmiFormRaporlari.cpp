// The official workplace forms' layouts.
#include "workplaces/official/ResmiFormRaporlari.h"

#include "core/documents/BelgeSorgulari.h"
#include "core/documents/IzgaraBelgesi.h"
#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"
#include "workplaces/official/ResmiFormlar.h"

#include <QDate>

namespace nuvri {

namespace {

void yaz(report::Report& rapor, const QString& ad, const QString& deger)
{
    BelgeAlaniYaz(rapor, ad, deger);
}

QString bugun()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

// An empty box means today. Otherwise the text is read as it stands and, if that fails, once more
// after TarihDuzenle has put it in order. Both ways end in the form dd.MM.yyyy, so 5 March 2024
// becomes "05.03.2024". No value comes back when neither reading gives a valid date, which lets
// the caller tell an unreadable text from an empty box.
std::optional<QString> BildirimTarihi(const QString& kutu)
{
    const QString metin = kutu.trimmed();
    if (metin.isEmpty())
        return bugun();
    const QDate tarih = TarihOku(metin);
    if (tarih.isValid())
        return tarih.toString(QStringLiteral("dd.MM.yyyy"));
    const QString duzenli = TarihDuzenle(metin);
    if (!duzenli.isEmpty() && TarihOku(duzenli).isValid())
        return TarihOku(duzenli).toString(QStringLiteral("dd.MM.yyyy"));
    return std::nullopt;
}

// --- Form 2 ----------------------------------------------------------------------------------

void act_Isl_MeslekAlanlariniBildirmeFormu::reportStart(report::Report& rapor)
{
    // Stands before the first row, because fetchData steps forward before it reads; its first call
    // prints row 1.
    m_satir = 0;
    yaz(rapor, QStringLiteral("fldBaslik"),
        kurumAyarlari().gIlAdi +
            QStringLiteral(
                " İL MESLEKİ EĞİTİM KURULUNCA MESLEK EĞİTİMİ YAPILACAK İŞLETMELER VE MESLEK "
                "ALANLARINI BİLDİRME FORMU"));
    yaz(rapor, QStringLiteral("fldSayi"), m_kutular.sayi);
    yaz(rapor, QStringLiteral("fldTarih"), m_kutular.tarih);
    rapor.setField(QStringLiteral("fldDonem"), m_kutular.donem);
    yaz(rapor, QStringLiteral("fldDonem"), m_kutular.donem);
    yaz(rapor, QStringLiteral("fldOkul"), RaporOkulAdi() + QStringLiteral(" MÜDÜRLÜĞÜ'NE"));
    // The fifteen field names come from the heading row 0 of the entry grid and go to Label26 to
    // Label40. Their totals come from row 1 of the totals grid, columns 1 to 15, and go to Field20
    // to Field34.
    for (int i = 0; i < 15; ++i) {
        yaz(rapor, QStringLiteral("Label%1").arg(26 + i),
            m_giris.text(0, kontenjan_sutunu::IlkAlan + i));
        yaz(rapor, QStringLiteral("Field%1").arg(20 + i), m_toplam.text(1, 1 + i));
    }
}

bool act_Isl_MeslekAlanlariniBildirmeFormu::fetchData(report::Report& rapor)
{
    // The step comes before the test, so a grid without rows ends at once.
    if (++m_satir > m_giris.maxRows())
        return true;
    yaz(rapor, QStringLiteral("fldIsletme"), m_giris.text(m_satir, kontenjan_sutunu::Isletme));
    // The quotas of the row go to Field4 to Field18, in the same column order as the headings
    // written by reportStart.
    for (int i = 0; i < 15; ++i)
        yaz(rapor, QStringLiteral("Field%1").arg(4 + i),
            m_giris.text(m_satir, kontenjan_sutunu::IlkAlan + i));
    return false;
}

// --- Form 1 ----------------------------------------------------------------------------------

void Act_MeslekAlaniTespitPrtokolu::reportStart(report::Report&)
{
    m_satir = 0;
}

// One record per row of the workplace grid. The workplace's details come from the grid, its fields
// and numbers from BasilacakKontenjanlar, looked up by the trimmed name.
bool Act_MeslekAlaniTespitPrtokolu::fetchData(report::Report& rapor)
{
    if (++m_satir > m_bilgi.maxRows())
        return true;
    const auto hucre = [this](int sutun) { return m_bilgi.text(m_satir, sutun).trimmed(); };
    namespace s = protokol_sutunu;
    const QString isletme = hucre(s::IsletmeAdi);
    yaz(rapor, QStringLiteral("fldIsletmeAdi"), isletme);
    yaz(rapor, QStringLiteral("fldIsyeriSicilNo"), hucre(s::SicilNo));
    yaz(rapor, QStringLiteral("fldPersonelSayisi"), hucre(s::PersonelSayisi));
    yaz(rapor, QStringLiteral("fldAdres"), hucre(s::Adres1));
    yaz(rapor, QStringLiteral("fldIsyeriSinifi"), hucre(s::IsyeriSinifi));
    yaz(rapor, QStringLiteral("fldTehlikeDerecesi"), hucre(s::TehlikeDerecesi));
    // Relies on five neighbouring columns starting at Onay1; moving one of them in protokol_sutunu
    // would shift the names. The sixth comes from a column of its own.
    for (int i = 0; i < 5; ++i)
        yaz(rapor, QStringLiteral("fldOnay%1").arg(i + 1), hucre(s::Onay1 + i));
    yaz(rapor, QStringLiteral("fldOnay6"), hucre(s::IsverenVekili));

    const std::vector<Kontenjan> kontenjanlar =
        BasilacakKontenjanlar(isletme, kProtokolKontenjanSatiri);
    // Runs over all lines of the form, not just the quotas found. Lines without a quota are
    // written empty so that they cannot keep the values of the workplace before, and the school
    // name appears beside filled lines only.
    for (int i = 0; i < kProtokolKontenjanSatiri; ++i) {
        const bool var = i < static_cast<int>(kontenjanlar.size());
        yaz(rapor, QStringLiteral("alan%1").arg(i + 1), var ? kontenjanlar[i].alan : QString());
        yaz(rapor, QStringLiteral("sayi%1").arg(i + 1),
            var ? QString::number(kontenjanlar[i].sayi) : QString());
        yaz(rapor, QStringLiteral("kurum%1").arg(i + 1), var ? m_okulAdi : QString());
    }
    return false;
}

// --- Form 1A ---------------------------------------------------------------------------------

void Act_Form1A::reportStart(report::Report& rapor)
{
    // m_sonraki is the next row to look at, hence 1 and not 0 as in the forms that step before
    // reading.
    m_sonraki = 1;
    m_bosBasildi = false;
    yaz(rapor, QStringLiteral("LBL_MUDURLUK"), RaporOkulAdi() + QStringLiteral(" MÜDÜRLÜĞÜNE"));
    yaz(rapor, QStringLiteral("LBL_ILCE"), kurumAyarlari().gIlIlceYazisi);
    rapor.setField(QStringLiteral("TXT_OGRETIM_YILI"), m_kutular.ogretimYili);
    rapor.setField(QStringLiteral("TXT_MADDE"), m_kutular.madde);
    yaz(rapor, QStringLiteral("TXT_LISTE_TARIHI"), m_kutular.listeTarihi);
}

// Row 1 of the field grid goes to Label13 and Field2, row 2 to Label14 and Field3, and so on up to
// kForm1AAlanSiniri. Places beyond the grid's last row are emptied, and grid rows beyond the limit
// are not printed. The result does not depend on the workplace, so every form of a run carries the
// same fields.
void Act_Form1A::alanlariYaz(report::Report& rapor) const
{
    for (int i = 0; i < kForm1AAlanSiniri; ++i) {
        const int satir = i + 1;
        const bool var = satir <= m_alanlar.maxRows();
        yaz(rapor, QStringLiteral("Label%1").arg(13 + i),
            var ? m_alanlar.text(satir, 1) : QString());
        yaz(rapor, QStringLiteral("Field%1").arg(2 + i),
            var ? m_alanlar.text(satir, 2) : QString());
    }
}

bool Act_Form1A::fetchData(report::Report& rapor)
{
    // The workplace fields to empty on the blank form. They are the same seven that the loop below
    // fills, so a field added there belongs here too.
    static const char* const isyeriAlanlari[] = {"TXT_ISYERI",
                                                 "TXT_ADRES",
                                                 "TXT_PERSONEL_SAYI",
                                                 "TXT_URETIM_ALANI",
                                                 "TXT_TELEFON",
                                                 "TXT_ISLETME_YETKILISI",
                                                 "TXT_ISLETME_YETKILISI_UNVAN"};
    // The blank form is a single record whatever is ticked: m_bosBasildi ends the run on the
    // second call. The field list is still printed on it.
    if (m_kutular.bosListe) {
        if (m_bosBasildi)
            return true;
        m_bosBasildi = true;
        for (const char* ad : isyeriAlanlari)
            yaz(rapor, QString::fromLatin1(ad), QString());
        alanlariYaz(rapor);
        return false;
    }
    // Passes over unticked rows and returns at the first ticked one; m_sonraki has already moved
    // on by then. With rows 2 and 5 ticked, the first call prints row 2, the second row 5, and the
    // third finds none and ends the run.
    while (m_sonraki <= m_isletmeler.maxRows()) {
        const int satir = m_sonraki++;
        if (m_isletmeler.text(satir, 1) != QLatin1String("1"))
            continue;
        const QString ad = m_isletmeler.text(satir, 2).trimmed();
        // The card is needed for the last two fields alone; the other workplace details are taken
        // from the grid.
        IsletmeBilgileriYukle(ad);
        const IsletmeKarti& kart = isletmeKarti();
        const QString personel = m_isletmeler.text(satir, 3);
        yaz(rapor, QStringLiteral("TXT_ISYERI"), ad);
        yaz(rapor, QStringLiteral("TXT_ADRES"), m_isletmeler.text(satir, 4));
        yaz(rapor, QStringLiteral("TXT_PERSONEL_SAYI"),
            personel.trimmed() == QLatin1String("0") ? QString() : personel);
        yaz(rapor, QStringLiteral("TXT_URETIM_ALANI"), m_isletmeler.text(satir, 5));
        yaz(rapor, QStringLiteral("TXT_TELEFON"), m_isletmeler.text(satir, 6));
        yaz(rapor, QStringLiteral("TXT_ISLETME_YETKILISI"), kart.gIsverenVekili);
        yaz(rapor, QStringLiteral("TXT_ISLETME_YETKILISI_UNVAN"), kart.gIsverenUnvan);
        alanlariYaz(rapor);
        return false;
    }
    return true;
}

// --- Form 3 ----------------------------------------------------------------------------------

void Act_Zumre_Tutanagi::reportStart(report::Report& rapor)
{
    // Two counters: m_sonraki is the next row of the student grid, m_detay the number of lines
    // printed, including the empty ones that fill up the last page.
    m_sonraki = 1;
    m_detay = 0;
    m_ogrenciler.yeniCalisma();
    const OnayBasliklari& basliklar = onayBasliklari();
    for (int i = 1; i <= 3; ++i)
        yaz(rapor, QStringLiteral("txt_baslik%1").arg(i), basliklar.gBaslik[i]);
    yaz(rapor, QStringLiteral("FLD_BASLIK"), RaporOkulAdi());
    yaz(rapor, QStringLiteral("lbl_mudur"), kurumAyarlari().gMudurAdi);
    yaz(rapor, QStringLiteral("FLD_koord_muduryrd"), m_kutular.koordinatorMudurYardimcisi);
    yaz(rapor, QStringLiteral("FLD_BOLUMSEFI"), m_kutular.alanSefi);
    for (int i = 0; i < 3; ++i)
        yaz(rapor, QStringLiteral("FLD_MESLEKALAN%1").arg(i + 1), m_kutular.ogretmenler[i]);
    // Without a date the form gets blanks to be filled in by hand.
    yaz(rapor, QStringLiteral("LBL_TARIH"),
        m_kutular.tarih.trimmed().isEmpty() ? QStringLiteral("__/__/____") : m_kutular.tarih);
    rapor.setField(QStringLiteral("LBL_BOLUM"), m_kutular.bolum);
    yaz(rapor, QStringLiteral("LBL_BOLUM"), m_kutular.bolum);
}

// Gives the students first and then empty lines until m_detay is a multiple of the page length. At
// fifteen lines a page, 17 students are followed by 13 empty lines. With exactly 15 none are
// added, and an empty list prints nothing, as 0 is a multiple too.
bool Act_Zumre_Tutanagi::fetchData(report::Report& rapor)
{
    static const char* const detayAlanlari[] = {"FLD_SIRA", "FLD_OGRNO", "FLD_ADISOYADI",
                                                "FLD_SINIF", "FLD_ISLETME"};
    if (m_sonraki > m_liste.maxRows()) {
        // The last page is filled up to fifteen rows with empty ones.
        if (m_detay % kZumreSayfaSatiri == 0)
            return true;
        ++m_detay;
        // LBL_ISLETME is not among these fields, so the empty lines do not write to it.
        for (const char* ad : detayAlanlari)
            yaz(rapor, QString::fromLatin1(ad), QString());
        return false;
    }
    const int satir = m_sonraki++;
    ++m_detay;
    const QString isletme = m_liste.text(satir, zumre_sutunu::Isletme).trimmed();
    yaz(rapor, QStringLiteral("FLD_ISLETME"), isletme);
    yaz(rapor, QStringLiteral("LBL_ISLETME"), isletme);
    // The number runs on over the pages: the first line of the second page is 16.
    yaz(rapor, QStringLiteral("FLD_SIRA"), QString::number(m_detay));
    const BelgeOgrencisi ogrenci = m_ogrenciler.dizin().bul(m_liste.text(satir, zumre_sutunu::Numara));
    yaz(rapor, QStringLiteral("FLD_OGRNO"), ogrenci.metin(QStringLiteral("Ogr_Numarasi")));
    // A student number that is not found still takes a line with its workplace. The test keeps the
    // name from being printed as a lone space.
    yaz(rapor, QStringLiteral("FLD_ADISOYADI"),
        ogrenci.bulundu() ? ogrenci.metin(QStringLiteral("Ogr_Adi")) + QLatin1Char(' ') +
                                ogrenci.metin(QStringLiteral("Ogr_Soyadi"))
                          : QString());
    yaz(rapor, QStringLiteral("FLD_SINIF"), ogrenci.metin(QStringLiteral("Ogr_Sinif")));
    return false;
}

QVariant Act_Zumre_Tutanagi::groupKey(report::Report&, const report::Group&)
{
    return (m_detay - 1) / kZumreSayfaSatiri;
}

// --- Form 4 ----------------------------------------------------------------------------------

void Act_OgrListesi_IsletmeBaz::reportStart(report::Report& rapor)
{
    m_sonraki = 1;
    m_sira = 0;
    // Both keys are cleared so that a second run does not go on numbering from the last workplace
    // of the first.
    m_anahtar.clear();
    m_oncekiAnahtar.clear();
    // The workplaces' addresses, read once; names found with Turkish letter case ignored, as the
    // database compares them.
    m_adresler.clear();
    db::Recordset rs = ogrenciDb().openRecordset(QStringLiteral("SELECT * FROM isletme_Bilgisi"),
                                                 db::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext()) {
        // fetchData must build its key the same way, trimmed and then in Turkish capitals, or the
        // address is not found.
        const QString anahtar = TurkceBuyukHarf(NullTrim(rs.field(QStringLiteral("K_Adi"))));
        // When a name occurs twice, the card met first is kept.
        if (!m_adresler.contains(anahtar))
            m_adresler.insert(anahtar, IsletmeKartiOku(rs).gIsletmeAdresi);
    }
    // Every student once, by the trimmed number (the first of a number, as a look-up finds it).
    m_kayitlar.clear();
    for (const QVariantList& r :
         ogrenciDb().rows(QStringLiteral("SELECT Ogr_Numarasi, Ogr_Sinif, Ogr_Bolum_Adi, Ogr_Dali, "
                                         "ogr_mernis FROM OgrenciBilgisi "
                                         "WHERE Ogr_Numarasi IS NOT NULL ORDER BY rowid"))) {
        const QString numara = NullTrim(r.value(0));
        // A number may be blank without being NULL. Such a record is left out, otherwise a grid
        // row without a number would match it.
        if (!numara.isEmpty() && !m_kayitlar.contains(numara))
            m_kayitlar.insert(numara, {numara, NullTrim(r.value(1)), NullTrim(r.value(2)),
                                       NullTrim(r.value(3)), NullTrim(r.value(4))});
    }
    // The control may be missing from the layout, so the pointer is tested before use.
    if (report::Control* c = rapor.control(QStringLiteral("TXT_OGRETMEN")))
        c->setVisible(m_kutular.ogretmen);
    const OnayBasliklari& basliklar = onayBasliklari();
    for (int i = 1; i <= 3; ++i)
        yaz(rapor, QStringLiteral("WBASLIK%1").arg(i), basliklar.gBaslik[i]);
    // Written apart from the loop because this field's name is in small letters.
    yaz(rapor, QStringLiteral("wbaslik4"), basliklar.gBaslik[4]);
    for (int i = 0; i < 3; ++i)
        yaz(rapor, QStringLiteral("KONU%1").arg(i + 1), m_kutular.konu[i]);
    yaz(rapor, QStringLiteral("txt_tarih"), m_kutular.tarih);
    rapor.setField(QStringLiteral("txt_dersyili"), oturum().gDersYili);
    yaz(rapor, QStringLiteral("txt_dersyili"), oturum().gDersYili);
    yaz(rapor, QStringLiteral("sayi"), m_kutular.sayi);
    yaz(rapor, QStringLiteral("txt_okul_muduru"), kurumAyarlari().gMudurAdi);
    yaz(rapor, QStringLiteral("txt_okulmuduru_unvani"), QStringLiteral("OKUL MÜDÜRÜ"));
}

// Each call gives the next grid row whose student number is among the records read by reportStart.
// A row without a match is passed over and does not use up a number, so the numbering has no gaps.
bool Act_OgrListesi_IsletmeBaz::fetchData(report::Report& rapor)
{
    namespace s = gonderilen_sutunu;
    while (m_sonraki <= m_ogrenciler.maxRows()) {
        const int satir = m_sonraki++;
        const auto bulunan = m_kayitlar.constFind(m_ogrenciler.text(satir, s::Numara).trimmed());
        if (bulunan == m_kayitlar.cend())
            continue;
        const GonderilenKaydi& ogrenci = *bulunan;
        const QString isletme = m_ogrenciler.text(satir, s::Isletme);
        const QString koordinator = m_ogrenciler.text(satir, s::Koordinator);
        // The key is the workplace column or, when the teacher is to be printed, the column
        // IsletmeOgretmen. It serves as group key, as FLD_ISLETME and as the printed heading.
        m_anahtar = m_ogrenciler.text(satir, m_kutular.ogretmen ? s::IsletmeOgretmen : s::Isletme);
        // Counts on while the key stays the same and starts again at 1 when it changes. Only the
        // row before is compared: keys A, A, B, A give 1, 2, 1, 1, so the rows of one group must
        // stand together in the grid.
        m_sira = m_anahtar == m_oncekiAnahtar && m_sira > 0 ? m_sira + 1 : 1;
        m_oncekiAnahtar = m_anahtar;
        rapor.setField(QStringLiteral("FLD_ISLETME"), m_anahtar);
        yaz(rapor, QStringLiteral("TXT_SIRA"), QString::number(m_sira));
        yaz(rapor, QStringLiteral("TXT_OGRNO"), ogrenci.numara);
        yaz(rapor, QStringLiteral("TXT_ADI"), m_ogrenciler.text(satir, s::Adi).trimmed());
        yaz(rapor, QStringLiteral("TXT_SOYADI"), m_ogrenciler.text(satir, s::Soyadi).trimmed());
        yaz(rapor, QStringLiteral("TXT_SINIF"), ogrenci.sinif);
        // Field and branch are joined by a slash; without a branch the field stands alone.
        yaz(rapor, QStringLiteral("TXT_BOLUMU"),
            ogrenci.dal.isEmpty() ? ogrenci.alan : ogrenci.alan + QLatin1Char('/') + ogrenci.dal);
        yaz(rapor, QStringLiteral("TXT_SICILNO"), ogrenci.tcNo);
        yaz(rapor, QStringLiteral("TXT_ISLETME"), m_anahtar);
        yaz(rapor, QStringLiteral("TXT_ISLETME1"), isletme);
        yaz(rapor, QStringLiteral("TXT_OGRETMEN"),
            QStringLiteral("Koordinatör Öğretmen : ") + koordinator);
        // A workplace that has no card gets an empty address.
        yaz(rapor, QStringLiteral("adres1"), m_adresler.value(TurkceBuyukHarf(isletme.trimmed())));
        return false;
    }
    return true;
}

// Answers with the key of the row fetched last, so it depends on fetchData having run for that
// row.
QVariant Act_OgrListesi_IsletmeBaz::groupKey(report::Report&, const report::Group&)
{
    return m_anahtar;
}

// --- intern request form -------------------------------------------------------------------

void Act_IsletmeTalepFormu::reportStart(report::Report& rapor)
{
    m_satir = 0;
    yaz(rapor, QStringLiteral("TXT_OKULADI"), RaporOkulAdi());
    yaz(rapor, QStringLiteral("TXT_OGRETIMYILI"), m_ogretimYili);
}

// One record per row of the list. Nothing is filtered out, so a row with an empty workplace is
// printed too.
bool Act_IsletmeTalepFormu::fetchData(report::Report& rapor)
{
    if (++m_satir > m_liste.maxRows())
        return true;
    // Kept in a member because groupKey returns it after this call. Rows of one teacher fall into
    // one group as long as they follow each other in the list.
    m_ogretmen = m_liste.text(m_satir, 1).trimmed();
    rapor.setField(QStringLiteral("FLD_OGRETMEN"), m_ogretmen);
    const QString isletme = m_liste.text(m_satir, 2).trimmed();
    const QString adres = m_liste.text(m_satir, 3).trimmed();
    // The address goes on a second line under the name; without one no line break is added.
    yaz(rapor, QStringLiteral("TXT_ISLETME"),
        adres.isEmpty() ? isletme : isletme + QLatin1Char('\n') + adres);
    yaz(rapor, QStringLiteral("TXT_TELEFON"), m_liste.text(m_satir, 4).trimmed());
    // TXT_1 to TXT_5 are written empty for every workplace.
    for (int i = 1; i <= 5; ++i)
        yaz(rapor, QStringLiteral("TXT_%1").arg(i), QString());
    yaz(rapor, QStringLiteral("TXT_OGRETMEN"),
        QStringLiteral("Koordinatör Öğretmen : ") + m_ogretmen);
    return false;
}

// Groups by the trimmed teacher name, so names that differ just in outer spaces stay together.
QVariant Act_IsletmeTalepFormu::groupKey(report::Report&, const report::Group&)
{
    return m_ogretmen;
}

} // namespace nuvri
