// The printed workplace premium list: one line per listed student, top to bottom.
#pragma once

#include "insurance/statustools/SigortaPrimListesi.h"
#include "platform/report/ReportHandler.h"

#include <QList>
#include <QString>

namespace nuvri {

class Act_IsyeriSigortaPrimListesi : public report::ReportHandler {
public:
    explicit Act_IsyeriSigortaPrimListesi(QList<PrimListesiSatiri> satirlar);

    // The headings, set right before the report is shown.
    void bilgidose(const QString& baslik1x, const QString& baslik2x, const QString& baslik3x,
                   const QString& kurumadix, const QString& okuladi2x, const QString& kurumnox,
                   const QString& yilayx);

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

    static QString disaAktarmaAdi() { return QStringLiteral("COK_AMACLI_OGRENCI_FORMU"); }

private:
    QList<PrimListesiSatiri> m_satirlar;
    QString m_baslik1, m_baslik2, m_baslik3, m_isletme, m_okulAdi, m_kurumNo, m_yilAy;
    int m_sira = 0;
};

} // namespace nuvri
