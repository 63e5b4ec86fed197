/*
 * Builds the three subject descriptions on which the free list windows differ, one per accessor.
 * Each accessor holds its description in a function-local static, built on the first call and
 * handed out by reference, so callers may keep its address for the life of the program. The values
 * are given by position, so they have to follow the member order of the struct.
 */
#include "freelists/SerbestListeKonusu.h"

namespace nuvri::freelists {

const SerbestListeKonusu& SerbestListeKonusu::ogrenci()
{
    // Students leave no field out; the first two flags switch on the leaver box and CSV export,
    // the last leaves excelHepAcik off.
    static const SerbestListeKonusu konu{SerbestListeTuru::Ogrenci,
                                         QStringLiteral("Form_Serbest_ogrenci_Listeleme"),
                                         QStringLiteral("Çok Amaçlı Öğrenci Raporlama"),
                                         35,
                                         QStringLiteral("ogrencibilgisi"),
                                         QStringLiteral("Ogr_"),
                                         QStringLiteral("SerbestListeler1.mdb"),
                                         QStringLiteral("ÖĞRENCİ"),
                                         {},
                                         true,
                                         true,
                                         false};
    return konu;
}

const SerbestListeKonusu& SerbestListeKonusu::ogretmen()
{
    // The excluded names are written in full, prefix included where the field has one. Of the
    // three flags only the last, excelHepAcik, is set.
    static const SerbestListeKonusu konu{
        SerbestListeTuru::Ogretmen,
        QStringLiteral("Form_Serbest_ogretmen_Listeleme"),
        QStringLiteral("Çok Amaçlı Koordinatör Öğretmen Raporlama"),
        73,
        QStringLiteral("koordinatorbilgisi"),
        QStringLiteral("KO_"),
        QStringLiteral("SerbestListeler2.mdb"),
        QStringLiteral("ÖĞRETMEN"),
        {QStringLiteral("okul_adi"), QStringLiteral("okul_no"), QStringLiteral("ders_yili"),
         QStringLiteral("KO_Ogretmen_Bolum"), QStringLiteral("KO_Ogretmen_Bolumu")},
        false,
        false,
        true};
    return konu;
}

const SerbestListeKonusu& SerbestListeKonusu::isletme()
{
    // The subject text is spelled with a plain I, unlike the title; definition rows carry this
    // text, so changing it would part them from the subject.
    static const SerbestListeKonusu konu{SerbestListeTuru::Isletme,
                                         QStringLiteral("Form_Serbest_isletme_Listeleme"),
                                         QStringLiteral("Çok Amaçlı İşletme Raporlama"),
                                         72,
                                         QStringLiteral("isletme_bilgisi"),
                                         QStringLiteral("K_"),
                                         QStringLiteral("SerbestListeler3.mdb"),
                                         QStringLiteral("ISLETME"),
                                         {QStringLiteral("Okul_Adi"), QStringLiteral("Okul_No")},
                                         false,
                                         false,
                                         false};
    return konu;
}

}  // namespace nuvri::freelists
