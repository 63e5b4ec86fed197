// The dependent flag of the students.
#include "insurance/statustools/OgrenciYukumlulugu.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"

namespace nuvri {

// DISTINCT works on the trimmed text, so names that differ only in outer blanks give one pair
// instead of two.
QList<AlanDal> OgrenciAlanDallari()
{
    QList<AlanDal> liste;
    const std::vector<QVariantList> satirlar = ogrenciDb().rows(QStringLiteral(
        "SELECT DISTINCT trim(coalesce(Ogr_Bolum_Adi, '')) AS alan, trim(coalesce(Ogr_Dali, '')) AS dal "
        "FROM OgrenciBilgisi ORDER BY alan COLLATE TR, dal COLLATE TR"));
    for (const QVariantList& s : satirlar)
        liste.append({NullTrim(s.value(0)), NullTrim(s.value(1))});
    return liste;
}

// Takes the years before this one and adds the last year only once the birthday has come. Born
// 15.03.2005 and asked on 20.03.2025: 2025 - 2005 - 1 = 19, the 15th has passed so 20, and the
// current-month rule puts it back to 19. On 01.04.2025 the result is 20.
int YukumlulukYasi(const QString& dogumTarihi, const QDate& bugun)
{
    const QString t = dogumTarihi.trimmed();
    int gun = 0, ay = 0, yil = 0;
    // Text of any other length leaves day, month and year at 0. The age then starts from 0, and
    // month 0 lies before every real month, so the result is 1 and the proposed mark "1".
    if (t.size() == 8) {
        gun = t.left(2).toInt();
        ay = t.mid(2, 2).toInt();
        yil = t.mid(4, 4).toInt();
    }
    int yas = yil <= 1950 ? 0 : bugun.year() - yil - 1;
    if (ay < bugun.month() || (ay == bugun.month() && gun < bugun.day()))
        ++yas;
    if (ay == bugun.month() && yas == 20)
        yas = 19;
    return yas;
}

QString YukumlulukOnerisi(int yas)
{
    return yas < 20 ? QStringLiteral("1") : QStringLiteral("0");
}

QList<YukumlulukSatiri> YukumlulukOgrencileri(const QList<AlanDal>& secilenler, const QDate& bugun)
{
    QList<YukumlulukSatiri> liste;
    for (const AlanDal& ad : secilenler) {
        // One query per pair keeps the rows in the order of the pairs, and a pair given twice
        // lists its students twice.
        const std::vector<QVariantList> satirlar = ogrenciDb().rows(
            QStringLiteral("SELECT check_ktr, Ogr_Numarasi, Ogr_Adi, ogr_soyadi, ogr_sinif, ogr_dogum_tarihi, "
                           "Ogr_Bolum_Adi FROM OgrenciBilgisi WHERE trim(ogr_bolum_adi) = ?1 "
                           "AND trim(Ogr_Dali) = ?2 ORDER BY _rowid_"),
            {ad.alan, ad.dal});
        for (const QVariantList& s : satirlar) {
            YukumlulukSatiri y;
            y.isaret = NullTrim(s.value(0));
            y.numara = NullTrim(s.value(1), kirpmadan).toString();
            y.adi = NullTrim(s.value(2));
            y.soyadi = NullTrim(s.value(3));
            y.sinif = NullTrim(s.value(4));
            const QString dogum = NullTrim(s.value(5));
            y.dogumTarihi = dogum.isEmpty() ? QString() : Tarih_Noktala(dogum);
            // The age comes from the stored text and not from y.dogumTarihi, because
            // YukumlulukYasi reads only the eight-character form without dots.
            y.yas = YukumlulukYasi(dogum, bugun);
            y.alan = NullTrim(s.value(6));
            liste.append(y);
        }
    }
    return liste;
}

// Overwrites marks changed by hand, using the age found at loading; the database is untouched
// until YukumlulukKaydet.
void YukumlulukHesapla(QList<YukumlulukSatiri>& satirlar)
{
    for (YukumlulukSatiri& s : satirlar)
        s.isaret = YukumlulukOnerisi(s.yas);
}

bool YukumlulukKaydet(const QList<YukumlulukSatiri>& satirlar)
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return false;
    try {
        db::Transaction islem(ogrenciDb());
        // The numbers were loaded untrimmed, so both sides are trimmed to meet. The commit stands
        // after the loop, so an error in any update skips it.
        for (const YukumlulukSatiri& s : satirlar)
            ogrenciDb().execute(
                QStringLiteral("UPDATE OgrenciBilgisi SET check_ktr = ?1 WHERE trim(Ogr_Numarasi) = ?2"),
                {s.isaret.trimmed(), s.numara.trimmed()});
        islem.commit();
    } catch (const db::Error& e) {
        ui::messageBox(QStringLiteral("Yükümlülük bilgileri kaydedilemedi; hiçbir öğrencinin bilgisi "
                                      "değiştirilmedi.\n") + e.message(),
                       ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Uyarı"));
        return false;
    }
    return true;
}

} // namespace nuvri
