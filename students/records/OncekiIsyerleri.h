// A student's earlier workplaces: rows of Ogrenci_OncekiIsyerleri, one per TC number,
// workplace and job entry date (index INX). The insurance-day engine clamps a month to these
// periods, so a row holds real dates only. Dates are "dd.mm.yyyy" on screen and "yyyymmdd"
// in the table.
//
// Several clerks may have the same student's rows on screen: a row keeps what it was as read
// (`kayitli`), and a save of a row the window listed reads it again in its transaction and
// merges column by column (SatirBirlestir): a column only another clerk changed keeps the stored
// value, a column both changed to different values writes nothing and is told, and a row deleted
// since is not written back. A row recorded by another clerk since the list was read is merged as
// one whose other columns this clerk never saw.
#pragma once

#include "core/lib/SatirBirlestirme.h"
#include "students/records/OgrenciKaydet.h"

#include <QList>
#include <QString>

#include <optional>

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
    // The row as stored when it was read or last saved (lower-case column names); none for a
    // row typed anew.
    std::optional<KayitliSatir> kayitli;
};

// "yyyymmdd" → "dd.mm.yyyy"; empty unless the text has 8 characters.
QString OncekiTarihGoster(const QString& yilAyGun);
// "dd.mm.yyyy" → "yyyymmdd": the last four, the middle two and the first two characters.
QString OncekiTarihSakla(const QString& gunAyYil);

// The rows of the TC number (trimmed), the latest entry first (OncekiIsyerleriYukle).
QList<OncekiIsyeri> OncekiIsyerleriOku(const QString& tc);

enum class OncekiIsyeriSonucu {
    Gecerli,
    Eklendi,
    Guncellendi,
    Silindi,
    Bulunamadi,
    YetkiYok,
    Eksik,
    TarihHatali,
    Cakisti,  // a column another clerk changed too: nothing was stored
    Silinmis, // the row listed was deleted since: nothing was stored
    Hata,
};

// The checks of a save (Gecerli when they pass): the write right, the number, TC number and workplace, both dates
// given and real dates. `silme` asks only for what a delete needs (no exit date, no number).
// The user is told what is missing. Nothing is written.
OncekiIsyeriSonucu OncekiIsyeriDenetle(const QString& numara, const QString& tc, const OncekiIsyeri& satir,
                                        bool silme = false);

// The position in `listelenen` of the row with the key of `satir` (TC number, workplace and entry
// date, compared as the key INX compares); -1 when none.
qsizetype OncekiIsyeriSirasi(const QList<OncekiIsyeri>& listelenen, const QString& tc,
                             const OncekiIsyeri& satir);

// What a write of a row did.
struct OncekiIsyeriYazimi {
    SatirBirlestirmeSonucu birlesme; // not Yazilir: nothing was written
    bool eklendi = false;
    std::optional<OncekiIsyeri> kayitli; // the row stored now (after the write when written)
};

// Writes the row inside the caller's transaction: a row with the same TC number, workplace
// and entry date is updated, otherwise one is added. The stored row is merged with what the
// window read of it: the row of `listelenen` (the rows it listed, as read) with that key. No
// message; failures are thrown (db::Error).
OncekiIsyeriYazimi OncekiIsyeriYaz(db::Database& yilDb, const QString& numara, const QString& tc,
                                   const OncekiIsyeri& satir,
                                   const QList<OncekiIsyeri>& listelenen);

// Tells the clerk why a merge wrote nothing (a conflict, a row gone); `ogrenci` names the
// student ("Öğrenci: 21 Ali Veli").
void OncekiIsyeriBirlesmesiniBildir(const QString& ogrenci, const OncekiIsyeri& satir,
                                    const SatirBirlestirmeSonucu& birlesme);

struct OncekiIsyeriKaydi {
    OncekiIsyeriSonucu sonuc = OncekiIsyeriSonucu::Hata;
    // Eklendi, Guncellendi, Cakisti: the row as stored now.
    std::optional<OncekiIsyeri> kayitli;
};

// "ÖNCEKİ İŞYERİ KAYDET": the checks, then the write merged with the listed rows; a refused
// merge is told.
OncekiIsyeriKaydi OncekiIsyeriKaydet(const QString& numara, const QString& tc,
                                     const OncekiIsyeri& satir,
                                     const QList<OncekiIsyeri>& listelenen, const QString& ogrenci);
// "ÖNCEKİ İŞYERİ SIL": the checks, then the row of (TC, workplace, entry date) is deleted.
OncekiIsyeriSonucu OncekiIsyeriSil(const QString& tc, const OncekiIsyeri& satir);

// "Bilgileri Önceki İşyerine Aktar" after its two questions: the current workplace becomes a
// previous-workplace row (merged as a save of it with the listed rows) and the student is saved
// without it, both in one transaction; the student save's checks run first (without the
// missing-information question). `ogrenci` is the screen as it will be after the move (current
// workplace emptied). A refused merge of the row stores nothing and gives
// KayitSonucu::OncekiIsyeriReddedildi.
OgrenciKayitSonucu OncekiIsyerineAktar(const OgrenciEkrani& ogrenci, const KayitDurumu& durum,
                                       const OncekiIsyeri& satir,
                                       const QList<OncekiIsyeri>& listelenen);

// The message a save or delete shows for missing fields.
void EksikBilgiMesaji(bool silme);

}  // namespace nuvri
