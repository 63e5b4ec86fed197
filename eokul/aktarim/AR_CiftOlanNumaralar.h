// The list of students sharing a school number or an identity number, printed from the grid
// "spr_ogrenci" (six columns: first name, surname, old number, old identity number, new
// number, new identity number) of the window that calls it.
#pragma once

#include "platform/report/ReportHandler.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace nuvri {

class AR_CiftOlanNumaralar : public report::ReportHandler {
public:
    // The window whose grid is printed, and the scan kind: 0 school numbers, else identity
    // numbers.
    QPointer<QWidget> OBJ_FORM;
    int TARAMA_TURU = 0;

    void initialize(report::Report& rapor) override;
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

    static QString raporAdi() { return QStringLiteral("AR_CiftOlanNumaralar"); }
    // The name under which its exports are saved.
    static QString disaAktarmaAdi() { return QStringLiteral("OGRETMEN_GOREV_FORMU"); }

private:
    int m_sira = 0;
};

} // namespace nuvri
