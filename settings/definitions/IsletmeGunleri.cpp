// Workplace training day patterns.
#include "settings/definitions/IsletmeGunleri.h"

#include "core/lib/TextHelpers.h"

namespace nuvri {

// Keeps named weekly day patterns in IsletmeGunleri and converts them between a seven-character
// string and separate day marks. A save first goes through GunAnligi, which captures the row as
// shown, and then through GunKaydet, which hands that snapshot to the shared merge. Deleting and
// renaming also change the code held in OgrenciBilgisi, inside the same transaction as the
// pattern. Both compare trimmed codes under the TR collation.
std::optional<QStringList> GunIsaretleri(const QString& detay)
{
    if (detay.size() != 7)
        return std::nullopt;
    QStringList isaretler;
    for (const QChar c : detay)
        isaretler << QString(c);
    return isaretler;
}

// Starts from seven zeros and only switches days on, so the result is always seven characters
// long. Marks after the seventh are ignored, and text that is not a number leaves its day at 0:
// the marks "1", "x", "2" give "1010000".
QString GunDeseniOlustur(const QStringList& isaretler)
{
    QString desen(7, u'0');
    for (int i = 0; i < 7 && i < isaretler.size(); ++i) {
        const std::optional<double> sayi = TurkceSayiOku(isaretler.at(i));
        if (sayi && *sayi != 0)
            desen[i] = u'1';
    }
    return desen;
}

std::vector<GunDeseni> GunListesi(db::Database& db)
{
    std::vector<GunDeseni> liste;
    for (const QVariantList& s :
         db.rows(QStringLiteral("SELECT IsletmeGunKodu, IsletmeGunAciklama, IsletmeGunDetay FROM "
                                "IsletmeGunleri ORDER BY IsletmeGunKodu")))
        liste.push_back({NullTrim(s.value(0)), NullTrim(s.value(1)), NullTrim(s.value(2))});
    return liste;
}

// Spaces around the given code are dropped before the lookup; an unknown code gives nothing rather
// than an empty pattern.
std::optional<GunDeseni> GunOku(db::Database& db, const QString& kod)
{
    const auto satirlar =
        db.rows(QStringLiteral("SELECT IsletmeGunKodu, IsletmeGunAciklama, IsletmeGunDetay "
                               "FROM IsletmeGunleri WHERE IsletmeGunKodu = ?"),
                {kod.trimmed()});
    if (satirlar.empty())
        return std::nullopt;
    const QVariantList& s = satirlar.front();
    return GunDeseni{NullTrim(s.value(0)), NullTrim(s.value(1)), NullTrim(s.value(2))};
}

namespace {

// Snapshot and save both take their columns from here, so the merge compares like with like. The
// code is absent because it is the key, which TanimSatiriniKaydet adds itself for a new row.
SutunDegerleri gunSutunlari(const QString& aciklama, const QString& detay)
{
    return {{QStringLiteral("IsletmeGunAciklama"), aciklama.trimmed()},
            {QStringLiteral("IsletmeGunDetay"), detay}};
}

} // namespace

// Combines the whole stored row with the values on display, in the same trimmed form GunKaydet
// will pass later.
std::optional<SatirAnligi> GunAnligi(db::Database& db, const QString& kod, const QString& aciklama,
                                     const QString& detay)
{
    const std::optional<KayitliSatir> kayitli = TanimSatiriOku(
        db, QStringLiteral("IsletmeGunleri"), QStringLiteral("IsletmeGunKodu"), kod.trimmed());
    if (!kayitli)
        return std::nullopt;
    return SatirAnligiAl(*kayitli, gunSutunlari(aciklama, detay));
}

KayitSonucu GunKaydet(db::Database& db, const QString& kod, const QString& aciklama,
                      const QString& detay, const std::optional<SatirAnligi>& anlik,
                      SatirBirlestirmeSonucu* birlesme)
{
    // The empty code is turned away before the database is touched, so no row without a key can
    // arise here.
    const QString k = kod.trimmed();
    if (k.isEmpty())
        return KayitSonucu::Bos;
    return TanimSatiriniKaydet(db, QStringLiteral("IsletmeGunleri"),
                               QStringLiteral("IsletmeGunKodu"), k, gunSutunlari(aciklama, detay),
                               anlik, birlesme);
}

// Only two columns are ever saved, so whatever is not the description is labelled as the days.
AlanEtiketleri GunAlanEtiketleri()
{
    return {[](const QString& sutun) {
                return sutun.compare(QStringLiteral("IsletmeGunAciklama"), Qt::CaseInsensitive) == 0
                           ? QStringLiteral("Açıklama")
                           : QStringLiteral("İşletme Günleri");
            },
            {}};
}

void GunSil(db::Database& db, const QString& kod)
{
    const QString k = kod.trimmed();
    // The students are cleared and the pattern deleted under one commit, so no student is left
    // with the code of a pattern removed here.
    db::Transaction islem(db);
    db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_IsletmeGunKodu = '' "
                              "WHERE trim(Ogr_IsletmeGunKodu) COLLATE TR = ?"),
               {k});
    db.execute(
        QStringLiteral("DELETE FROM IsletmeGunleri WHERE trim(IsletmeGunKodu) COLLATE TR = ?"),
        {k});
    islem.commit();
}

// Both new values are cleaned in the caller's own strings, even when the rename is then refused,
// so the caller sees exactly what was checked.
DegistirmeSonucu GunKoduDegistir(db::Database& db, const QString& eskiKod, QString& yeniKod,
                                 QString& yeniAciklama)
{
    yeniKod = TemizleMetin(yeniKod.trimmed());
    yeniAciklama = TemizleMetin(yeniAciklama.trimmed());
    const QString eski = eskiKod.trimmed();
    if (yeniKod.isEmpty())
        return DegistirmeSonucu::YeniAdBos;
    if (yeniAciklama.isEmpty())
        return DegistirmeSonucu::YeniAciklamaBos;
    db::Transaction islem(db);
    // The checks run inside the transaction that makes the change, so they judge the same data the
    // updates work on.
    if (const std::optional<DegistirmeSonucu> red = EskiTanimReddi(
            db, eski,
            QStringLiteral(
                "SELECT 1 FROM IsletmeGunleri WHERE trim(IsletmeGunKodu) COLLATE TR = ? LIMIT 1")))
        return *red;
    // Rows that match the old code are not counted. Keeping "PSÇ" and changing only its
    // description therefore counts 0 and passes, while taking "ÇPC" from another pattern counts at
    // least 1 and is refused.
    if (db.scalar(
              QStringLiteral(
                  "SELECT COUNT(*) FROM IsletmeGunleri WHERE trim(IsletmeGunKodu) COLLATE TR = ? "
                  "AND NOT (trim(IsletmeGunKodu) COLLATE TR = ?)"),
              {yeniKod, eski})
            .toInt() > 0)
        return DegistirmeSonucu::YeniAdVar;
    db.execute(
        QStringLiteral("UPDATE IsletmeGunleri SET IsletmeGunKodu = ?, IsletmeGunAciklama = ? "
                       "WHERE trim(IsletmeGunKodu) COLLATE TR = ?"),
        {yeniKod, yeniAciklama, eski});
    // Students are matched by the old code, which still stands in their rows although the pattern
    // already has the new one. IsletmeGunDetay is not part of the rename.
    db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_IsletmeGunKodu = ? "
                              "WHERE trim(Ogr_IsletmeGunKodu) COLLATE TR = ?"),
               {yeniKod, eski});
    islem.commit();
    return DegistirmeSonucu::Tamam;
}

std::vector<GunDeseni> StandartGunDesenleri()
{
    // Position follows the weekday from Monday: "1110000" marks days 1 to 3, "0011100" days 3 to
    // 5.
    return {
        {QStringLiteral("PSÇ"), QStringLiteral("Pazartesi Salı Çarşamba"),
         QStringLiteral("1110000")},
        {QStringLiteral("ÇPC"), QStringLiteral("Çarşamba Perşembe Cuma"),
         QStringLiteral("0011100")},
    };
}

void StandartYukle(db::Database& db)
{
    // Deletion and inserts share one commit, so a failing insert does not leave the table emptied
    // for good.
    db::Transaction islem(db);
    db.execute(QStringLiteral("DELETE FROM IsletmeGunleri"));
    for (const GunDeseni& d : StandartGunDesenleri())
        db.execute(
            QStringLiteral(
                "INSERT INTO IsletmeGunleri (IsletmeGunKodu, IsletmeGunAciklama, IsletmeGunDetay) "
                "VALUES (?, ?, ?)"),
            {d.kod, d.aciklama, d.detay});
    islem.commit();
}

} // namespace nuvri
