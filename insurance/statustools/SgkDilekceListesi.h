// The dependence petition and the social-security status certificate: the classes and
// students they are printed for, and the handlers of the two one-page forms. Nothing here
// writes to the database.
#pragma once

#include "platform/report/ReportHandler.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

// A row of the student list: the eight columns of the window's grid, column 1 at index 0
// ("s" the print mark, TC number, number, first name, surname, parent, class, field/branch).
using DilekceSatiri = QStringList;
inline constexpr int kDilekceSutunSayisi = 8;

// Every distinct non-empty class of the students, in order.
QStringList DilekceSiniflari();

// The students of the classes, class by class and by number; with `ayrilanlarDa` false those
// with an exit date are left out. Every row starts unmarked.
QList<DilekceSatiri> DilekceOgrencileri(const QStringList& siniflar, bool ayrilanlarDa);

enum class DilekceSiralama { Numara, Ad, Soyad, Isletme };

// Sorts the rows on the option's chain of columns (Turkish order, ascending).
void DilekceSirala(QList<DilekceSatiri>& satirlar, DilekceSiralama siralama);

// Sorts on one column and then column 1, as a click on a column header does.
void DilekceSutunaGoreSirala(QList<DilekceSatiri>& satirlar, int sutun);

// One page per row whose mark is exactly "1", in list order.
class DilekceFormu : public report::ReportHandler {
public:
    // `tarih`: what the petition prints as its date (empty: today); the certificate prints none.
    DilekceFormu(QList<DilekceSatiri> satirlar, bool belge, QString tarih, QDate bugun = QDate::currentDate());

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

    static QString duzenAdi(bool belge);
    static QString disaAktarmaAdi(bool belge);

private:
    QList<DilekceSatiri> m_satirlar;
    bool m_belge = false;
    QString m_tarih;
    QDate m_bugun;
    qsizetype m_satir = 0;
};

} // namespace nuvri
