// The certificate list of the work-safety window.
#include "workplaces/safety/IsGuvenligiRaporlari.h"

#include "core/documents/IzgaraBelgesi.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"
#include "workplaces/safety/IsGuvenligiBelgesi.h"

#include <QLocale>

#include <functional>

namespace nuvri {

// Fills the named fields of the work-safety report layouts from the rows of a student grid, the
// texts handed over by the window and the school settings. Two layouts are lists: reportStart
// resets a row counter, and fetchData moves it on, fills one line and returns true once the rows
// are used up. The others are filled once in reportStart, and those for a student take the row in
// m_islemRow, so setISLEM_ROW has to come before the report starts. The grid is held by reference
// and read while the report runs, so it must outlive the handler and keep its rows until then.
AR_IsGuvenligiBelgesiListesi::AR_IsGuvenligiBelgesiListesi(const grid::SpreadGrid& izgara,
                                                           Basliklar basliklar)
    : m_izgara(izgara), m_basliklar(std::move(basliklar))
{
}

void AR_IsGuvenligiBelgesiListesi::reportStart(report::Report& rapor)
{
    // fetchData raises the counter before reading, so 0 makes row 1 the first line; without the
    // reset a second run of the same handler would start past the end.
    m_sayac = 0;
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_BASLIK1"), RaporOkulAdi());
    // The Turkish locale is needed for the dotted capital: "Alan Öğrenciler" becomes "ALAN
    // ÖĞRENCİLER", where a plain toUpper would give "ÖĞRENCILER".
    const QString baslik = QStringLiteral("İŞ GÜVENLİĞİ EĞİTİM BELGESİ ") +
                           QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(m_basliklar.secenek) +
                           QStringLiteral(" LİSTESİ");
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_BASLIK2"), baslik);
    // The school's name above it is printed as large: the list's own heading names the document.
    rapor.layout().setTitle(baslik.simplified());
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_EGITIM_SURESI"), m_basliklar.egitimSuresi);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_EGITIM_YERI"), m_basliklar.egitimYeri);
    // The signature heading and its column are shown or hidden together; a layout that lacks
    // either control is passed over.
    for (const char* ad : {"LBL_IMZA", "FLD_IMZA"}) {
        if (report::Control* k = rapor.control(QString::fromLatin1(ad)))
            k->setVisible(m_basliklar.imza);
    }
}

bool AR_IsGuvenligiBelgesiListesi::fetchData(report::Report& rapor)
{
    // With 3 rows, calls 1 to 3 fill a line and return false, and the 4th returns true without
    // writing. An empty grid ends at the first call.
    ++m_sayac;
    if (m_sayac > m_izgara.maxRows())
        return true;
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_1"), QString::number(m_sayac));
    // The field number is the column number, so FLD_2 to FLD_10 depend on the values in
    // belge_sutunu; renumbering a column there moves its text to another field. FLD_1 is the
    // running line number, not the tick column 1.
    for (int sutun = belge_sutunu::Numara; sutun <= belge_sutunu::BelgeTarihi; ++sutun)
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_%1").arg(sutun),
                      m_izgara.text(m_sayac, sutun).trimmed());
    // Date and number are joined here: 15.03.2024 and 27 print as 2024/27.
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_11"),
                  ListeBelgeNumarasi(m_izgara.text(m_sayac, belge_sutunu::BelgeTarihi),
                                     m_izgara.text(m_sayac, belge_sutunu::BelgeSayi)));
    return false;
}

QString IsGuvenligiSatirBelgesi::hucre(int satir, int sutun) const
{
    // Grid rows count from 1. Answering empty outside the grid lets the two-certificate layout ask
    // for a row after the last one.
    if (satir < 1 || satir > m_liste.maxRows())
        return {};
    return m_liste.text(satir, sutun).trimmed();
}

namespace {

// One certificate of 2024 from the row (the school's fields and the training length always;
// the student's and the certificate's only when the row exists); `ek` is the field suffix.
void SertifikaDoldur(report::Report& rapor, const IsGuvenligiSatirBelgesi& belge,
                     const std::function<QString(int)>& hucre, const IsGuvenligiPencereBilgileri& b,
                     const QString& ek)
{
    // The suffix picks the half of the page: with "_2", FLD_OKUL_ADI becomes FLD_OKUL_ADI_2; with
    // an empty suffix the name stays as it is.
    const auto yaz = [&rapor, &ek](const char* ad, const QString& deger) {
        BelgeAlaniYaz(rapor, QString::fromLatin1(ad) + ek, deger);
    };
    const KurumAyarlari& kurum = kurumAyarlari();
    yaz("FLD_OKUL_ADI", RaporOkulAdi());
    yaz("FLD_OKUL_MUDURU", kurum.gMudurAdi);
    yaz("FLD_OKUL_MUDUR_YARDIMCISI", kurum.gKoordMudur);
    yaz("FLD_EGITIM_SURESI", b.egitimSuresi.trimmed());
    yaz("FLD_IL_ILCE", kurum.gIlceAdi + QStringLiteral(" / ") + kurum.gIlAdi);

    const QString tarih = hucre(belge_sutunu::BelgeTarihi);
    const QString sayi = hucre(belge_sutunu::BelgeSayi);
    // Both number texts below are also empty for an invalid date, so dates, certificate number and
    // security number appear or stay blank together.
    const bool tarihli = BelgeTarihi(tarih).isValid();
    yaz("FLD_BELGE_TARIHI", tarihli ? tarih : QString());
    yaz("FLD_BELGE_SAYI", BelgeNumarasiMetni(tarih, sayi));
    // For 15.03.2024, security number X5 and sequence number 27 this gives 2024X5/27.
    yaz("FLD_BELGE_GUVENLIK_NO", BelgeGuvenlikNumarasi(tarih, b.guvenlikNo, sayi));
    yaz("FLD_ONAY_TARIHI", tarihli ? tarih : QString());
    yaz("FLD_ADI_SOYADI1", hucre(belge_sutunu::AdiSoyadi));
    yaz("FLD_ADI_SOYADI2", hucre(belge_sutunu::AdiSoyadi));
    yaz("FLD_TCKIMLIK_NO", hucre(belge_sutunu::TcKimlik));
    yaz("FLD_ANA_ADI", hucre(belge_sutunu::AnaAdi));
    yaz("FLD_BABA_ADI", hucre(belge_sutunu::BabaAdi));
    // Takes the birth place and date column (12), while the rules pages fill their field of the
    // same name from the place and year column (6).
    yaz("FLD_DOGUM_YERI_YILI", hucre(belge_sutunu::DogumYeriTarihi));
    // The name ends in the digit zero, not the letter O, and must be kept so to address the same
    // field.
    yaz("FLD_OGR_N0", hucre(belge_sutunu::Numara));
    yaz("FLD_ALANI", hucre(belge_sutunu::Alan));
}

} // namespace

void AR_IsGuvenligiBelgesi_Ek1_2024::reportStart(report::Report& rapor)
{
    SertifikaDoldur(rapor, *this, [this](int s) { return hucre(m_islemRow, s); }, m_bilgiler, QString());
}

void AR_IsGuvenligiBelgesi_Ek1_2024_2Tane::reportStart(report::Report& rapor)
{
    // With m_islemRow 3, row 3 fills the "_1" fields and row 4 the "_2" fields, so a caller
    // printing a whole grid has to advance by 2. If row 3 is the last, the second half still gets
    // the school's fields and the training length, with the student's left empty.
    for (int yarim = 1; yarim <= 2; ++yarim) {
        const int satir = m_islemRow + yarim - 1;
        SertifikaDoldur(rapor, *this, [this, satir](int s) { return hucre(satir, s); }, m_bilgiler,
                        QStringLiteral("_%1").arg(yarim));
    }
}

void AR_IsGuvenligiTalimati_Ek2_1_2024::reportStart(report::Report& rapor)
{
    const auto yaz = [&rapor](const char* ad, const QString& deger) {
        BelgeAlaniYaz(rapor, QString::fromLatin1(ad), deger);
    };
    const auto h = [this](int s) { return hucre(m_islemRow, s); };
    yaz("FLD_ADI_SOYADI1", h(belge_sutunu::AdiSoyadi));
    yaz("FLD_ADI_SOYADI", h(belge_sutunu::AdiSoyadi));
    yaz("FLD_BABA_ADI", h(belge_sutunu::BabaAdi));
    yaz("FLD_DOGUM_YERI_YILI", h(belge_sutunu::DogumYeriYili));
    // The separator is written even when both cells are empty.
    yaz("FLD_SINIF_NO", h(belge_sutunu::Sinif) + QStringLiteral(" / ") + h(belge_sutunu::Numara));
    yaz("FLD_ALANI1", h(belge_sutunu::Alan));
    yaz("FLD_OKUL_ADI", RaporOkulAdi());
    yaz("FLD_TC_KIMLIK_NO", h(belge_sutunu::TcKimlik));
    yaz("FLD_VELI", h(belge_sutunu::Veli));
    yaz("FLD_EGITIM_VEREN", m_bilgiler.egitimVeren.trimmed());
    yaz("FLD_ALAN_SEFI", m_bilgiler.alanSefi.trimmed());
    yaz("FLD_OKUL_MUDURU", kurumAyarlari().gMudurAdi);
    // All five approval fields get the same certificate date, as the cell holds it, without the
    // validity test the certificates make.
    for (int i = 1; i <= 5; ++i)
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_ONAY_TARIHI_%1").arg(i), h(belge_sutunu::BelgeTarihi));
}

namespace {

QString EgitimYiliSatiri()
{
    return oturum().gDersYili + QStringLiteral(" EĞİTİM ÖĞRETİM YILI");
}

} // namespace

void AR_IsGuvenligiBelgesi_Ek1::reportStart(report::Report& rapor)
{
    const auto yaz = [&rapor](const char* ad, const QString& deger) {
        BelgeAlaniYaz(rapor, QString::fromLatin1(ad), deger);
    };
    const auto h = [this](int s) { return hucre(m_islemRow, s); };
    // Without the school's name a fixed bracketed line takes its place, so the heading is not left
    // empty.
    yaz("LBL_OKUL_ADI", m_bilgiler.okulAdiCiksin
                            ? RaporOkulAdi()
                            : QStringLiteral("(Okul /Merkez İş Sağlığı ve Güvenliği Servisi)"));
    yaz("FLD_OKUL_MUDURU", kurumAyarlari().gMudurAdi);
    yaz("FLD_EGITIM_VEREN", m_bilgiler.alanSefi.trimmed());
    yaz("FLD_EGITIM_YERI", m_bilgiler.egitimYeri.trimmed());
    yaz("FLD_EGITIM_SURESI", m_bilgiler.egitimSuresi.trimmed());
    const QString tarih = h(belge_sutunu::BelgeTarihi);
    yaz("FLD_BELGE_TARIHI", BelgeTarihi(tarih).isValid() ? tarih : QString());
    yaz("FLD_BELGE_SAYI", BelgeNumarasiMetni(tarih, h(belge_sutunu::BelgeSayi)));
    yaz("FLD_ADI_SOYADI1", h(belge_sutunu::AdiSoyadi));
    yaz("FLD_ADI_SOYADI2", h(belge_sutunu::AdiSoyadi));
    yaz("FLD_TCKIMLIK_NO", h(belge_sutunu::TcKimlik));
    yaz("FLD_ALANI", h(belge_sutunu::Alan));
}

void AR_IsGuvenligiTalimati_Ek2::reportStart(report::Report& rapor)
{
    const auto yaz = [&rapor](const char* ad, const QString& deger) {
        BelgeAlaniYaz(rapor, QString::fromLatin1(ad), deger);
    };
    const auto h = [this](int s) { return hucre(m_islemRow, s); };
    yaz("LBL_1", EgitimYiliSatiri());
    yaz("LBL_3", RaporOkulAdi() + QStringLiteral(" MÜDÜRLÜĞÜ"));
    yaz("FLD_ADI_SOYADI1", h(belge_sutunu::AdiSoyadi));
    yaz("FLD_ADI_SOYADI2", h(belge_sutunu::AdiSoyadi));
    yaz("FLD_ADI_SOYADI", h(belge_sutunu::AdiSoyadi));
    yaz("FLD_BABA_ADI", h(belge_sutunu::BabaAdi));
    yaz("FLD_DOGUM_YERI_YILI", h(belge_sutunu::DogumYeriYili));
    yaz("FLD_SINIF_NO", h(belge_sutunu::Sinif) + QStringLiteral(" / ") + h(belge_sutunu::Numara));
    yaz("FLD_ALANI1", h(belge_sutunu::Alan));
    yaz("FLD_ALANI2", h(belge_sutunu::Alan));
    yaz("FLD_EGITIM_YERI", m_bilgiler.egitimYeri.trimmed());
    yaz("FLD_EGITIM_VEREN", m_bilgiler.egitimVeren.trimmed());
    yaz("FLD_VELI", h(belge_sutunu::Veli));
    yaz("FLD_ALAN_SEFI", m_bilgiler.alanSefi.trimmed());
    yaz("FLD_OKUL_MUDURU", kurumAyarlari().gMudurAdi);
    for (int i = 1; i <= 5; ++i)
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_ONAY_TARIHI_%1").arg(i), h(belge_sutunu::BelgeTarihi));
}

void AR_IsGuvenligiTutanagi_Ek2::reportStart(report::Report& rapor)
{
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_1"), EgitimYiliSatiri());
}

void AR_IsGuvenligiTutanagi_Ek2_3::reportStart(report::Report& rapor)
{
    // Rows are counted from 1 as in the certificate list, so each run has to begin again at 0.
    m_sayac = 0;
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_1"), EgitimYiliSatiri());
    // The class name comes from the constructor, not from the grid; the caller has to load the
    // grid with that same class.
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_SINIFI"), m_sinif);
}

bool AR_IsGuvenligiTutanagi_Ek2_3::fetchData(report::Report& rapor)
{
    ++m_sayac;
    // This test is what ends the list: hucre merely answers empty past the last row, so without it
    // blank numbered lines would go on endlessly.
    if (m_sayac > m_liste.maxRows())
        return true;
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_SIRA_NO"), QString::number(m_sayac));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_OGRENCI_NO"), hucre(m_sayac, belge_sutunu::Numara));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_OGRENCI_ADISOYADI"), hucre(m_sayac, belge_sutunu::AdiSoyadi));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_VELI_ADISOYADI"), hucre(m_sayac, belge_sutunu::Veli));
    return false;
}

} // namespace nuvri
