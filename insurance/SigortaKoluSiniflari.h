// The schools of the school year and the classes of the marked schools with their insurance
// branches: the first two lists of every window that works over several schools for SGK (the
// monthly declaration, the job notifications). A class code that stands with two branches
// among the schools makes the lists unusable until the branches agree.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri::db {
class Database;
}

namespace nuvri {

// A school number as the year database's file name holds it: " 2" and "02" are school 2.
QString OkulNumarasi(const QString& no);

// A row of the school grid: tick, name, number.
struct OkulSatiri {
    bool isaretli = false;
    QString okulAdi;
    QString okulNo;
};

// The schools of the school year in Kurum.mdb, by number (KurumlariListele). The school whose
// number is the current one is ticked, whatever its position in the list (numbers may have
// gaps).
QList<OkulSatiri> KurumlariListele(db::Database& kurum, const QString& dersYili, const QString& gecerliOkulNo);

// A row of the class grid.
struct SigortaSinifSatiri {
    bool isaretli = true;
    QString sinifKodu;
    QString kolMetni;  // "7-Cirak", "19-Stajyer", "37-Tamamlayıcı Eğitim"
    int sigortaKolu = 0;
};

struct SinifListesi {
    QList<SigortaSinifSatiri> satirlar;  // by class code, then branch number
    // Class codes that stand with two or more insurance branches among the schools.
    QStringList cakisanKodlar;
    bool tutarli() const { return cakisanKodlar.isEmpty(); }
};

// The classes of the schools (SigortaKoluSiniflariniListele), one row per distinct pair of
// class code and branch: every class when both groups are asked for, only branch 7 with the
// apprentice group (types 07, 42) alone, only the other branches with the other group (49, 50,
// 22, 43) alone; nothing when neither is. A school without a year database is skipped. Each
// school's SGK settings are read as the insurance engine reads them (SGKAyarlariniOku with
// `belgeTuru`, which warns when the school's term dates are missing). The user's school is
// back afterwards, whatever happened.
SinifListesi SigortaKoluSiniflariniListele(const QStringList& okulNolari, bool cirakKutusu, bool digerKutusu,
                                           const QString& belgeTuru = QString());

// The class codes the student query takes (SecilenSiniflarListesi): ticked rows of branch text
// "7…" with the apprentice group and the other ticked rows with the other group.
QStringList SecilenSiniflarListesi(const QList<SigortaSinifSatiri>& siniflar, bool cirakKutusu, bool digerKutusu);


// The refusal while class codes stand with two branches; `ilkSatir` is the first line
// ("İŞLEM YAPAMAZSINIZ." or "HESAPLAMA YAPAMAZSINIZ.").
QString SinifCakismasiMesaji(const QString& ilkSatir = QStringLiteral("İŞLEM YAPAMAZSINIZ."));

}  // namespace nuvri
