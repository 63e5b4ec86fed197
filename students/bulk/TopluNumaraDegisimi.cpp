// The bulk number, first-name and surname change.
#include "students/bulk/TopluNumaraDegisimi.h"

#include "core/lib/TextHelpers.h"
#include "core/schema/OgrenciSilmeDegistirme.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/TurkishCollation.h"

namespace nuvri {

QList<NumaraSatiri> NumaraDegisimListesi(const NumaraListesiIstegi& istek)
{
    QString anahtar;
    QString siralama;
    switch (istek.sira) {
    case NumaraListeSirasi::Numara:
        anahtar = QStringLiteral("Ogr_Numarasi");
        siralama = QStringLiteral("Ogr_Numarasi, Ogr_Soyadi, Ogr_Adi");
        break;
    case NumaraListeSirasi::Ad:
        anahtar = QStringLiteral("Ogr_Adi");
        siralama = QStringLiteral("Ogr_Adi");
        break;
    case NumaraListeSirasi::Soyad:
        anahtar = QStringLiteral("Ogr_Soyadi");
        siralama = QStringLiteral("Ogr_Soyadi, Ogr_Adi");
        break;
    }
    QString sql =
        QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif FROM OgrenciBilgisi");
    QVariantList parametreler;
    const QString baslangic = istek.baslangic.trimmed();
    if (!baslangic.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + anahtar + QStringLiteral(" >= ?");
        parametreler << AnahtarNumara(baslangic);
    }
    sql += QStringLiteral(" ORDER BY ") + siralama + QStringLiteral(", _rowid_");

    const QString bitis = istek.bitis.trimmed();
    const double bitisDegeri = NumaraDegeri(bitis);
    const QString sinif = istek.sinif.trimmed();
    QList<NumaraSatiri> liste;
    for (const QVariantList& r : ogrenciDb().rows(sql, parametreler)) {
        const QString numara = NullTrim(r.value(0));
        const QString adi = NullTrim(r.value(1));
        const QString soyadi = NullTrim(r.value(2));
        if (!bitis.isEmpty()) {
            if (istek.sira == NumaraListeSirasi::Numara) {
                if (NumaraDegeri(numara) > bitisDegeri)
                    break;
            } else {
                const QString ad = istek.sira == NumaraListeSirasi::Ad ? adi : soyadi;
                if (db::compareTurkish(ad.left(bitis.size()), bitis) > 0)
                    break;
            }
        }
        const QString ogrSinif = NullTrim(r.value(3));
        if (!sinif.isEmpty() && db::compareTurkish(ogrSinif, sinif) != 0)
            continue;
        liste.append({AnahtarNumara(numara), adi, soyadi, numara, adi, soyadi, ogrSinif});
    }
    return liste;
}

bool SatirDegisti(const NumaraSatiri& s)
{
    return AnahtarNumara(s.yeniNo.trimmed()) != AnahtarNumara(s.eskiNo.trimmed()) ||
           s.yeniAdi.trimmed() != s.eskiAdi.trimmed() ||
           s.yeniSoyadi.trimmed() != s.eskiSoyadi.trimmed();
}

QString NumaraKayitliMesaji(const QString& numara)
{
    return numara.trimmed() + QStringLiteral(" No'lu Kayıtlı Bir Öğrenci Var.") +
           QStringLiteral(" Lütfen Başka Bir Numara Giriniz.");
}

TopluDegisimSonucu TopluBilgiDegistir(const QList<NumaraSatiri>& satirlar)
{
    TopluDegisimSonucu sonuc;
    for (const NumaraSatiri& s : satirlar) {
        if (!SatirDegisti(s))
            continue;
        const QString kim =
            s.eskiNo.trimmed() + u' ' + s.eskiAdi.trimmed() + u' ' + s.eskiSoyadi.trimmed();
        if (s.yeniNo.trimmed().isEmpty() || s.yeniAdi.trimmed().isEmpty() ||
            s.yeniSoyadi.trimmed().isEmpty()) {
            sonuc.kaydedilemeyenler
                << kim + QStringLiteral(": yeni numara, ad ve soyad boş olamaz");
            continue;
        }
        // A number another student holds would merge the two students' grades and extra
        // coordinators; the row is left as it is, whatever names the other student has.
        const QString yeniNo = s.yeniNo.trimmed();
        if (yeniNo != s.eskiNo.trimmed() &&
            NumaraBaskaOgrencide(yeniNo, {s.eskiNo, s.eskiAdi, s.eskiSoyadi})) {
            sonuc.kaydedilemeyenler << kim + QStringLiteral(": ") + NumaraKayitliMesaji(yeniNo);
            continue;
        }
        const NumaraDegisimiSonucu d = OgrenciBilgileriniDegistir(
            {s.eskiNo, s.eskiAdi, s.eskiSoyadi}, {s.yeniNo, s.yeniAdi, s.yeniSoyadi});
        switch (d.durum) {
        case NumaraDegisimiSonucu::Durum::Degisti:
            ++sonuc.degisen;
            break;
        case NumaraDegisimiSonucu::Durum::Bulunamadi:
            sonuc.kaydedilemeyenler << kim + QStringLiteral(": öğrenci kaydı bulunamadı");
            break;
        case NumaraDegisimiSonucu::Durum::Hata:
            sonuc.kaydedilemeyenler << kim + QStringLiteral(": ") + d.hata;
            break;
        }
    }
    return sonuc;
}

} // namespace nuvri
