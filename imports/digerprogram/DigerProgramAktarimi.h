// Taking over a whole school year from another vocational-training program's data folder: the
// schools its SABIT.MDB lists for the school year, the names of a school's year database and
// photo folder, and the migration that rebuilds the current year database from that year
// database: settings, teachers and duties, workplaces (banks added to Kurum.mdb), classes,
// definitions, students with their photos, their twelve months, earlier workplaces and
// insurance rows. The source folder is only read.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace nuvri::digerprogram {

// --- the source folder -----------------------------------------------------------------------

// SABIT.MDB of the folder, found whatever the letter case of its name; empty when the folder
// is empty or has none.
QString SabitDosyasi(const QString& klasor);

struct DigerOkul {
    QString kod; // KurumKodu, trimmed
    QString ad;  // KurumAdi, trimmed
    QString metin() const; // the school list's entry: "kod ad"
};

// The schools of DersYillari for the school year that have a Kurumlar row, by code. Nothing
// when the folder has no SABIT.MDB. Throws jet::JetHatasi when the file cannot be read.
std::vector<DigerOkul> DigerProgramOkullari(const QString& klasor, const QString& dersYili);

// "D" + code + yy1 + yy2 + ".MDB" and "R" + code + yy1 + yy2 under the folder (an existing
// entry is found whatever the letter case of its name); yy1 and yy2 are the last two digits
// of the school year's two years.
QString KaynakYilDosyasi(const QString& klasor, const QString& okulKodu, const QString& dersYili);
QString KaynakResimKlasoru(const QString& klasor, const QString& okulKodu,
                           const QString& dersYili);
// The tables of the source year database the migration reads (copied from it at once).
QStringList KaynakTablolari();

// --- the migration ---------------------------------------------------------------------------

// The year's tables the migration empties, in the order it empties them.
QStringList BosaltilanTablolar();

// The question asked once before anything is changed: school, school year and the tables.
QString AktarimSorusu(const QString& okulMetni, const QString& dersYili);

// Something the migration could not take over and went on without: a row not added, or a
// value left out of a row that was added.
struct AtlananKayit {
    QString tablo;   // target table
    QString anahtar; // the row as the user knows it (a workplace's name, a teacher's names, ...)
    QString neden;
};

// A student whose number was taken (an empty one reads as 0): the six columns of the
// renumbering grid and report; `eskiNo` is the number as read.
struct YeniNumara {
    QString adi, soyadi, eskiNo, tcKimlikNo, yeniNo;
};

struct AktarimSonucu {
    QString red;  // refused before anything was changed (no write right, unreadable source)
    QString hata; // the failure that rolled everything back, naming step, table and row
    bool durduruldu =
        false; // the clerk stopped the run (IslemDurduruldu from `ilerleme`): nothing changed
    int ogrenci = 0;
    int isletme = 0;
    int ogretmen = 0;
    int fotograf = 0;
    std::vector<YeniNumara> yeniNumaralar;
    std::vector<AtlananKayit> atlananlar;
    bool tamam() const { return red.isEmpty() && hata.isEmpty() && !durduruldu; }
};

// Runs the migration from the school's source year database on the open year database and
// Kurum.mdb. Without the write right it refuses. Everything written to the year database is
// one transaction (banks, which are only added, one of their own on Kurum.mdb): a failure
// leaves both as they were. The photos are copied in only after the commit. `ilerleme` hears
// of the student being written ("number-name surname").
using AktarimIlerlemesi = std::function<void(const QString&)>;
AktarimSonucu DigerProgramdanAktar(const QString& klasor, const QString& okulKodu,
                                   const AktarimIlerlemesi& ilerleme = {});

// The codes the migration derives from source texts.
QString KanGrubuKodu(const QString& kanGrubu);
QString DinKodu(const QString& din);
// An identity number that can name a photo: all digits.
bool FotografAdiGecerli(const QString& tcKimlikNo);

} // namespace nuvri::digerprogram
