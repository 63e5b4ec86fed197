// The year database data is carried from: the school years and schools of the installation,
// the preselected source, and what the window shows of the chosen source (its classes and
// its SGK-date switch). The source is only ever opened read-only.
#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvri::gecmisyil {

// The distinct school years of Okullar in Kurum.mdb, newest first.
QStringList KaynakDersYillari(db::Database& kurum);
// The entry preselected in that list: the year just after the current one, the current year
// itself when it is the newest; the last entry when the current year is not listed; -1 for
// an empty list.
int OnerilenDersYili(const QStringList& yillar, const QString& guncelDersYili);

// The entries of the school list of a year, "<number>-<name>", in the order of the numbers.
QStringList KaynakOkullari(db::Database& kurum, const QString& dersYili);
// The school number of such an entry: the text before the first "-".
QString OkulNumarasi(const QString& okulSatiri);
// The entry of the current school, else the first one; -1 for an empty list.
int OnerilenOkul(const QStringList& okullar, const QString& guncelOkulNo);

// The year database of a school and year; empty when the number is not a school number (only
// digits) or the year not a school year, so no chosen text can lead elsewhere.
QString KaynakVeritabaniYolu(const QString& okulNo, const QString& dersYili);
// Whether the school and year are the current school and year (the same file).
bool KaynakBuYilMi(const QString& okulNo, const QString& dersYili);
// Opens the source read-only. Throws db::Error when it cannot.
db::Database KaynakAc(const QString& yol);

// While it lives, the source is attached read-only to a connection under the schema name
// `ad()`, so whole tables are copied by one statement. Attach before a transaction begins.
class KaynakEki {
public:
    // Throws db::Error when the file cannot be attached.
    KaynakEki(db::Database& db, const QString& yol);
    ~KaynakEki();
    KaynakEki(const KaynakEki&) = delete;
    KaynakEki& operator=(const KaynakEki&) = delete;
    static QString ad();

private:
    db::Database* m_db;
};

struct KaynakBilgisi {
    bool dosyaVar = false;
    // The distinct class codes of the source's students, trimmed, in Turkish order; an empty
    // code stands for the students without a class.
    QStringList siniflar;
    // The codes a source class can be given in the current year: the current year's classes,
    // or the source year's when the current year has none yet.
    QStringList yeniSinifSecenekleri;
    // SB_SGK_ISLETME_OKUL of the source's settings row of that school (0 when none): whether
    // the students' school SGK dates stand for their workplace dates.
    int sgkIsletmeOkul = 0;
};

// What the window needs of the chosen source. A missing file gives dosyaVar false and nothing
// else; a file that cannot be read throws db::Error.
KaynakBilgisi KaynakOku(const QString& okulNo, const QString& dersYili);

// A class code as the database compares it: trimmed, Turkish case folded.
QString SinifAnahtari(const QString& kod);

// The caption of the leavers' check box for the source's switch.
QString AyrilanlarBasligi(int sgkIsletmeOkul);

}  // namespace nuvri::gecmisyil
