// Files of the attendance notification form's mailing runs.
#include "attendance/forms/BildirimDosyalari.h"

#include "core/lib/FileHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/office/XlsWriter.h"
#include "settings/teachers/OgretmenFoto.h"

#include <QDir>

namespace nuvri {

namespace {

// Builds the per-teacher file paths and the workbook that workplaces fill in. The constructor puts
// one sheet with its column widths into m_kitap; IsletmeBlokuYaz then adds blocks to that sheet,
// m_satir carrying the next free row from one call to the next, and kaydet writes the result. Rows
// and columns count from 0.
void kalinYaz(office::Sheet& s, int satir, int sutun, const QString& metin)
{
    s.setText(satir, sutun, metin);
    office::CellStyle kalin;
    kalin.bold = true;
    s.setStyle(satir, sutun, kalin);
}

} // namespace

QString EPostaExcelKlasoru()
{
    return EPostaKlasoru() + QStringLiteral("/EXCEL");
}

QString BildirimPdfYolu(const QString& ad, const QString& soyad)
{
    return OgretmenDosyasi(EPostaKlasoru(), ad, soyad, QStringLiteral("DevamsizlikFormu.PDF"));
}

QString BildirimExcelYolu(const QString& ad, const QString& soyad)
{
    return OgretmenDosyasi(EPostaExcelKlasoru(), ad, soyad, QStringLiteral("DevamsizlikFormu.XLS"));
}

BildirimCalismaKitabi::BildirimCalismaKitabi()
{
    office::Sheet sayfa;
    sayfa.setColumnWidth(0, 12);
    sayfa.setColumnWidth(1, 15);
    sayfa.setColumnWidth(2, 15);
    sayfa.setColumnWidth(3, 10);
    for (int c = 4; c <= 34; ++c)
        sayfa.setColumnWidth(c, 6);
    sayfa.setColumnWidth(35, 14);
    sayfa.setColumnWidth(36, 14);
    m_kitap.sheets << sayfa;
}

void BildirimCalismaKitabi::IsletmeBlokuYaz(const QString& ayMetni, const QString& isletme,
                                            const std::vector<BildirimSatiri>& satirlar)
{
    // m_satir stays where it was, so bos() remains true while no workplace has had lines.
    if (satirlar.empty())
        return;
    office::Sheet& s = m_kitap.sheets.first();
    int r = m_satir;
    kalinYaz(s, r, 0, QStringLiteral("İŞLEM AYI"));
    kalinYaz(s, r, 1, ayMetni);
    ++r;
    kalinYaz(s, r, 0, QStringLiteral("İŞLETME ADI"));
    kalinYaz(s, r, 1, isletme);
    ++r;
    kalinYaz(s, r, 0, QStringLiteral("ÖĞRENCİ NO"));
    kalinYaz(s, r, 1, QStringLiteral("ÖĞRENCİ ADI"));
    kalinYaz(s, r, 2, QStringLiteral("ÖĞRENCİ SOYADI"));
    kalinYaz(s, r, 3, QStringLiteral("SINIFI"));
    // Day g goes to column 3 + g: day 1 to 4, day 31 to 34, just before the totals in 35 and 36.
    // The 31 heads appear whatever the month's length.
    for (int g = 1; g <= 31; ++g)
        kalinYaz(s, r, 3 + g, QString::number(g) + QStringLiteral(".Gün"));
    s.setText(r, 35, QStringLiteral("Toplam Özürlü"));
    s.setText(r, 36, QStringLiteral("Toplam Özürsüz"));
    ++r;
    for (const BildirimSatiri& o : satirlar) {
        s.setText(r, 0, o.numara);
        s.setText(r, 1, o.adi);
        s.setText(r, 2, o.soyadi);
        s.setText(r, 3, o.sinif);
        ++r;
    }
    // r is already the row after the last student. A first block with two students uses rows 0 to
    // 4, so r is 5, rows 5 and 6 stay empty and the next block starts at 7.
    m_satir = r + 2;
}

bool BildirimCalismaKitabi::kaydet(const QString& yol, QString* hata) const
{
    return office::writeXls(m_kitap, yol, hata);
}

} // namespace nuvri
