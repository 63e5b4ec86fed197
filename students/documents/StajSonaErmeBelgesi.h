// The internship end notice: one letter per ticked workplace of the window, announcing the day
// the school's students' internship there ends.
#pragma once

#include "core/documents/IzgaraBelgesi.h"

#include <QDate>
#include <QString>

namespace nuvri {

// The workplace's place line: the province alone when the district is empty, "MERKEZ" or
// "BÜYÜKŞEHİR", else province "/" district; empty when no workplace has that name.
QString IsletmeIlIlceYazisi(const QString& isletmeAdi);

// The notice's sentence for the school year and the end date (with its weekday).
QString StajSonaErmeAciklamasi(const QString& ogretimYili, const QDate& bitis);

class Act_StajSonaErmeBelgesi : public IzgaraBelgeIsleyicisi {
public:
    struct Girdiler {
        QString sayi;
        QDate listeTarihi;
        QDate bitisTarihi;
    };

    // `isletmeler` is the window's workplace grid (name in column 2).
    Act_StajSonaErmeBelgesi(const grid::SpreadGrid& isletmeler, Girdiler girdiler);

    static QString raporAdi() { return QStringLiteral("Act_StajSonaErmeBelgesi"); }
    static QString disaAktarmaAdi() { return QStringLiteral("StajSonaErmeBelgesi"); }

    void reportStart(report::Report& rapor) override;

protected:
    void satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;

private:
    Girdiler m_girdiler;
};

} // namespace nuvri
