// The certificate list of the work-safety window: every row of its student grid, ticked or
// not, one line each.
#pragma once

#include "platform/report/ReportHandler.h"

#include <QString>

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class AR_IsGuvenligiBelgesiListesi : public report::ReportHandler {
public:
    struct Basliklar {
        QString secenek;      // the caption of the chosen list option
        QString egitimSuresi; // the window's training length
        QString egitimYeri;   // the window's training place
        bool imza = false;    // "Listede İmza Kolonu Çıksın"
    };
    AR_IsGuvenligiBelgesiListesi(const grid::SpreadGrid& izgara, Basliklar basliklar);

    static QString raporAdi() { return QStringLiteral("AR_IsGuvenligiBelgesiListesi"); }
    static QString disaAktarmaAdi() { return QStringLiteral("IsGuvenligiEgitimBelgesi"); }

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    const grid::SpreadGrid& m_izgara;
    Basliklar m_basliklar;
    int m_sayac = 0;
};

// What the certificate and rules layouts read of the open window besides its working grid.
struct IsGuvenligiPencereBilgileri {
    QString egitimSuresi;
    QString egitimYeri;
    QString egitimVeren;
    QString alanSefi;
    QString guvenlikNo;
    bool okulAdiCiksin = true;
};

// The export title of every work-safety document.
inline QString IsGuvenligiDisaAktarmaAdi()
{
    return QStringLiteral("IsGuvenligiEgitimBelgesi");
}

// A layout of one student (or one pair, or one class) of the working grid SPR_LISTE: ISLEM_ROW
// is the row it prints; one record, filled at the report's start.
class IsGuvenligiSatirBelgesi : public report::ReportHandler {
public:
    IsGuvenligiSatirBelgesi(const grid::SpreadGrid& liste, IsGuvenligiPencereBilgileri bilgiler)
        : m_liste(liste), m_bilgiler(std::move(bilgiler))
    {
    }
    int ISLEM_ROW() const { return m_islemRow; }
    void setISLEM_ROW(int satir) { m_islemRow = satir; }

protected:
    // The trimmed cell of the row; empty for a row the grid does not have.
    QString hucre(int satir, int sutun) const;

    const grid::SpreadGrid& m_liste;
    IsGuvenligiPencereBilgileri m_bilgiler;
    int m_islemRow = 1;
};

// The 2024 certificate: AR_IsGuvenligiBelgesi_Ek1_2024, its A4 landscape and A5 forms.
class AR_IsGuvenligiBelgesi_Ek1_2024 : public IsGuvenligiSatirBelgesi {
public:
    using IsGuvenligiSatirBelgesi::IsGuvenligiSatirBelgesi;
    void reportStart(report::Report& rapor) override;
};

// Two 2024 certificates on one page: the row ISLEM_ROW and the next one.
class AR_IsGuvenligiBelgesi_Ek1_2024_2Tane : public IsGuvenligiSatirBelgesi {
public:
    using IsGuvenligiSatirBelgesi::IsGuvenligiSatirBelgesi;
    void reportStart(report::Report& rapor) override;
};

// The 2024 rules page of one student.
class AR_IsGuvenligiTalimati_Ek2_1_2024 : public IsGuvenligiSatirBelgesi {
public:
    using IsGuvenligiSatirBelgesi::IsGuvenligiSatirBelgesi;
    void reportStart(report::Report& rapor) override;
};

// The older EK-1 certificate.
class AR_IsGuvenligiBelgesi_Ek1 : public IsGuvenligiSatirBelgesi {
public:
    using IsGuvenligiSatirBelgesi::IsGuvenligiSatirBelgesi;
    void reportStart(report::Report& rapor) override;
};

// The older EK-2 instruction, pages 1 and 2, of one student.
class AR_IsGuvenligiTalimati_Ek2 : public IsGuvenligiSatirBelgesi {
public:
    using IsGuvenligiSatirBelgesi::IsGuvenligiSatirBelgesi;
    void reportStart(report::Report& rapor) override;
};

// The two pages of the older minutes that carry no student: only the school-year line.
class AR_IsGuvenligiTutanagi_Ek2 : public report::ReportHandler {
public:
    void reportStart(report::Report& rapor) override;
};

// The older minutes' signature list: every row of the working grid (the class's students).
class AR_IsGuvenligiTutanagi_Ek2_3 : public IsGuvenligiSatirBelgesi {
public:
    AR_IsGuvenligiTutanagi_Ek2_3(const grid::SpreadGrid& liste, QString sinif)
        : IsGuvenligiSatirBelgesi(liste, {}), m_sinif(std::move(sinif))
    {
    }
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    QString m_sinif;
    int m_sayac = 0;
};

} // namespace nuvri
