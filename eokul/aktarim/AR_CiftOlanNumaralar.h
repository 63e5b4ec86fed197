// The printed lists of the e-Okul windows whose grid "spr_ogrenci" has six columns (first name,
// surname and four more): each line the running number, the name and the other four texts.
// AR_CiftOlanNumaralar prints the duplicate-number window's grid, AR_EOkulNuvriKarsilastirma
// the comparison window's.
#pragma once

#include "platform/report/ReportHandler.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace nuvri {

class AltiSutunluIzgaraRaporu : public report::ReportHandler {
public:
    // The window whose grid is printed.
    QPointer<QWidget> OBJ_FORM;

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

    // The name under which the exports of both lists are saved.
    static QString disaAktarmaAdi() { return QStringLiteral("OGRETMEN_GOREV_FORMU"); }

protected:
    // The text of LBL_BASLIK2; empty keeps the layout's.
    virtual QString baslik() const = 0;

private:
    int m_sira = 0;
};

class AR_CiftOlanNumaralar : public AltiSutunluIzgaraRaporu {
public:
    // 0 school numbers, any other value identity numbers.
    int TARAMA_TURU = 0;

    void initialize(report::Report& rapor) override;
    static QString raporAdi() { return QStringLiteral("AR_CiftOlanNumaralar"); }

protected:
    QString baslik() const override;
};

class AR_EOkulNuvriKarsilastirma : public AltiSutunluIzgaraRaporu {
public:
    static QString raporAdi() { return QStringLiteral("AR_EOkulNuvriKarsilastirma"); }

protected:
    QString baslik() const override { return QString(); }
};

// Prints the grid of `pencere` through the layout named `raporAdi` in the preview, modally over
// the window; a layout that cannot be read is reported.
void AltiSutunluListeyiOnizle(AltiSutunluIzgaraRaporu& isleyici, const QString& raporAdi,
                              QWidget* pencere);

} // namespace nuvri
