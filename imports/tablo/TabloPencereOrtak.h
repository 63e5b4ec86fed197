// What the spreadsheet import windows share: the column settings frame, and
// reading the chosen file with the import's messages.
#pragma once

#include "platform/office/SheetReader.h"

#include <QString>
#include <QStringList>

#include <optional>

class QFrame;
class QPushButton;
class QWidget;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri::tablo {

// Closes the databases however an action ends.
struct VeritabaniKapatici {
    ~VeritabaniKapatici();
};

// The frame "EXCEL DOSYASI KOLON NUMARALARI" with its settings grid and "&Kapat" button,
// hidden until shown.
struct AyarCercevesi {
    QFrame* cerceve = nullptr;
    grid::SpreadGrid* ayarlar = nullptr;
    QPushButton* kapat = nullptr;
};
AyarCercevesi AyarCercevesiKur(QWidget* ust, const QString& kapatAdi, const QStringList& etiketler,
                               const QStringList& varsayilanlar = {});
// Shows the frame in front, or hides it when it is visible.
void AyarCercevesiGosterGizle(QFrame* cerceve);
// Saves the settings grid into its file and hides the frame.
void AyarlariKaydetVeKapat(const AyarCercevesi& a, const QString& dosya);

// The sheet of the file in the path box: "EXCEL DOSYASINI SEÇİNİZ." without a file,
// "HATA:" and the number when it cannot be read; nothing then.
std::optional<office::SheetData> TabloDosyasiOku(const QString& yol, int sayfa);

} // namespace nuvri::tablo
