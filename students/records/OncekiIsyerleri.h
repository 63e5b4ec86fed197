// A student's earlier workplaces: rows of Ogrenci_OncekiIsyerleri, one per TC number,
// workplace and job entry date (index INX). The insurance-day engine clamps a month to these
// periods, so a row holds real dates only. Dates are "dd.mm.yyyy" on screen and "yyyymmdd"
// in the table.
#pragma once

#include "students/records/OgrenciKaydet.h"

#include <QList>
#include <QString>

namespace nuvri::db {
class Database;
}

namespace nuvri {

struct OncekiIsyeri {
    QString isletme;
    QString giris;  // "dd.mm.yyyy", empty when the stored text is not a date of 8 characters
    QString cikis;
    QString koordinator;
    bool istenCikis = false;
};

// "yyyymmdd" → "dd.mm.yyyy"; empty unless the text has 8 characters.
QString OncekiTarihGoster(const QString& yilAyGun);
// "dd.mm.yyyy" → "yyyymmdd": the last four, the middle two and the first two characters.
QString OncekiTarihSakla(const QString& gunAyYil);

// The rows of the TC number (trimmed), the latest entry first (OncekiIsyerleriYukle).
QList<OncekiIsyeri> OncekiIsyerleriOku(const QString& tc);

enum class OncekiIsyeriSonucu { Gecerli, Eklendi, Guncellendi, Silindi, Bulunamadi, YetkiYok, Eksik, TarihHatali, Hata };

// The checks of a save (Gecerli when they pass): the write right, the number, TC number and workplace, both dates
// given and real dates. `silme` asks only for what a delete needs (no exit date, no number).
// The user is told what is missing. Nothing is written.
OncekiIsyeriSonucu OncekiIsyeriDenetle(const QString& numara, const QString& tc, const OncekiIsyeri& satir,
                                        bool silme = false);

// Writes the row inside the caller's transaction: a row with the same TC number, workplace
// and entry date is overwritten, otherwise one is added. True when it was added.
bool OncekiIsyeriYaz(db::Database& yilDb, const QString& numara, const QString& tc, const OncekiIsyeri& satir);

// "ÖNCEKİ İŞYERİ KAYDET": the checks, then the write.
OncekiIsyeriSonucu OncekiIsyeriKaydet(const QString& numara, const QString& tc, const OncekiIsyeri& satir);
// "ÖNCEKİ İŞYERİ SIL": the checks, then the row of (TC, workplace, entry date) is deleted.
OncekiIsyeriSonucu OncekiIsyeriSil(const QString& tc, const OncekiIsyeri& satir);

// "Bilgileri Önceki İşyerine Aktar" after its two questions: the current workplace becomes a
// previous-workplace row and the student is saved without it, both in one transaction; the
// student save's checks run first (without the missing-information question). `ogrenci` is
// the screen as it will be after the move (current workplace emptied).
OgrenciKayitSonucu OncekiIsyerineAktar(const OgrenciEkrani& ogrenci, const KayitDurumu& durum,
                                       const OncekiIsyeri& satir);

// The message a save or delete shows for missing fields.
void EksikBilgiMesaji(bool silme);

}  // namespace nuvri
