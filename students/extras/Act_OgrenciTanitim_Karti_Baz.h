// The student introduction card (Form 5) of the student shown in the record window, with the
// document date and the five note lines of the list panel. One card per run.
#pragma once

#include "platform/report/ReportHandler.h"

#include <QString>
#include <QStringList>

namespace nuvri {

struct TanitimKartiGirdileri {
    QString numara;          // wogrenci_numarasi
    QString adi;             // wogrenci_adi
    QString soyadi;          // wogrenci_soyadi
    QString tc;              // wmernis_no: finds the photo
    QString belgeTarihi;     // txt_belgetarihi
    QStringList aciklamalar; // rows 1 to 5 of the notes grid
};

class Act_OgrenciTanitim_Karti_Baz : public report::ReportHandler {
public:
    explicit Act_OgrenciTanitim_Karti_Baz(TanitimKartiGirdileri girdiler);

    void reportStart(report::Report& rapor) override;

    static QString disaAktarmaAdi() { return QStringLiteral("Ogrenci Tanıtım Kartı"); }
    // The printed blood group of a stored code "1" to "8"; empty for any other value.
    static QString KanGrubu(const QString& kod);

private:
    TanitimKartiGirdileri m_g;
};

} // namespace nuvri
