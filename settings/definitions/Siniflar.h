// The school's classes (Siniflar): code, level and the insurance branch under which the
// class's students are reported. Students hold the class code, so a rename or a delete is
// carried into the students table.
#pragma once

#include "core/lib/KayitPenceresi.h"
#include "platform/db/Database.h"
#include "settings/definitions/KayitOrtak.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace nuvri {

// 7, 19 or 37: any stored value other than 7 and 19 counts as 37.
int SigortaKoluNormal(const QVariant& deger);
// "7-Çırak", "19-Stajyer", "37-Tamamlayıcı Eğitim".
QString SigortaKoluBasligi(int kolu);
// The levels offered by the level lists: "", "L1" .. "L4".
QStringList SinifSeviyeleri();

struct SinifSatiri {
    QString kod;
    QString seviye;
    int sigortaKolu = 19;
    int ogrenciSayisi = 0; // students whose Ogr_Sinif equals the code
};

std::vector<SinifSatiri> SinifListesi(db::Database& db);
std::optional<SinifSatiri> SinifOku(db::Database& db, const QString& kod);

// The class as the window shows it (its level and branch as the boxes hold them), for the save
// to merge with what another clerk stores meanwhile; nothing when the class is not stored.
std::optional<SatirAnligi> SinifAnligi(db::Database& db, const QString& kod, const QString& seviye,
                                       int sigortaKolu);

// Stores the class (code trimmed; empty stores nothing), merged with the stored class when
// `anlik` is the snapshot of the class shown (TanimSatiriniKaydet: Cakisti and Silinmis write
// nothing, `birlesme` tells why). Throws db::Error when refused.
KayitSonucu SinifKaydet(db::Database& db, const QString& kod, const QString& seviye,
                        int sigortaKolu, const std::optional<SatirAnligi>& anlik = std::nullopt,
                        SatirBirlestirmeSonucu* birlesme = nullptr);
// The class's fields as the merge's messages name them.
AlanEtiketleri SinifAlanEtiketleri();

// A student whose Ogr_Sinif equals the code; false for an empty code.
bool SinifOgrenciVarmi(db::Database& db, const QString& kod);

// Clears the code from the students whose trimmed Ogr_Sinif equals it and deletes the class;
// one transaction. Throws db::Error (nothing changed then).
void SinifSilDB(db::Database& db, const QString& kod);

// Deletes each class of the list with SinifSilDB; a class that cannot be deleted is handed
// to `hata` and the others go on. Returns how many were deleted.
int SeciliSiniflariSil(db::Database& db, const QStringList& kodlar,
                       const std::function<void(const QString& kod, const db::Error&)>& hata);
// "Hiç sınıf seçilmedi." or "<n> sınıf silindi.".
QString SinifSilmeSonucuMetni(int silinen);

// Renames the class code in Siniflar and in the students (exact comparison), `yeni` trimmed
// (and given back so) as the save trims a new code, nothing else changed inside it; one
// transaction, refused before any change when the new code is empty or already used, or the
// old code is empty or no class of the list (it would give the code to every student without
// a class, or to students of a class the list does not hold).
DegistirmeSonucu SinifKoduDegistir(db::Database& db, const QString& eski, QString& yeni);

// Sets the insurance branch of every class of the level; an empty level changes nothing.
// Returns the number of classes changed.
int TopluSigortaKoluDegistir(db::Database& db, const QString& seviye, int sigortaKolu);

} // namespace nuvri
