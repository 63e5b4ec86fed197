// The lists behind the student record window's combos, read from the year database of the
// context. Entries are trimmed, Null as empty; the callers put the empty first entry in front
// where the window has one. Database failures reach the caller as db::Error.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

// Every workplace name once, in name order (IsletmeleriYukle).
QStringList IsletmeAdlariListesi();
// Fields of study and branches, in name order (AlanlariYukle, DallariYukle).
QStringList AlanAdlari();
QStringList DalAdlari();

struct KoordinatorAdi {
    QString adi;
    QString soyadi;
    // First name, a blank and surname: how a student holds the teacher.
    QString adSoyad() const;
};
// The coordinator teachers ordered by first name, then surname (KoordinatorleriYukle).
QList<KoordinatorAdi> KoordinatorAdlari();

// The workplace-day entries: the code left-aligned in ten characters, "-", the description
// (IsletmeGunleriYukle).
QStringList IsletmeGunuGirdileri();
// The entry whose first ten characters, trimmed, equal the trimmed code (the last of several);
// empty text when none does (IsletmeGunKoduSec).
QString IsletmeGunKoduSec(const QStringList& girdiler, const QString& kod);
// The code of an entry: its first ten characters, trimmed.
QString IsletmeGunKodu(const QString& girdi);

// Districts (semt) and classes in name or code order (SemtleriYukle, SinifListesiniYukle).
QStringList SemtAdlariListesi();
QStringList SinifKodlari();
// Provinces in code order; the districts (ilçe) of the province with that code.
QStringList IlAdlariListesi();
QStringList IlceAdlariListesi(int ilKodu);
// The code of the province with that name; 0 when no province has it.
int IlKodu(const QString& ilAdi);
// The composed address of the workplace of that name; empty when it has no row.
QString IsletmeAdresi(const QString& isletme);

// The sub-branches (DAL_ADI of Alan_Dallari) of a field (detay_goster).
QStringList AltDalAdlari(const QString& alan);

}  // namespace nuvri
