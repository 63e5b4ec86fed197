// The rows of the record window's student lists.
#include "students/extras/OgrenciListeBaskisi.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"

#include <optional>

namespace nuvri {

namespace {

// Reads student rows and filter values from the year's student database for the list panel. The
// two list builders share this ORDER BY text; the first also adds a bound condition for each
// filled filter and checks the age in C++ after the query. The three filter lists come from one
// DISTINCT query that differs only in its column. The code keeps no state of its own between calls
// apart from the fixed age entries.
QString siralama(ListeSirasi sira)
{
    switch (sira) {
    case ListeSirasi::Numara:
        return QStringLiteral(" ORDER BY Ogr_Numarasi, _rowid_");
    // The row id settles ties, so students with the same first name come out in the same order on
    // each run.
    case ListeSirasi::Ad:
        return QStringLiteral(" ORDER BY Ogr_Adi, _rowid_");
    case ListeSirasi::Soyad:
        return QStringLiteral(" ORDER BY Ogr_Soyadi, _rowid_");
    case ListeSirasi::Isyeri:
        return QStringLiteral(" ORDER BY Ogr_calistigi_isyerinin_adi, Ogr_Numarasi, _rowid_");
    }
    return {};
}

// A column name cannot be bound as a parameter, so it is joined into the SQL; the callers pass
// fixed literals. DISTINCT works on the trimmed value under the TR collation, so texts that differ
// only in outer spaces appear once.
QStringList farkliDegerler(const char* sutun)
{
    const QString s = QString::fromLatin1(sutun);
    QStringList degerler;
    for (const QVariantList& r :
         ogrenciDb().rows(QStringLiteral("SELECT DISTINCT trim(") + s +
                          QStringLiteral(") COLLATE TR FROM OgrenciBilgisi WHERE trim(") + s +
                          QStringLiteral(") <> '' ORDER BY 1")))
        degerler << NullTrim(r.value(0));
    return degerler;
}

// Tells "no number" apart from the age 0: " 17 " gives 17, while "" and "17 yaş" give no value.
std::optional<int> yasDegeri(const QString& metin)
{
    bool sayi = false;
    const int yas = metin.trimmed().toInt(&sayi);
    return sayi ? std::optional<int>(yas) : std::nullopt;
}

bool yasUyar(YasGrubu grup, const QString& yasMetni)
{
    if (grup == YasGrubu::Hepsi)
        return true;
    // A student without a numeric age passes only when no age group is chosen. With a group, "16"
    // belongs to the younger one and "17" to the older one.
    const std::optional<int> yas = yasDegeri(yasMetni);
    if (!yas)
        return false;
    return grup == YasGrubu::OnAltiVeKucuk ? *yas <= 16 : *yas > 16;
}

} // namespace

const QStringList& YasGrubuGirdileri()
{
    // The entries stand in the order of YasGrubu, because the panel casts the combo's index to
    // that enum. A change to one needs the same change in the other.
    static const QStringList girdiler{QString(), QStringLiteral("1- 16 yaş ve küçükler"),
                                      QStringLiteral("2- 16 yaşından büyükler")};
    return girdiler;
}

QStringList OgrenciAlanlari()
{
    return farkliDegerler("Ogr_Bolum_Adi");
}

QStringList OgrenciIsyerleri()
{
    return farkliDegerler("Ogr_calistigi_isyerinin_adi");
}

QStringList OgrenciKoordinatorleri()
{
    return farkliDegerler("Ogr_Koordinator_Ogretmen");
}

QList<QStringList> OgrenciListesi1Hazirla(const ListeSuzgeci& suzgec, ListeSirasi sira)
{
    QString sql =
        QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, ogr_yasi FROM OgrenciBilgisi "
                       "WHERE trim(Ogr_Numarasi) <> ''");
    QVariantList parametreler;
    const std::pair<const char*, QString> suzgecler[] = {
        {"Ogr_Sinif", suzgec.sinif},
        {"Ogr_Bolum_Adi", suzgec.alan},
        {"Ogr_calistigi_isyerinin_adi", suzgec.isletme},
        {"Ogr_Koordinator_Ogretmen", suzgec.ogretmen}};
    // The condition and its parameter are added in the same step, so the question marks and the
    // values stay in the same order. A blank filter adds neither.
    for (const auto& [sutun, deger] : suzgecler) {
        if (deger.trimmed().isEmpty())
            continue;
        sql += QStringLiteral(" AND trim(") + QString::fromLatin1(sutun) +
               QStringLiteral(") COLLATE TR = ?");
        parametreler << deger.trimmed();
    }
    QList<QStringList> satirlar;
    // The age is fetched as a fourth column for the test alone and is not copied into the row.
    for (const QVariantList& r : ogrenciDb().rows(sql + siralama(sira), parametreler))
        if (yasUyar(suzgec.yas, NullTrim(r.value(3))))
            satirlar.append({NullTrim(r.value(0)), NullTrim(r.value(1)), NullTrim(r.value(2))});
    return satirlar;
}

QList<QStringList> OgrenciListesi2Hazirla(ListeSirasi sira)
{
    QList<QStringList> satirlar;
    // There is no WHERE here, so students without a number are listed too, unlike in the first
    // list.
    for (const QVariantList& r : ogrenciDb().rows(
             QStringLiteral(
                 "SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Bolum_Adi, Ogr_SSK_No, "
                 "Ogr_calistigi_isyerinin_adi, Ogr_ise_baslama_durumu, Ogr_Koordinator_Ogretmen "
                 "FROM OgrenciBilgisi") +
             siralama(sira))) {
        // The cells keep the SELECT order, which fixes the grid columns. The first three must stay
        // number, first name and surname, since the panel prints its report from them.
        QStringList hucreler;
        for (const QVariant& v : r)
            hucreler << NullTrim(v);
        satirlar.append(hucreler);
    }
    return satirlar;
}

} // namespace nuvri
