// The list of one document type's insured students with their premiums (Ar_SigortaPrimleri_Detay):
// one line per student with the age group, premium days, unpaid-leave earnings, earnings and the
// two premiums; every page but the last closes with the totals of the rows printed so far, the
// last with the grand total and the principal's declaration. With "Toplam PEK" the premium totals
// are the rates applied once to the earnings totals instead of the students' own premiums.
#pragma once

#include "platform/report/ReportHandler.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

struct SigortaPrimleriSecimi {
    bool toplamPek = false;       // "... Prim Toplamları Toplam PEK Üzerinden Hesaplansın"
    bool oncekiAy = false;        // "İşlem Ayı Bir Önceki Ay Çıksın"
    double kisaVadeliOrani = 0;   // percent
    double saglikOrani = 0;       // percent
};

// The sums of a run of rows.
struct SigortaPrimleriToplami {
    long onAltiB = 0;        // students older than 16
    long onAltiK = 0;        // students of 16 or younger (an empty age counts here)
    long gun = 0;
    double izin = 0;         // unpaid-leave earnings
    double kazanc = 0;       // earnings subject to premium
    double kisaVadeli = 0;
    double saglik = 0;

    void ekle(const QStringList& satir);
    // The premiums printed: the students' own, or with `toplamPek` the rates on the totals.
    double basilanKisaVadeli(const SigortaPrimleriSecimi& secim) const;
    double basilanSaglik(const SigortaPrimleriSecimi& secim) const;
};

class Ar_SigortaPrimleri_Detay : public report::ReportHandler {
public:
    Ar_SigortaPrimleri_Detay(QList<QStringList> satirlar, SigortaPrimleriSecimi secim);

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    void format(report::Report& rapor, report::Section& bolum) override;
    void afterPrint(report::Report& rapor, report::Section& bolum) override;

    static QString disaAktarmaAdi() { return QStringLiteral("Sigorta Öğrenci Listesi"); }

private:
    void toplamlariYaz(report::Report& rapor, const SigortaPrimleriToplami& t, bool genel);

    QList<QStringList> m_satirlar;
    SigortaPrimleriSecimi m_secim;
    int m_satir = 0;
    SigortaPrimleriToplami m_basilan;   // rows printed so far
    bool m_sonSayfa = false;            // the report footer has printed
};

} // namespace nuvri
