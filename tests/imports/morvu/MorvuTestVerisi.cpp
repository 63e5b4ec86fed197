/*
 * Puts on disk the databases, photos and damaged files that the import tests read, and controls
 * which decoder the windows find. The database writers build tables in memory as column and row
 * lists and pass them to jet4DosyasiYaz, where a value belongs to a column by position alone. The
 * byte helpers write and read plain files, so a test can also overwrite a database with junk.
 * CozucuKapsami is separate from the files: it ties the shared decoder registration to the life of
 * an object.
 */
#include "tests/imports/morvu/MorvuTestVerisi.h"

#include "tests/support/JetYazici.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace nuvri::test {

namespace {

// Every OgrenciMAin field the imports read, besides the number.
const QStringList kOgrenciAlanlari = {
    QStringLiteral("Ogr_MernisNo"),
    QStringLiteral("Ogr_Adi"),
    QStringLiteral("ogr_soyadi"),
    QStringLiteral("ogr_nufus_cinsiyet"),
    QStringLiteral("ogr_nufus_dogum_tarih"),
    QStringLiteral("ogr_sinif"),
    QStringLiteral("Ogr_Seviye"),
    QStringLiteral("ogr_bolumu"),
    QStringLiteral("ogr_dali"),
    QStringLiteral("ogr_adres"),
    QStringLiteral("ogr_semt"),
    QStringLiteral("ogr_il"),
    QStringLiteral("ogr_veli_adi"),
    QStringLiteral("ogr_veli_ev_adresi"),
    QStringLiteral("ogr_veli_yakinlik"),
    QStringLiteral("ogr_veli_ev_telefon"),
    QStringLiteral("ogr_veli_is_telefon"),
    QStringLiteral("ogr_mezun_okul"),
    QStringLiteral("ogr_nufus_baba_adi"),
    QStringLiteral("ogr_nufus_ana_adi"),
    QStringLiteral("ogr_nufus_dogum_yeri"),
    QStringLiteral("ogr_nufus_medeni_hali"),
    QStringLiteral("ogr_nufus_kan_grubu"),
    QStringLiteral("ogr_nufus_uyrugu"),
    QStringLiteral("ogr_nufus_ili"),
    QStringLiteral("ogr_nufus_ilce"),
    QStringLiteral("ogr_nufus_mahalle_koy"),
    QStringLiteral("ogr_nufus_cuzdan_seri_no"),
    QStringLiteral("ogr_nufus_cilt"),
    QStringLiteral("ogr_nufus_aile_sira_no"),
    QStringLiteral("ogr_nufus_sira_no"),
    QStringLiteral("ogr_nufus_verildigi_nufus"),
    QStringLiteral("ogr_nufus_kayit_no"),
    QStringLiteral("ogr_nufus_verilis_nedeni"),
    QStringLiteral("ogr_nufus_veris_tarihi"),
    QStringLiteral("ogr_nufus_dini"),
    QStringLiteral("Ogr_Veli_Soyadi"),
    QStringLiteral("Ogr_Baba_Soyadi"),
    QStringLiteral("Ogr_Anne_Soyadi"),
    QStringLiteral("Ogr_Telefon"),
    QStringLiteral("Ogr_Veli_Email"),
};

} // namespace

void morvuStartupYaz(const QString& klasor, const std::vector<QVariantList>& okullar)
{
    JetTablosuYazimi t;
    t.ad = QStringLiteral("sabitbilgiler");
    // The caller's rows are passed on unchanged, so each must hold code, name and year in this
    // order. The year column is nine characters wide, the length of "2023-2024".
    t.sutunlar = {{QStringLiteral("SB_Okul_Kodu"), JetTuru::Uzun},
                  {QStringLiteral("SB_OKUL_ADI"), JetTuru::Metin, 100},
                  {QStringLiteral("sb_ders_yili"), JetTuru::Metin, 9}};
    t.satirlar = okullar;
    jet4DosyasiYaz(klasor + QStringLiteral("/startup.mdb"), {t});
}

QString morvuOgrenciDosyasiYaz(const QString& klasor, qint64 kod, const QString& dersYili,
                               const std::vector<MorvuOgrencisi>& ogrenciler,
                               const std::vector<MorvuDevami>& devamlar)
{
    JetTablosuYazimi ana;
    ana.ad = QStringLiteral("OgrenciMAin");
    ana.sutunlar.push_back({QStringLiteral("Ogr_Numarasi"), JetTuru::Uzun});
    for (const QString& a : kOgrenciAlanlari)
        ana.sutunlar.push_back({a, JetTuru::Metin, 255});
    for (const MorvuOgrencisi& o : ogrenciler) {
        // Columns and values are both filled by walking kOgrenciAlanlari, which keeps them
        // aligned. A field missing from the map yields an empty QVariant that still holds its
        // place. A key spelled otherwise than in the list, even only in case, is not written.
        QVariantList satir{o.numara};
        for (const QString& a : kOgrenciAlanlari)
            satir << o.alanlar.value(a);
        ana.satirlar.push_back(satir);
    }
    JetTablosuYazimi devam;
    devam.ad = QStringLiteral("OgrenciDevam");
    devam.sutunlar = {{QStringLiteral("D_Ogr_Numarasi"), JetTuru::Uzun},
                      {QStringLiteral("D_Sabah"), JetTuru::Not},
                      {QStringLiteral("D_Ogle"), JetTuru::Not}};
    for (const MorvuDevami& d : devamlar)
        devam.satirlar.push_back({d.numara, d.sabah, d.ogle});
    // arg applies to the literal alone, before the folder is joined to it, so a percent sign in
    // the folder name stays as it is.
    const QString dosya = klasor + QStringLiteral("/%1/%2/ogrenci.mdb").arg(kod).arg(dersYili);
    jet4DosyasiYaz(dosya, {ana, devam});
    return dosya;
}

void dosyaYaz(const QString& yol, const QByteArray& icerik)
{
    QDir().mkpath(QFileInfo(yol).path());
    QFile f(yol);
    // A failed ASSERT leaves only this function, not the calling test, and it needs the void
    // return type.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << yol.toStdString();
    f.write(icerik);
}

QByteArray dosyaOku(const QString& yol)
{
    QFile f(yol);
    // A file that is missing or cannot be opened reads as empty, the same as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString morvuYili(int aySirasi, const std::vector<std::pair<int, QChar>>& gunler)
{
    QString yil(372, u' ');
    // Every month takes 31 places whatever its length, hence 12 * 31 = 372. Month 2, day 3 goes to
    // index 31 + 3 - 1 = 33, and month 12, day 31 to 371, the last one. Months and days count from
    // 1, and a repeated day keeps its last code.
    for (const auto& [gun, kod] : gunler)
        yil[(aySirasi - 1) * 31 + gun - 1] = kod;
    return yil;
}

CozucuKapsami::CozucuKapsami(std::unique_ptr<morvu::MorvuAlanCozucu> cozucu)
{
    morvu::MorvuAlanCozucusunuKaydet(std::move(cozucu));
}

CozucuKapsami::~CozucuKapsami()
{
    // Registers none rather than the earlier decoder, so these objects must not be nested: the end
    // of an inner one would leave the outer without its decoder.
    morvu::MorvuAlanCozucusunuKaydet(nullptr);
}

} // namespace nuvri::test
