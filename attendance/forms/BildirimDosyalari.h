// The files of the attendance notification form's mailing runs: each teacher's PDF and
// workbook under "e_mail" of the data root, named after the teacher, and the workbook's
// blocks of workplaces for the workplace to fill in.
#pragma once

#include "settings/teachers/OgretmenFoto.h"

#include "attendance/forms/BildirimListesi.h"
#include "platform/office/Workbook.h"

#include <QString>

#include <vector>

namespace nuvri {

// <data root>/e_mail/EXCEL (the "e_mail" folder itself is EPostaKlasoru of the teacher files).
QString EPostaExcelKlasoru();

// "<data root>/e_mail/<first name><surname>DevamsizlikFormu.PDF" and
// "<data root>/e_mail/EXCEL/<first name><surname>DevamsizlikFormu.XLS". The names keep their
// Turkish letters and blanks; separators, ".." and control characters are dropped, so the
// file always lies inside its folder. Empty when the names leave nothing.
QString BildirimPdfYolu(const QString& ad, const QString& soyad);
QString BildirimExcelYolu(const QString& ad, const QString& soyad);

// One teacher's workbook: one sheet, a block per workplace written from the top down.
class BildirimCalismaKitabi {
public:
    BildirimCalismaKitabi();

    // The workplace's block: the month, the workplace, the heads of the 31 days and the two
    // totals, a row per student line (number, first name, surname, class; the rest empty for
    // the workplace), then two empty rows. Nothing for a workplace without lines.
    void IsletmeBlokuYaz(const QString& ayMetni, const QString& isletme, const std::vector<BildirimSatiri>& satirlar);

    // True until a block is written.
    bool bos() const { return m_satir == 0; }
    const office::Workbook& kitap() const { return m_kitap; }
    // Writes the workbook (through a temporary file); false with the reason when it cannot.
    bool kaydet(const QString& yol, QString* hata = nullptr) const;

private:
    office::Workbook m_kitap;
    int m_satir = 0; // the next row, from 0
};

} // namespace nuvri
