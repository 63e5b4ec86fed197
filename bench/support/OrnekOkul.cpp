/*
 * Fills a database with a school whose rows follow from the student's index and the first year, so
 * equal arguments give equal data. The year's own rows go in first, then each student with a year
 * of attendance, and one commit closes it all. The returned students carry the very strings that
 * were stored, in index order, so a benchmark can use them as keys.
 */
#include "bench/support/OrnekOkul.h"

#include "bench/support/BenchOkulu.h"

namespace nuvri::bench {

std::vector<OrnekOgrenci> ornekOkulYaz(db::Database& db, int ogrenciSayisi, int ilkYil)
{
    std::vector<OrnekOgrenci> ogrenciler;
    db::Transaction islem(db);
    BenchOkulYiliniYaz(db, ilkYil);
    const QString kodlar = QStringLiteral("XRİSKCFUY");
    for (int i = 0; i < ogrenciSayisi; ++i) {
        // The number is padded on the left to ten characters, so 1000 is stored behind six spaces.
        // The same string goes into every table written here; a number without the padding would
        // not match it.
        OrnekOgrenci o{QString::number(1000 + i).rightJustified(10, u' '), QStringLiteral("Ad%1").arg(i),
                       QStringLiteral("Soyad%1").arg(i), QStringLiteral("%1").arg(10000000000LL + i)};
        db.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                                  "Ogr_Mernis, ogr_calistigi_isyerinin_adi, ogr_calistigi_ise_giris_tarihi, "
                                  "ogr_dogum_tarihi) VALUES (?, ?, ?, '11-A', ?, ?, ?, '15032007')"),
                   {o.no, o.adi, o.soyadi, o.tc, QStringLiteral("İŞLETME %1").arg(i % 150),
                    QStringLiteral("0109%1").arg(ilkYil)});
        if (i % 10 == 0)
            db.execute(QStringLiteral("INSERT INTO Ogrenci_OncekiIsyerleri (OGRENCI_NUMARASI, TC_KIMLIK_NO, "
                                      "ISLETME_ADI, ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, ISTEN_CIKIS) "
                                      "VALUES (?, ?, 'ÖNCEKİ İŞLETME', ?, ?, 1)"),
                       {o.no, o.tc, QStringLiteral("%10901").arg(ilkYil), QStringLiteral("%10831").arg(ilkYil + 1)});
        // Twelve months from September to August. The year is read from the date, as it changes on
        // the way: for 2024, m = 3 is December 2024 and m = 4 is January 2025.
        QDate gun(ilkYil, 9, 1);
        for (int m = 0; m < 12; ++m, gun = gun.addMonths(1)) {
            QString isletme(31, u' ');
            QString okul(31, u' ');
            // Each month gets one code in either string, at a place below 28 and so inside the 31
            // characters. Student 3 at m = 2 has "C" at place 5 for the workplace and "U" at place
            // 23 for the school.
            isletme[(i + m) % 28] = kodlar.at((i + m) % kodlar.size());
            okul[(i * 7 + m) % 28] = kodlar.at((i + 2 * m) % kodlar.size());
            db.execute(QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_Ay_Adi, D_OgrNo, "
                                      "D_Ogr_Adi, D_Ogr_Soyadi, d_isletme_devamsizlik, d_okul_devamsizlik) "
                                      "VALUES (?, ?, '', ?, ?, ?, ?, ?)"),
                       {QString::number(gun.year()), QString::number(gun.month()), o.no, o.adi, o.soyadi, isletme,
                        okul});
        }
        ogrenciler.push_back(o);
    }
    islem.commit();
    return ogrenciler;
}

} // namespace nuvri::bench
