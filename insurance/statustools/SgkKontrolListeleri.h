// The insurance-day check lists: the students whose days were computed for a month and those
// for whom none were. Both print the grids the calling windows filled, one line per row; they
// read no database. Rows hold the grid's columns, column 1 at index 0.
#pragma once

#include "platform/report/ReportHandler.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

class Act_SSKHesapListesi : public report::ReportHandler {
public:
    // `spHesap`: the rows of the recompute window's grid; `yil`, `ay`: its working month.
    Act_SSKHesapListesi(QList<QStringList> spHesap, QString yil, QString ay);

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

    static QString disaAktarmaAdi() { return QStringLiteral("SigortaHesapListesi"); }

private:
    QList<QStringList> m_satirlar;
    QString m_yil;
    QString m_ay;
    int m_sayac = 0;
    int m_ayGunu = 0;
};

class Act_SSKDigerListesi : public report::ReportHandler {
public:
    // `spHata`: the rows of the caller's error grid; `secilenAy`: the caption of its month label.
    Act_SSKDigerListesi(QList<QStringList> spHata, QString secilenAy);

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

    static QString disaAktarmaAdi() { return QStringLiteral("SigortaDigerHesapListesi"); }

private:
    QList<QStringList> m_satirlar;
    QString m_secilenAy;
    int m_sayac = 0;
};

} // namespace nuvri
