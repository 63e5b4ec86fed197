// The class attendance list: for the chosen students, the year's absence days at school and at
// the workplace, unexcused and excused, one class after another, at most 36 students a page.
#pragma once

#include "platform/report/ReportHandler.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

// Days of one day string: "X" unexcused; "İ", "R", "S", "C" excused; anything else, the half
// day "Y" too, nothing.
struct GunSayilari {
    int ozursuz = 0;
    int ozurlu = 0;
};
GunSayilari DevamsizlikGunleriniSay(const QString& gunler);

struct YillikDevamsizlik {
    GunSayilari okul;
    GunSayilari isletme;
    int toplam() const { return okul.ozursuz + okul.ozurlu + isletme.ozursuz + isletme.ozurlu; }
};

// The school year's counts (the 14 months of the month table) of each student, by the month
// rows' key (DevamsizlikAnahtarNo); a student without rows is missing from the answer. One
// indexed query per month. Database errors reach the caller.
QHash<QString, YillikDevamsizlik> YillikDevamsizliklariOku(const QStringList& anahtarNolar);

// A student as the list takes him: number as stored, names, class.
struct ListeOgrencisi {
    QString numara;
    QString adi;
    QString soyadi;
    QString sinif;
};

// The students of the marked classes (trimmed values, letter case ignored), all trimmed: class by
// class in the order given (the class grid's), each class in number order. `sinifBazinda` sorts
// them by class in Turkish order, the students of a class keeping that order. Database errors
// reach the caller.
QList<ListeOgrencisi> SinifOgrencileriniOku(const QStringList& siniflar, bool sinifBazinda);

// One printed row and whether a page starts with it; and one header (class, date) a page.
struct SinifDevamSatiri {
    int sira = 0;
    QString numara;  // the number's value ("0042" prints 42)
    QString adSoyad;
    YillikDevamsizlik sayilar;
    bool yeniSayfa = false;
};
struct SinifDevamListesi {
    QList<SinifDevamSatiri> satirlar;
    QList<QStringList> basliklar;  // per page: class, date
};
inline constexpr int kSinifDevamSayfaSatiri = 36;

// Builds the list of the students in the given order: the sequence restarts per class, a page
// starts at every change of class and after every 36 students of a class.
SinifDevamListesi SinifDevamListesiKur(const QList<ListeOgrencisi>& ogrenciler, const QString& tarih);

// The layout AR_S_SinifDevamsizlik over a built list; counts of 0 print empty.
class AR_S_SinifDevamsizlik : public report::ReportHandler {
public:
    explicit AR_S_SinifDevamsizlik(SinifDevamListesi liste);
    static QString raporAdi() { return QStringLiteral("AR_S_SinifDevamsizlik"); }
    static QString disaAktarmaAdi() { return QStringLiteral("SINIF DEVAMSIZLIK LİSTESİ"); }

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    void format(report::Report& rapor, report::Section& bolum) override;
    void pageStart(report::Report& rapor) override;

private:
    SinifDevamListesi m_liste;
    int m_satir = -1;
    int m_sayfa = 0;
};

}  // namespace nuvri
