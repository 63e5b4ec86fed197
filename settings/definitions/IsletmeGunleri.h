// Named weekly patterns of workplace training days (IsletmeGunleri). A pattern is seven
// characters from Monday to Sunday, "1" for a workplace day. Students hold the pattern's
// code, so a rename or a delete is carried into the students table.
#pragma once

#include "core/lib/KayitPenceresi.h"
#include "platform/db/Database.h"
#include "settings/definitions/KayitOrtak.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvri {

struct GunDeseni {
    QString kod;
    QString aciklama;
    QString detay; // as stored; only a 7-character pattern has day marks
};

// The seven day marks of a stored pattern ("1"/"0"), or nothing when it is not 7 long.
std::optional<QStringList> GunIsaretleri(const QString& detay);
// The pattern of seven marks: a mark whose number is not 0 is a workplace day; an empty or
// missing mark counts as 0.
QString GunDeseniOlustur(const QStringList& isaretler);

std::vector<GunDeseni> GunListesi(db::Database& db);
std::optional<GunDeseni> GunOku(db::Database& db, const QString& kod);

// The pattern as the window shows it (description and day marks as the boxes hold them), for
// the save to merge with what another clerk stores meanwhile; nothing when it is not stored.
std::optional<SatirAnligi> GunAnligi(db::Database& db, const QString& kod, const QString& aciklama,
                                     const QString& detay);

// Stores the pattern (code and description trimmed; an empty code stores nothing), merged with
// the stored pattern when `anlik` is the snapshot of the one shown (TanimSatiriniKaydet:
// Cakisti and Silinmis write nothing, `birlesme` tells why). Throws db::Error when refused.
KayitSonucu GunKaydet(db::Database& db, const QString& kod, const QString& aciklama,
                      const QString& detay, const std::optional<SatirAnligi>& anlik = std::nullopt,
                      SatirBirlestirmeSonucu* birlesme = nullptr);
// The pattern's fields as the merge's messages name them.
AlanEtiketleri GunAlanEtiketleri();

// Clears the code from the students whose trimmed code equals it and deletes the pattern;
// one transaction.
void GunSil(db::Database& db, const QString& kod);

// Renames the code (and sets the description) in IsletmeGunleri and in the students; one
// transaction, refused before any change when the new code or description is empty, the old
// code is empty or no pattern of the list, or the new code belongs to another pattern.
DegistirmeSonucu GunKoduDegistir(db::Database& db, const QString& eskiKod, QString& yeniKod,
                                 QString& yeniAciklama);

// The two standard patterns.
std::vector<GunDeseni> StandartGunDesenleri();
// Replaces every pattern by the standard ones; one transaction. Students keep their codes.
void StandartYukle(db::Database& db);

} // namespace nuvri
