// Exporting a report's pages: the save dialog, the export name, and the word-processor
// (.doc as RTF whose texts, rules and pictures keep their places), spreadsheet (.xls with the
// pages' texts in cells, amounts and dates as numbers and dates the spreadsheet can add and
// sort) and PDF files, each opened afterwards with the desktop's default program.
#pragma once

#include "platform/office/RtfWriter.h"
#include "platform/office/Workbook.h"
#include "platform/report/PageModel.h"

#include <QStandardPaths>
#include <QString>

namespace nuvri {

// The export name of a layout: "_" becomes a blank and the lower-case letters ı ç ö ğ ü ş
// become i c o g u s; capitals stay ("Öğrenci_Listesi" -> "Ögrenci Listesi").
QString AR_DosyaAdiYap(const QString& metin);

// The path of a special folder of the user; empty when there is none.
QString OzelKlasorYolu(QStandardPaths::StandardLocation klasor);

// A filter of the old form "Word (*.doc)|*.doc|Tümü (*.*)|*.*" in Qt's form
// "Word (*.doc);;Tümü (*.*)". A filter already in Qt's form stays as it is.
QString QtDosyaFiltresi(const QString& filtre);

// The save dialog, titled "Rapor Kayıt", proposing `onerilenYol`. True when the user chose a
// file; `secilenYol` is then the chosen path, with the first filter's extension added when the
// user typed none.
bool AR_KayitYeriSor(const QString& onerilenYol, const QString& filtre, QString& secilenYol);

// Exports the pages for the tool caption "&Word", "&Excel" or "&Pdf" under the file name
// `dosyaAdi` (proposed in the user's documents folder, else the data root), then opens the
// file. A cancelled dialog does nothing and says nothing; the writing shows its progress, and a
// write the clerk stops leaves no file. True when a file was written. The preview's tools call
// it with the pages they show.
bool AR_DisariAktar(const QString& aracBasligi, const report::Document& sayfalar, const QString& dosyaAdi);

// Writes the pages into a spreadsheet file at `yol`, as the "&Excel" tool writes them, without
// any dialog and without opening it: for a layout's own tools (a "Mail" tool that sends the
// pages as a spreadsheet). The file is written whole or not at all; false with `hata` when
// it cannot be written or there is no page.
bool RaporExcelDosyasiYaz(const report::Document& sayfalar, const QString& yol, QString* hata = nullptr);

// The pages' texts as one sheet: each line of each page (texts whose tops lie together) is a
// row, top to bottom; texts starting at the same left edge share a column, left to right. A
// cell of one text holds a number where the text is an amount ("1.234,50") or a field's number,
// and a date where it is "dd.MM.yyyy", each shown as the page shows it; all else stays text.
// `ilerleme` is told each page before it is read; when it asks to stop, nothing is given.
office::Workbook RaporSayfalariTablosu(const report::Document& sayfalar,
                                       const report::PageProgress& ilerleme = {});

// The pages as a document of the same pages: each text an editable text box at its place, rules
// and boxes as drawing objects, pictures and bar codes as pictures; each page keeps its paper.
office::RtfDocument RaporSayfalariBelgesi(const report::Document& sayfalar,
                                          const report::PageProgress& ilerleme = {});

}  // namespace nuvri
