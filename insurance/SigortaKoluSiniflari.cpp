// The schools of the school year and the classes of the marked schools with their insurance
// branches, shared by the monthly declaration and the job notifications.
#include "insurance/SigortaKoluSiniflari.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OkulGecisi.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/SgkKodlari.h"
#include "platform/db/Database.h"
#include "platform/db/TurkishCollation.h"

#include <algorithm>

namespace nuvri {

// Makes numbers comparable by value: " 02" becomes "2", while a text that is not a whole number is
// only trimmed and stays comparable as text.
QString OkulNumarasi(const QString& no)
{
    bool sayi = false;
    const int deger = no.trimmed().toInt(&sayi);
    return sayi ? QString::number(deger) : no.trimmed();
}

QList<OkulSatiri> KurumlariListele(db::Database& kurum, const QString& dersYili, const QString& gecerliOkulNo)
{
    QList<OkulSatiri> okullar;
    const QString gecerli = OkulNumarasi(gecerliOkulNo);
    // Sorting by the numeric value puts school 10 after 9; the plain text then settles the order
    // of numbers with equal value, such as "02" and "2".
    const std::vector<QVariantList> satirlar = kurum.rows(
        QStringLiteral("SELECT OkulNo, OkulAdi FROM Okullar WHERE trim(OkulDersYili) = ? "
                       "ORDER BY CAST(trim(OkulNo) AS INTEGER), OkulNo"),
        {dersYili.trimmed()});
    for (const QVariantList& s : satirlar) {
        OkulSatiri okul;
        okul.okulNo = NullTrim(s.at(0));
        okul.okulAdi = NullTrim(s.at(1));
        // The emptiness test keeps a row without a number from being ticked when the current
        // school number is empty as well.
        okul.isaretli = !okul.okulNo.isEmpty() && OkulNumarasi(okul.okulNo) == gecerli;
        okullar.append(okul);
    }
    return okullar;
}

SinifListesi SigortaKoluSiniflariniListele(const QStringList& okulNolari, bool cirakKutusu, bool digerKutusu,
                                           const QString& belgeTuru)
{
    SinifListesi liste;
    if (!cirakKutusu && !digerKutusu)
        return liste;
    // Both boxes ticked leaves the condition empty and takes every class. A class without a branch
    // belongs to the other group: in SQL a NULL compared with <> 7 is not true, so without
    // coalesce such rows would fall out.
    QString kosul;
    if (!digerKutusu)
        kosul = QStringLiteral(" WHERE Sinif_Sigorta_Kolu = 7");
    else if (!cirakKutusu)
        kosul = QStringLiteral(" WHERE coalesce(Sinif_Sigorta_Kolu, 0) <> 7");

    OkulGecisi gecis;
    for (const QString& no : okulNolari) {
        if (!gecis.OkulaGec(no))
            continue;
        // Settings and classes are read only after the switch, and ogrenciDb() is asked again in
        // each round, because both depend on the school that is open at that moment.
        SGKAyarlariniOku(belgeTuru);
        const std::vector<QVariantList> siniflar = ogrenciDb().rows(
            QStringLiteral("SELECT Sinif_Kodu, Sinif_Sigorta_Kolu FROM Siniflar%1 ORDER BY Sinif_Kodu").arg(kosul));
        for (const QVariantList& s : siniflar) {
            SigortaSinifSatiri sinif;
            sinif.sinifKodu = NullTrim(s.at(0));
            sinif.sigortaKolu = static_cast<int>(NullToZero(s.at(1)));
            sinif.kolMetni = SigortaKoluMetni(sinif.sigortaKolu);
            if (sinif.sinifKodu.isEmpty())
                continue;
            // Two schools with the same class and branch give one row. The same code with another
            // branch stays as a second row, which the search for conflicts below relies on.
            const bool var = std::any_of(liste.satirlar.cbegin(), liste.satirlar.cend(), [&](const SigortaSinifSatiri& x) {
                return x.sinifKodu == sinif.sinifKodu && x.sigortaKolu == sinif.sigortaKolu;
            });
            if (!var)
                liste.satirlar.append(sinif);
        }
    }
    gecis.GeriDon();

    // Besides the display order, sorting brings rows of the same code next to each other, and the
    // loop below compares neighbours only.
    std::stable_sort(liste.satirlar.begin(), liste.satirlar.end(), [](const SigortaSinifSatiri& a, const SigortaSinifSatiri& b) {
        const int fark = db::compareTurkish(a.sinifKodu, b.sinifKodu);
        return fark != 0 ? fark < 0 : a.sigortaKolu < b.sigortaKolu;
    });
    // Pairs are already distinct, so equal neighbouring codes must differ in branch. With 9A/7,
    // 9A/19 and 9A/37 the code 9A is found twice but listed once.
    for (int i = 1; i < liste.satirlar.size(); ++i) {
        const QString& kod = liste.satirlar.at(i).sinifKodu;
        if (kod == liste.satirlar.at(i - 1).sinifKodu && !liste.cakisanKodlar.contains(kod))
            liste.cakisanKodlar.append(kod);
    }
    return liste;
}

QStringList SecilenSiniflarListesi(const QList<SigortaSinifSatiri>& siniflar, bool cirakKutusu, bool digerKutusu)
{
    QStringList kodlar;
    for (const SigortaSinifSatiri& s : siniflar) {
        if (!s.isaretli)
            continue;
        // The branch text decides which box applies to the row. With only the apprentice box on, a
        // ticked row of branch 19 is left out.
        if (CirakKoluMu(s.kolMetni) ? cirakKutusu : digerKutusu)
            kodlar.append(s.sinifKodu);
    }
    return kodlar;
}

QString SinifCakismasiMesaji(const QString& ilkSatir)
{
    return ilkSatir + QStringLiteral("\n\nKURUMLARDA SINIFI AYNI,\nSİGORTA KOLU FARKLI SINIFLAR VAR.\n\n"
                                     "HATALI SINIFLAR KIRMIZI RENKTE GÖSTERİLMİŞTİR.\n\nLÜTFEN SİGORTA KOLLARINI "
                                     "DÜZELTİNİZ...");
}

}  // namespace nuvri
