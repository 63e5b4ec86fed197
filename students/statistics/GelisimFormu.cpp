// Form 15: its reads and its paging.
#include "students/statistics/GelisimFormu.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"

namespace nuvri {

namespace {

// The students of a workplace whose field and branch are filled, of one teacher.
const QString& ogretmenKosulu()
{
    static const QString k = QStringLiteral(
        "trim(ogr_calistigi_isyerinin_adi) = ? COLLATE TR AND trim(ifnull(Ogr_Ogretmen_Adi, '')) = ? COLLATE TR "
        "AND trim(ifnull(Ogr_Ogretmen_Soyadi, '')) = ? COLLATE TR AND trim(ifnull(ogr_bolum_adi, '')) <> '' "
        "AND trim(ifnull(Ogr_Dali, '')) <> ''");
    return k;
}

QStringList ilkSutunlar(const QString& sql, const QVariantList& parametreler)
{
    QStringList s;
    for (const QVariantList& satir : ogrenciDb().rows(sql, parametreler))
        s << NullTrim(satir.value(0));
    return s;
}

} // namespace

QStringList GelisimIsletmeleri()
{
    return ilkSutunlar(QStringLiteral("SELECT DISTINCT trim(ogr_calistigi_isyerinin_adi) COLLATE TR AS k "
                                      "FROM OgrenciBilgisi WHERE trim(ifnull(ogr_bolum_adi, '')) <> '' "
                                      "AND trim(ifnull(Ogr_Dali, '')) <> '' AND k <> '' ORDER BY k"),
                       {});
}

QList<GelisimOgretmeni> GelisimOgretmenleri(const QString& isletme)
{
    QList<GelisimOgretmeni> sonuc;
    for (const QVariantList& s : ogrenciDb().rows(
             QStringLiteral("SELECT trim(ifnull(Ogr_Ogretmen_Adi, '')) COLLATE TR AS a, "
                            "trim(ifnull(Ogr_Ogretmen_Soyadi, '')) COLLATE TR AS s, "
                            "MIN(trim(ogr_bolum_adi) COLLATE TR) AS ilk FROM OgrenciBilgisi "
                            "WHERE trim(ogr_calistigi_isyerinin_adi) = ? COLLATE TR "
                            "AND trim(ifnull(ogr_bolum_adi, '')) <> '' GROUP BY a, s ORDER BY ilk, a, s"),
             {isletme.trimmed()}))
        sonuc.push_back({NullTrim(s.value(0)), NullTrim(s.value(1))});
    return sonuc;
}

QStringList GelisimFormuAlanlari(const QString& isletme, const GelisimOgretmeni& ogretmen)
{
    return ilkSutunlar(QStringLiteral("SELECT DISTINCT trim(ogr_bolum_adi) COLLATE TR AS k FROM OgrenciBilgisi "
                                      "WHERE ") +
                           ogretmenKosulu() + QStringLiteral(" ORDER BY k"),
                       {isletme.trimmed(), ogretmen.adi, ogretmen.soyadi});
}

QStringList GelisimFormuDallari(const QString& isletme, const GelisimOgretmeni& ogretmen, const QString& alan)
{
    return ilkSutunlar(QStringLiteral("SELECT DISTINCT trim(Ogr_Dali) COLLATE TR AS k FROM OgrenciBilgisi WHERE ") +
                           ogretmenKosulu() +
                           QStringLiteral(" AND trim(ogr_bolum_adi) = ? COLLATE TR ORDER BY k"),
                       {isletme.trimmed(), ogretmen.adi, ogretmen.soyadi, alan.trimmed()});
}

QList<GelisimOgrencisi> GelisimFormuOgrencileri(const QString& isletme, const GelisimOgretmeni& ogretmen,
                                                const QString& alan, const QString& dal)
{
    QList<GelisimOgrencisi> sonuc;
    for (const QVariantList& s : ogrenciDb().rows(
             QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, ogr_soyadi, Ogr_Sinif FROM OgrenciBilgisi WHERE ") + ogretmenKosulu() +
                 QStringLiteral(" AND trim(ogr_bolum_adi) = ? COLLATE TR AND trim(Ogr_Dali) = ? COLLATE TR "
                                "ORDER BY Ogr_Numarasi"),
             {isletme.trimmed(), ogretmen.adi, ogretmen.soyadi, alan.trimmed(), dal.trimmed()}))
        sonuc.push_back({NullTrim(s.value(0)), NullTrim(s.value(1)), NullTrim(s.value(2)), NullTrim(s.value(3))});
    return sonuc;
}

QStringList GelisimFormuCalismalari(const QString& alan, const QString& dal)
{
    if (dal.trimmed().isEmpty())
        return ilkSutunlar(QStringLiteral("SELECT Gelisim_Calismasi FROM Gelisim_Tablosu "
                                          "WHERE trim(Alan_Adi) = ? COLLATE TR ORDER BY rowid"),
                           {alan.trimmed()});
    return ilkSutunlar(QStringLiteral("SELECT Gelisim_Calismasi FROM Gelisim_Tablosu WHERE trim(Alan_Adi) = ? "
                                      "COLLATE TR AND trim(Dal_Adi) = ? COLLATE TR ORDER BY rowid"),
                       {alan.trimmed(), dal.trimmed()});
}

QList<GelisimGrubu> GelisimGruplari(const QStringList& isletmeler)
{
    QList<GelisimGrubu> gruplar;
    for (const QString& isletme : isletmeler) {
        for (const GelisimOgretmeni& ogretmen : GelisimOgretmenleri(isletme)) {
            for (const QString& alan : GelisimFormuAlanlari(isletme, ogretmen)) {
                for (const QString& dal : GelisimFormuDallari(isletme, ogretmen, alan)) {
                    gruplar.push_back({isletme.trimmed(), ogretmen, alan, dal,
                                       GelisimFormuOgrencileri(isletme, ogretmen, alan, dal),
                                       GelisimFormuCalismalari(alan, dal)});
                }
            }
        }
    }
    return gruplar;
}

QList<GelisimSayfasi> GelisimSayfalari(int calismaSayisi, int ogrenciSayisi)
{
    QList<GelisimSayfasi> sayfalar;
    for (int calisma = 0; calisma == 0 || calisma < calismaSayisi; calisma += GelisimSayfaSatiri)
        for (int ogrenci = 0; ogrenci == 0 || ogrenci < ogrenciSayisi; ogrenci += GelisimSayfaSutunu)
            sayfalar.push_back({calisma, ogrenci});
    return sayfalar;
}

} // namespace nuvri
