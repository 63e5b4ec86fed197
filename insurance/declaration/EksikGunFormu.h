// SGK's notification form of insured persons with missing days (Act_EksikGun_Formu5510, EK-8):
// the employer with its registration and tax numbers, then twenty students a page with their
// missing days and reasons, each page closed by the sum of its wage column. The column headed
// "Prime Esas Günlük Kazancı" prints the daily wage of the student grid (column 17), and the page
// total adds that printed column.
#pragma once

#include "platform/report/ReportHandler.h"

#include "insurance/declaration/BelgeCiktiOrtak.h"

#include <QList>
#include <QStringList>

namespace nuvri {

constexpr int kEksikGunSayfaKisi = 20;

// The rows of the form out of the rows of the all-types grid: marked, with missing days and
// fewer than 30 insured days, in grid order.
QList<QStringList> EksikGunSatirlari(const QList<QStringList>& tumSatirlar);
// The form's page count: twenty rows a page, at least one page.
int EksikGunSayfaSayisi(int satirSayisi);

class Act_EksikGun_Formu5510 : public report::ReportHandler {
public:
    // `oncekiAy`: the desk's "İşlem Ayı Bir Önceki Ay Çıksın".
    Act_EksikGun_Formu5510(QList<QStringList> satirlar, bool oncekiAy);

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    void format(report::Report& rapor, report::Section& bolum) override;

    static QString disaAktarmaAdi() { return QStringLiteral("Eksik Gun Bildirim Formu"); }

private:
    QList<QStringList> m_satirlar;
    bool m_oncekiAy;
    SayfaBloklari m_bloklar{kEksikGunSayfaKisi, kEksikGunSayfaKisi};
    int m_satir = 0;
    int m_toplamSayfa = 1;
    double m_sayfaToplami = 0;    // the page being filled
    double m_kapananToplam = 0;   // the page being closed
};

} // namespace nuvri
