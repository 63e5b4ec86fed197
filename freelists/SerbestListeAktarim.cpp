/*
 * Turns the result grid into a file in one of two ways and hands that file to DosyaAc. Both walk
 * the grid rows from 0, the headings, up to and including maxRows, and the columns from 1, taking
 * each cell as text. The CSV path asks for a file name and writes bytes built in memory, while the
 * workbook path makes its own temporary file. Failures end in a message box and a false or empty
 * result.
 */
#include "freelists/SerbestListeAktarim.h"

#include "core/lib/Cp1254.h"
#include "core/lib/FileHelpers.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/office/FileWrite.h"
#include "platform/office/Workbook.h"
#include "platform/office/XlsWriter.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace nuvri::freelists {

QByteArray SerbestListeCsv(const grid::SpreadGrid& sonuc)
{
    QString metin;
    for (int r = 0; r <= sonuc.maxRows(); ++r) {
        for (int c = 1; c <= sonuc.maxCols(); ++c) {
            QString hucre = sonuc.text(r, c);
            // A quote inside a cell is doubled so that it does not end the cell: 5" boru is
            // written as "5"" boru";
            hucre.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            metin += QLatin1Char('"') + hucre + QStringLiteral("\";");
        }
        metin += QStringLiteral("\r\n");
    }
    return toCp1254(metin);
}

bool DosyaKilitliMi(const QString& yol)
{
    const QFileInfo dosya(yol);
    // For liste.csv this looks for .~lock.liste.csv# in the same folder.
    return QFileInfo::exists(dosya.dir().filePath(QStringLiteral(".~lock.") + dosya.fileName()
                                                  + QLatin1Char('#')));
}

bool CsvAktar(const grid::SpreadGrid& sonuc)
{
    if (sonuc.maxRows() < 1 || sonuc.maxCols() < 1) {
        ui::messageBox(QStringLiteral("Aktarılacak veri yok!"), ui::Buttons::Ok, ui::Icon::Warning);
        return false;
    }
    const QString yol = ui::dialogs().saveFile(QStringLiteral("Kaydet"), QString(),
                                               QStringLiteral("CSV Dosyası (*.csv)"));
    if (yol.isEmpty())
        return false;
    if (QFileInfo::exists(yol) && DosyaKilitliMi(yol)) {
        ui::messageBox(QStringLiteral("Bu CSV dosyası şu anda Excel'de açık.\n"
                                      "Lütfen Excel dosyasını kapatıp tekrar deneyin."),
                       ui::Buttons::Ok, ui::Icon::Warning);
        return false;
    }
    QString hata;
    if (!office::writeFileAtomically(yol, SerbestListeCsv(sonuc), &hata)) {
        ui::messageBox(hata, ui::Buttons::Ok, ui::Icon::Critical);
        return false;
    }
    DosyaAc(yol);
    ui::messageBox(QStringLiteral("CSV dosyası başarıyla oluşturuldu."), ui::Buttons::Ok,
                   ui::Icon::Information);
    return true;
}

QString CalismaKitabinaAktar(const grid::SpreadGrid& sonuc)
{
    office::Sheet sayfa;
    for (int r = 0; r <= sonuc.maxRows(); ++r)
        for (int c = 1; c <= sonuc.maxCols(); ++c)
            sayfa.setText(r, c - 1, sonuc.text(r, c));  // the sheet counts from 0: Excel's row r + 1
    office::Workbook kitap;
    kitap.sheets << sayfa;

    QTemporaryFile dosya(QDir::temp().filePath(QStringLiteral("SerbestListe_XXXXXX.xls")));
    // The file must outlive this object, whose destructor would otherwise delete it while the
    // spreadsheet program still needs it.
    dosya.setAutoRemove(false);
    QString hata;
    if (!dosya.open()) {
        hata = QStringLiteral("Geçici çalışma kitabı dosyası oluşturulamadı: ") + dosya.errorString();
    } else {
        // The name is final only once open() has filled in the XXXXXX, and the handle is closed
        // before writeXls writes to the same path.
        const QString yol = dosya.fileName();
        dosya.close();
        if (office::writeXls(kitap, yol, &hata)) {
            const long sonucKodu = DosyaAc(yol);
            // As with ShellExecute, only a code above 32 means the file was opened.
            if (sonucKodu > 32)
                return yol;
            hata = AcilamadiMesaji(yol, sonucKodu);
        }
    }
    ui::messageBox(hata, ui::Buttons::Ok, ui::Icon::Critical);
    return {};
}

}  // namespace nuvri::freelists
