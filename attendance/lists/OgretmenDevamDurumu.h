// Whether the workplaces' attendance notifications of the working month came back, for the
// students of the ticked coordinator teachers: on screen, and printed per teacher (those whose
// notification came back, or those whose did not).
#pragma once

#include "platform/report/ReportHandler.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace nuvri {

inline const QString kBildirimGeldi = QStringLiteral("İŞL.DEVAMSIZLIK GELDİ");
inline const QString kBildirimGelmedi = QStringLiteral("İŞL.DEVAMSIZLIK GELMEDİ");

// A stored arrival flag counts as returned when, trimmed, it is "E".
bool BildirimGeldiMi(const QVariant& bayrak);

struct KoordinatorOgretmen {
    QString adi;
    QString soyadi;
    QString adSoyad() const { return adi.trimmed() + QLatin1Char(' ') + soyadi.trimmed(); }
};

// The screen rows of the teacher's own students (by number): number as stored, names, teacher,
// class, "", field/branch, workplace and the working month's arrival status. Database errors
// reach the caller.
QList<QStringList> OgretmenOgrencileriDurumu(const KoordinatorOgretmen& ogretmen);

// One printed row: number, first name, surname, class, workplace, teacher.
struct DurumListesiSatiri {
    QString numara;
    QString adi;
    QString soyadi;
    QString sinif;
    QString isletme;
    QString ogretmen;
};

// The students of the teachers, in teacher order, then workplace, then number, whose
// notification came back (`gelenler`) or did not.
QList<DurumListesiSatiri> DurumListesi(const QList<KoordinatorOgretmen>& ogretmenler, bool gelenler);

// The layout ar_ogrenciIsletmeDevam: a group per teacher, the serial per teacher, each group on a
// page of its own with `ayriSayfa`.
class ar_ogrenciIsletmeDevam : public report::ReportHandler {
public:
    ar_ogrenciIsletmeDevam(QList<DurumListesiSatiri> satirlar, bool ayriSayfa);
    static QString raporAdi() { return QStringLiteral("ar_ogrenciIsletmeDevam"); }

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    QVariant groupKey(report::Report& rapor, const report::Group& grup) override;
    void format(report::Report& rapor, report::Section& bolum) override;

private:
    QList<DurumListesiSatiri> m_satirlar;
    bool m_ayriSayfa;
    int m_satir = -1;
    int m_sira = 0;
};

}  // namespace nuvri
