// The student data check: every student of the year database with the values that must match
// the school's definitions (field, branch, class, workplace) and a job entry date, the checks
// that mark the missing or unknown ones, and the save of the corrections.
//
// The definitions are read once per check and compared in memory, in the database's text
// order (letter case ignored, trimmed). The save writes only the cells the clerk changed, each
// student found by his number and names exactly as the check read them, in a transaction of his
// own; a changed date that is no day.month.year date is refused with the row named, and a cell
// another clerk changed too since the check leaves the row whole and is named
// (TopluSatirBirlestir).
#pragma once

#include "students/bulk/TopluOrtak.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>

namespace nuvri {

// Columns of the check grid, as the window and the faulty-records list number them.
namespace kontrol {
enum Sutun {
    Numara = 1,
    AdSoyad,
    Adi,
    Soyadi,
    Yas,
    Cinsiyet,
    Alan,
    Dal,
    Sinif,
    Seviye,
    Isletme,
    Hatali,
    Giris,
    Cikis,
    Koordinator,
    SutunSayisi = Koordinator
};
// The columns a check may fail.
const QList<int>& DenetlenenSutunlar();
} // namespace kontrol

// Names compared as the database compares texts (trimmed, letter case ignored), each with a
// value of its own (a class's level).
class TanimKumesi {
public:
    TanimKumesi() = default;
    explicit TanimKumesi(const QStringList& adlar, const QStringList& degerler = {});
    bool icerir(const QString& ad) const;
    // The value of the name; empty for a name that is not in the set.
    QString deger(const QString& ad) const;

private:
    struct Sira {
        bool operator()(const QString& a, const QString& b) const;
    };
    std::map<QString, QString, Sira> m_adlar;
};

// The definitions the check compares with, and the choices of the grid's lists.
struct KontrolTanimlari {
    QStringList isletmeler; // trimmed K_Adi in table order
    QStringList alanlar;    // Alan_Adi in name order
    QStringList dallar;     // Dal_Adi in name order
    QStringList siniflar;   // trimmed Sinif_Kodu in code order
    TanimKumesi isletmeKumesi, alanKumesi, dalKumesi;
    TanimKumesi sinifKumesi; // with each class's level (Sinif_Seviye)
};
KontrolTanimlari KontrolTanimlariniOku();

struct KontrolSatiri {
    OgrenciAnahtari kayitli; // number and names as stored
    QStringList hucreler;    // the 15 cells, column 1 at index 0
    QSet<int> hatalar;       // the columns whose check failed
    // The columns the save writes (yaş, field, branch, class, workplace, entry and leaving
    // dates, in that order) as stored when checked; the save names them (KontrolKayitliSatiri).
    QVariantList degerler;

    QString hucre(int sutun) const { return hucreler.value(sutun - 1); }
};

// Every student in class, then number order, filled and checked. `okulSgkTarihleri` (the
// school setting gSgkIsletmeOkul) puts the school's SGK start and end dates in the date columns
// instead of the job dates.
QList<KontrolSatiri> OgrencileriKontrolEt(const KontrolTanimlari& tanimlar, bool okulSgkTarihleri);

// The columns the save writes, as the cells read.
struct KontrolDegerleri {
    QString yas;
    QString alan;
    QString dal;
    QString sinif;
    QString isletme;
    QString giris;
    QString cikis;
    bool operator==(const KontrolDegerleri&) const = default;
};
KontrolDegerleri KontrolDegerleriniAl(const KontrolSatiri& satir);

struct KontrolDuzeltmesi {
    OgrenciAnahtari kayitli;
    KontrolDegerleri okunan;  // as the check filled them
    KontrolDegerleri duzelti; // as the grid holds them now
    QVariantList kayitliDegerler; // KontrolSatiri::degerler
};

// A row's stored values (KontrolSatiri::degerler) under their lower-case column names, as the
// merge of the save reads them.
KayitliSatir KontrolKayitliSatiri(const QVariantList& degerler, bool okulSgkTarihleri);

// Writes the changed cells of each row; unchanged rows are not touched. The caller has checked
// the write right.
TopluBilgiKayitSonucu KontrolDuzeltmeleriniKaydet(const QList<KontrolDuzeltmesi>& satirlar,
                                             bool okulSgkTarihleri);

} // namespace nuvri
