// Form 15: its reads and its paging.
#include "students/statistics/GelisimFormu.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"

#include <QHash>

namespace nuvri {

namespace {

// The students of a workplace whose field and branch are filled, of one teacher.
const QString& ogretmenKosulu()
{
    // The placeholders are bound in the order workplace, teacher's first name, teacher's surname;
    // conditions appended by a caller bind after them. A Null teacher name counts as empty, so
    // students without a teacher are found with two empty names, while a Null workplace matches
    // nothing.
    static const QString k = QStringLiteral("trim(ogr_calistigi_isyerinin_adi) = ? COLLATE TR AND "
                                            "trim(ifnull(Ogr_Ogretmen_Adi, '')) = ? COLLATE TR "
                                            "AND trim(ifnull(Ogr_Ogretmen_Soyadi, '')) = ? COLLATE "
                                            "TR AND trim(ifnull(ogr_bolum_adi, '')) <> '' "
                                            "AND trim(ifnull(Ogr_Dali, '')) <> ''");
    return k;
}

// Runs the query and gives the first column of each row, trimmed, in the query's order.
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
    // The collation sits on k itself, so DISTINCT and ORDER BY follow it too and spellings that
    // differ only in letter case come out once. A Null workplace is dropped, as its comparison
    // with '' is not true.
    return ilkSutunlar(
        QStringLiteral("SELECT DISTINCT trim(ogr_calistigi_isyerinin_adi) COLLATE TR AS k "
                       "FROM OgrenciBilgisi WHERE trim(ifnull(ogr_bolum_adi, '')) <> '' "
                       "AND trim(ifnull(Ogr_Dali, '')) <> '' AND k <> '' ORDER BY k"),
        {});
}

// MIN finds each teacher's alphabetically first field and the sort goes by that: a teacher with
// fields A and D comes before one with B, whatever their names. Only the field has to be filled
// here, so GelisimFormuAlanlari can give an empty list for a teacher whose students have no
// branch.
QList<GelisimOgretmeni> GelisimOgretmenleri(const QString& isletme)
{
    QList<GelisimOgretmeni> sonuc;
    for (const QVariantList& s : ogrenciDb().rows(
             QStringLiteral(
                 "SELECT trim(ifnull(Ogr_Ogretmen_Adi, '')) COLLATE TR AS a, "
                 "trim(ifnull(Ogr_Ogretmen_Soyadi, '')) COLLATE TR AS s, "
                 "MIN(trim(ogr_bolum_adi) COLLATE TR) AS ilk FROM OgrenciBilgisi "
                 "WHERE trim(ogr_calistigi_isyerinin_adi) = ? COLLATE TR "
                 "AND trim(ifnull(ogr_bolum_adi, '')) <> '' GROUP BY a, s ORDER BY ilk, a, s"),
             {isletme.trimmed()}))
        sonuc.push_back({NullTrim(s.value(0)), NullTrim(s.value(1))});
    return sonuc;
}

// The teacher's names are bound as given, unlike the workplace, so they must already be trimmed,
// as GelisimOgretmenleri returns them.
QStringList GelisimFormuAlanlari(const QString& isletme, const GelisimOgretmeni& ogretmen)
{
    return ilkSutunlar(
        QStringLiteral("SELECT DISTINCT trim(ogr_bolum_adi) COLLATE TR AS k FROM OgrenciBilgisi "
                       "WHERE ") +
            ogretmenKosulu() + QStringLiteral(" ORDER BY k"),
        {isletme.trimmed(), ogretmen.adi, ogretmen.soyadi});
}

QStringList GelisimFormuDallari(const QString& isletme, const GelisimOgretmeni& ogretmen,
                                const QString& alan)
{
    return ilkSutunlar(
        QStringLiteral(
            "SELECT DISTINCT trim(Ogr_Dali) COLLATE TR AS k FROM OgrenciBilgisi WHERE ") +
            ogretmenKosulu() + QStringLiteral(" AND trim(ogr_bolum_adi) = ? COLLATE TR ORDER BY k"),
        {isletme.trimmed(), ogretmen.adi, ogretmen.soyadi, alan.trimmed()});
}

// `koordinator` adds the leading sort key and fills the fifth column. The row has seven texts
// either way, so the positions of field and branch do not move.
QList<QStringList> GelisimOgrenciSatirlari(const QString& isletme, const GelisimOgretmeni& ogretmen,
                                           const QString& alan, const QString& dal,
                                           bool koordinator)
{
    QList<QStringList> sonuc;
    for (const QVariantList& s : ogrenciDb().rows(
             QStringLiteral(
                 "SELECT Ogr_Numarasi, Ogr_Sinif, Ogr_Adi, ogr_soyadi, "
                 "ogr_calistigi_isyerinin_adi, "
                 "Ogr_Koordinator_Ogretmen, ogr_bolum_adi, Ogr_Dali FROM OgrenciBilgisi WHERE ") +
                 ogretmenKosulu() +
                 QStringLiteral(" AND trim(ogr_bolum_adi) = ? COLLATE TR AND trim(Ogr_Dali) = ? "
                                "COLLATE TR ORDER BY ") +
                 (koordinator ? QStringLiteral("Ogr_Koordinator_Ogretmen, ") : QString()) +
                 QStringLiteral("Ogr_Adi, ogr_soyadi"),
             {isletme.trimmed(), ogretmen.adi, ogretmen.soyadi, alan.trimmed(), dal.trimmed()}))
        sonuc.push_back({NullTrim(s.value(0)), NullTrim(s.value(1)),
                         NullTrim(s.value(2)) + QLatin1Char(' ') + NullTrim(s.value(3)),
                         NullTrim(s.value(4)), koordinator ? NullTrim(s.value(5)) : QString(),
                         NullTrim(s.value(6)), NullTrim(s.value(7))});
    return sonuc;
}

QStringList GelisimFormuCalismalari(const QString& alan, const QString& dal)
{
    // Without a branch the items of all the field's branches come together, mixed as they lie in
    // the table, since rowid alone orders them.
    if (dal.trimmed().isEmpty())
        return ilkSutunlar(QStringLiteral("SELECT Gelisim_Calismasi FROM Gelisim_Tablosu "
                                          "WHERE trim(Alan_Adi) = ? COLLATE TR ORDER BY rowid"),
                           {alan.trimmed()});
    return ilkSutunlar(
        QStringLiteral("SELECT Gelisim_Calismasi FROM Gelisim_Tablosu WHERE trim(Alan_Adi) = ? "
                       "COLLATE TR AND trim(Dal_Adi) = ? COLLATE TR ORDER BY rowid"),
        {alan.trimmed(), dal.trimmed()});
}

// The database compares these texts without regard to Turkish letter case; so do the keys.
static QString katla(const QString& metin)
{
    return TurkceBuyukHarf(metin);
}

// The same sets as the grids give one by one (teachers, fields, branches, students, items), read
// in two passes: every student with a field and branch in the grids' order, and every item.
QList<GelisimGrubu> GelisimGruplari(const QStringList& isletmeler)
{
    // Serves as the set of ticked workplaces: only the keys are looked up and the lists stay
    // empty.
    QHash<QString, QList<GelisimGrubu>> isletmeGruplari;
    for (const QString& isletme : isletmeler)
        isletmeGruplari.insert(katla(isletme.trimmed()), {});
    // The field is sorted before the teacher so that teachers are met in the order of their first
    // field. Within one teacher the rows still come by field, branch and student number, which the
    // grouping below relies on.
    const auto satirlar = ogrenciDb().rows(QStringLiteral(
        "SELECT trim(ogr_calistigi_isyerinin_adi) COLLATE TR AS i, "
        "trim(ifnull(Ogr_Ogretmen_Adi, '')) COLLATE TR AS a, "
        "trim(ifnull(Ogr_Ogretmen_Soyadi, '')) COLLATE TR AS s, "
        "trim(ogr_bolum_adi) COLLATE TR AS b, "
        "trim(Ogr_Dali) COLLATE TR AS d, Ogr_Numarasi, Ogr_Adi, ogr_soyadi FROM OgrenciBilgisi "
        "WHERE trim(ifnull(ogr_bolum_adi, '')) <> '' AND trim(ifnull(Ogr_Dali, '')) <> '' "
        "ORDER BY i, b, a, s, d, Ogr_Numarasi"));
    // Per workplace: the teachers in the order met (their first field first), then each
    // teacher's sets in field and branch order.
    QHash<QString, QList<QString>> ogretmenSirasi;
    // The key holds the workplace too, so a teacher with students at two workplaces gets separate
    // sets for each.
    QHash<QString, QList<GelisimGrubu>> ogretmenGruplari;
    for (const QVariantList& r : satirlar) {
        const QString isletme = NullTrim(r.value(0));
        const QString isletmeAnahtari = katla(isletme);
        if (!isletmeGruplari.contains(isletmeAnahtari))
            continue;
        const GelisimOgretmeni ogretmen{NullTrim(r.value(1)), NullTrim(r.value(2))};
        const QString alan = NullTrim(r.value(3));
        const QString dal = NullTrim(r.value(4));
        // The separator keeps the parts apart: without it "AB" with "C" and "A" with "BC" would
        // give the same key.
        const QString ogretmenAnahtari = isletmeAnahtari + QChar(0x1f) + katla(ogretmen.adi) +
                                         QChar(0x1f) + katla(ogretmen.soyadi);
        // A teacher's place is fixed at the first meeting. With rows for Y in field A, X in field
        // B and Y again in field B, the order is Y, X.
        QList<QString>& sira = ogretmenSirasi[isletmeAnahtari];
        if (!sira.contains(ogretmenAnahtari))
            sira.push_back(ogretmenAnahtari);
        QList<GelisimGrubu>& gruplar = ogretmenGruplari[ogretmenAnahtari];
        // Comparing with the last set alone is enough because the query brings a teacher's equal
        // fields and branches together, even when other teachers' rows lie between. The texts are
        // compared folded, so a change of letter case does not split a set; the set keeps the
        // spelling of its first row.
        if (gruplar.isEmpty() || katla(gruplar.last().alan) != katla(alan) ||
            katla(gruplar.last().dal) != katla(dal))
            gruplar.push_back({isletme, ogretmen, alan, dal, {}, {}});
        gruplar.last().ogrenciler.push_back(
            {NullTrim(r.value(5)), NullTrim(r.value(6)), NullTrim(r.value(7))});
    }

    // The items of a field and branch under one key, in table order. The key is built just like
    // the lookup below; a change to one needs the same change to the other.
    QHash<QString, QStringList> dalCalismalari;
    for (const QVariantList& r :
         ogrenciDb().rows(QStringLiteral("SELECT trim(Alan_Adi), trim(Dal_Adi), Gelisim_Calismasi "
                                         "FROM Gelisim_Tablosu ORDER BY rowid")))
        dalCalismalari[katla(NullTrim(r.value(0))) + QChar(0x1f) + katla(NullTrim(r.value(1)))]
            << NullTrim(r.value(2));

    QHash<QString, QString> egiticiler;
    for (const QVariantList& r : ogrenciDb().rows(QStringLiteral(
             "SELECT K_Adi, K_egitim_Sorumlusu FROM isletme_Bilgisi ORDER BY rowid"))) {
        const QString ad = katla(NullTrim(r.value(0)));
        // The first record of a name wins, and the rowid order makes that the same record each
        // time.
        if (!egiticiler.contains(ad))
            egiticiler.insert(ad, NullTrim(r.value(1)));
    }

    QList<GelisimGrubu> sonuc;
    // The caller's list sets the order of the workplaces, not the query. A ticked workplace
    // without matching students adds nothing, and one listed twice gives its sets twice.
    for (const QString& isletme : isletmeler) {
        for (const QString& ogretmen : ogretmenSirasi.value(katla(isletme.trimmed()))) {
            // Each set is taken as a copy, so filling it in and moving it into the result leaves
            // the hash unchanged.
            for (GelisimGrubu grup : ogretmenGruplari.value(ogretmen)) {
                // A set whose field and branch have no items is kept with an empty list;
                // GelisimSayfalari still gives it a page.
                grup.calismalar =
                    dalCalismalari.value(katla(grup.alan) + QChar(0x1f) + katla(grup.dal));
                grup.egitici = egiticiler.value(katla(grup.isletme));
                sonuc.push_back(std::move(grup));
            }
        }
    }
    return sonuc;
}

// Both loops let index 0 through before testing the count, which gives the page for an empty side.
// With 40 items and 12 students the pages start at (0, 0), (0, 11), (31, 0) and (31, 11). Exactly
// 31 items and 11 students fit on one page, since the next start is no longer below the count.
QList<GelisimSayfasi> GelisimSayfalari(int calismaSayisi, int ogrenciSayisi)
{
    QList<GelisimSayfasi> sayfalar;
    for (int calisma = 0; calisma == 0 || calisma < calismaSayisi; calisma += GelisimSayfaSatiri)
        for (int ogrenci = 0; ogrenci == 0 || ogrenci < ogrenciSayisi;
             ogrenci += GelisimSayfaSutunu)
            sayfalar.push_back({calisma, ogrenci});
    return sayfalar;
}

} // namespace nuvri
