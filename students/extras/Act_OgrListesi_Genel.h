// The general student list: one line per row of the record window's list grid (number, first
// name, surname), with the student's record looked up by the three; "Öğrenci Listesi -2" adds
// the school's totals by sex and age in the report footer.
#pragma once

#include "core/documents/BelgeSorgulari.h"
#include "platform/report/ReportHandler.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

struct OgrenciToplamlari {
    int toplam = 0;
    int kiz = 0;
    int erkek = 0;
    int onAltidanBuyuk = 0; // stored age read as a number, above 16
    int onAltiVeKucuk = 0;  // 16 and below; a student without a numeric age is in neither
};

// The students of the year database that have a number, counted whatever a list printed.
OgrenciToplamlari OgrenciToplamlariniSay();

class Act_OgrListesi_Genel : public report::ReportHandler {
public:
    // `satirlar`: the grid's rows, column 1 at index 0; `toplamlar`: fill the footer totals.
    Act_OgrListesi_Genel(QList<QStringList> satirlar, bool toplamlar);

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

    static QString disaAktarmaAdi() { return QStringLiteral("ISLETMELEREGONDERILEN_OGRENCILER"); }

private:
    QList<QStringList> m_satirlar;
    bool m_toplamlar = false;
    int m_sira = 0;
    CalismaOgrencileri m_ogrenciler;
};

} // namespace nuvri
