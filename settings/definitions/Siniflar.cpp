// Classes and their cascades into the students table.
#include "settings/definitions/Siniflar.h"

#include "core/lib/TextHelpers.h"

namespace nuvri {

// Reads, saves and titles all pass through here, so callers never meet a branch outside the three.
// Null counts as 0 and ends as 37, just as a stored 4 does.
int SigortaKoluNormal(const QVariant& deger)
{
    const int kolu = static_cast<int>(NullToZero(deger));
    return (kolu == 7 || kolu == 19) ? kolu : 37;
}

QString SigortaKoluBasligi(int kolu)
{
    // Normalising first lets the default case stand for 37 alone: a branch of 5 gets the same
    // title that SinifKaydet would store it under.
    switch (SigortaKoluNormal(kolu)) {
    case 7:
        return QStringLiteral("7-Çırak");
    case 19:
        return QStringLiteral("19-Stajyer");
    default:
        return QStringLiteral("37-Tamamlayıcı Eğitim");
    }
}

QStringList SinifSeviyeleri()
{
    // The empty entry stands for a class without a level. SinifKaydet accepts it, while
    // TopluSigortaKoluDegistir takes it as no choice and changes nothing.
    return {QString(), QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3"),
            QStringLiteral("L4")};
}

std::vector<SinifSatiri> SinifListesi(db::Database& db)
{
    std::vector<SinifSatiri> liste;
    // The count is a subquery per class rather than a join, so a class without students still
    // gives one row, with 0.
    const auto satirlar = db.rows(QStringLiteral(
        "SELECT s.Sinif_Kodu, s.Sinif_Seviye, s.Sinif_Sigorta_Kolu, "
        "(SELECT COUNT(o.Ogr_Numarasi) FROM OgrenciBilgisi o WHERE o.Ogr_Sinif = s.Sinif_Kodu) "
        "FROM Siniflar s ORDER BY s.Sinif_Kodu"));
    for (const QVariantList& s : satirlar)
        liste.push_back({NullTrim(s.value(0)), NullTrim(s.value(1)), SigortaKoluNormal(s.value(2)),
                         s.value(3).toInt()});
    return liste;
}

std::optional<SinifSatiri> SinifOku(db::Database& db, const QString& kod)
{
    const auto satirlar =
        db.rows(QStringLiteral("SELECT Sinif_Kodu, Sinif_Seviye, Sinif_Sigorta_Kolu FROM Siniflar "
                               "WHERE Sinif_Kodu = ?"),
                {kod.trimmed()});
    if (satirlar.empty())
        return std::nullopt;
    const QVariantList& s = satirlar.front();
    // The student count is not queried here, so its 0 does not mean an empty class; SinifListesi
    // gives the real count.
    return SinifSatiri{NullTrim(s.value(0)), NullTrim(s.value(1)), SigortaKoluNormal(s.value(2)),
                       0};
}

SutunDegerleri SinifSutunlari(const QString& seviye, int sigortaKolu)
{
    // The snapshot and the save both build their columns here. Trimming and normalising them alike
    // keeps a box the clerk left alone from looking like a change.
    return {{QStringLiteral("Sinif_Seviye"), seviye.trimmed()},
            {QStringLiteral("Sinif_Sigorta_Kolu"), SigortaKoluNormal(sigortaKolu)}};
}

std::optional<SatirAnligi> SinifAnligi(db::Database& db, const QString& kod, const QString& seviye,
                                       int sigortaKolu)
{
    const std::optional<KayitliSatir> kayitli =
        TanimSatiriOku(db, QStringLiteral("Siniflar"), QStringLiteral("Sinif_Kodu"), kod.trimmed());
    if (!kayitli)
        return std::nullopt;
    return SatirAnligiAl(*kayitli, SinifSutunlari(seviye, sigortaKolu));
}

KayitSonucu SinifKaydet(db::Database& db, const QString& kod, const QString& seviye,
                        int sigortaKolu, const std::optional<SatirAnligi>& anlik,
                        SatirBirlestirmeSonucu* birlesme)
{
    const QString k = kod.trimmed();
    if (k.isEmpty())
        return KayitSonucu::Bos;
    return TanimSatiriniKaydet(db, QStringLiteral("Siniflar"), QStringLiteral("Sinif_Kodu"), k,
                               SinifSutunlari(seviye, sigortaKolu), anlik, birlesme);
}

AlanEtiketleri SinifAlanEtiketleri()
{
    return {[](const QString& sutun) {
                // Only the two columns of SinifSutunlari reach these labels, so whatever is not
                // the level is the branch. A third column there needs its own case in both
                // lambdas.
                return sutun.compare(QStringLiteral("Sinif_Seviye"), Qt::CaseInsensitive) == 0
                           ? QStringLiteral("Seviye")
                           : QStringLiteral("Sigorta Kolu");
            },
            [](const QString& sutun, const QVariant& deger) {
                return sutun.compare(QStringLiteral("Sinif_Seviye"), Qt::CaseInsensitive) == 0
                           ? NullTrim(deger)
                           : SigortaKoluBasligi(SigortaKoluNormal(deger));
            }};
}

bool SinifOgrenciVarmi(db::Database& db, const QString& kod)
{
    const QString k = kod.trimmed();
    // Students without a class hold an empty Ogr_Sinif, as SinifSilDB leaves it, so an empty code
    // would match them all.
    if (k.isEmpty())
        return false;
    return db.scalar(
                 QStringLiteral("SELECT EXISTS (SELECT 1 FROM OgrenciBilgisi WHERE Ogr_Sinif = ?)"),
                 {k})
               .toInt() != 0;
}

void SinifSilDB(db::Database& db, const QString& kod)
{
    const QString k = kod.trimmed();
    db::Transaction islem(db);
    // Trimming the stored side also catches a padded value such as " 10A ". The students are
    // cleared before the class goes, and an exception before the commit undoes both steps.
    db.execute(QStringLiteral(
                   "UPDATE OgrenciBilgisi SET Ogr_Sinif = '' WHERE trim(Ogr_Sinif) COLLATE TR = ?"),
               {k});
    db.execute(QStringLiteral("DELETE FROM Siniflar WHERE Sinif_Kodu = ?"), {k});
    islem.commit();
}

int SeciliSiniflariSil(db::Database& db, const QStringList& kodlar,
                       const std::function<void(const QString&, const db::Error&)>& hata)
{
    int silinen = 0;
    for (const QString& kod : kodlar) {
        if (kod.trimmed().isEmpty())
            continue;
        // Every class has its own transaction, so a refusal does not undo the ones before it: with
        // three codes and the second refused, `hata` is called once and the result is 2.
        try {
            SinifSilDB(db, kod);
            ++silinen;
        } catch (const db::Error& e) {
            // Calling an empty std::function would throw out of the loop, so the callback may be
            // left unset.
            if (hata)
                hata(kod, e);
        }
    }
    return silinen;
}

QString SinifSilmeSonucuMetni(int silinen)
{
    if (silinen == 0)
        return QStringLiteral("Hiç sınıf seçilmedi.");
    return QString::number(silinen) + QStringLiteral(" sınıf silindi.");
}

DegistirmeSonucu SinifKoduDegistir(db::Database& db, const QString& eski, QString& yeni)
{
    // Trimmed only, as a new class is saved: a code keeps what the clerk typed inside it
    // ("10  A"), so a class can be renamed to any code it could have been added as.
    yeni = yeni.trimmed();
    const QString e = eski.trimmed();
    if (yeni.isEmpty())
        return DegistirmeSonucu::YeniAdBos;
    db::Transaction islem(db);
    // Returning here leaves the transaction uncommitted, with nothing written yet.
    if (const std::optional<DegistirmeSonucu> red = EskiTanimReddi(
            db, e, QStringLiteral("SELECT 1 FROM Siniflar WHERE Sinif_Kodu = ? LIMIT 1")))
        return *red;
    // The NOT part leaves out the class being renamed. Otherwise a new code that the database
    // compares as equal to the old one would be refused as its own duplicate.
    if (db.scalar(
              QStringLiteral(
                  "SELECT COUNT(*) FROM Siniflar WHERE Sinif_Kodu = ? AND NOT (Sinif_Kodu = ?)"),
              {yeni, e})
            .toInt() > 0)
        return DegistirmeSonucu::YeniAdVar;
    db.execute(QStringLiteral("UPDATE Siniflar SET Sinif_Kodu = ? WHERE Sinif_Kodu = ?"),
               {yeni, e});
    // Students are matched by the old code, so this belongs in the same transaction as the class:
    // on its own, either update would leave students pointing at a code that is not in the list.
    db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Sinif = ? WHERE Ogr_Sinif = ?"),
               {yeni, e});
    islem.commit();
    return DegistirmeSonucu::Tamam;
}

int TopluSigortaKoluDegistir(db::Database& db, const QString& seviye, int sigortaKolu)
{
    // Without this check an empty level would match the classes that have no level and change
    // their branch.
    const QString sv = seviye.trimmed();
    if (sv.isEmpty())
        return 0;
    return db.execute(
        QStringLiteral("UPDATE Siniflar SET Sinif_Sigorta_Kolu = ? WHERE Sinif_Seviye = ?"),
        {SigortaKoluNormal(sigortaKolu), sv});
}

} // namespace nuvri
