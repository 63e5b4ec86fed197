// The controls the payroll windows share: their list grids with two-line headings, the read-only
// total boxes, the picture buttons that tick a whole column, check boxes and labelled boxes, and
// filling a grid with rows.
#pragma once

#include "payroll/contribution/KatkiListeleri.h"
#include "payroll/contribution/KatkiPayi.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri::report {
class ReportHandler;
}

namespace nuvri {

// A grid of static columns under these headings, light colours, no row yet.
grid::SpreadGrid* KatkiIzgarasi(QWidget* ust, const QString& ad, const QStringList& basliklar);
// On screen a long heading takes two lines and its column is made wide enough for the longer of
// them (and at least the given width, in characters), so that every heading can be read without
// widening the window.
void KatkiBasliklariniSigdir(grid::SpreadGrid* g, const QList<double>& genislikler);
// A read-only, right-aligned box wide enough for "9.999.999,99".
QLineEdit* KatkiToplamKutusu(QWidget* ust, const QString& ad);
// "Tümünü Seç" / "Seçimi Kaldır" with their pictures.
QPushButton* KatkiResimDugmesi(QWidget* ust, const QString& ad, bool isaretle);
QCheckBox* KatkiKutucugu(QWidget* ust, const QString& ad, const QString& baslik);
// The label and the box side by side.
QWidget* KatkiEtiketli(QWidget* ust, const QString& etiket, QWidget* kutu);

// Appends a row; replaces the rows by these.
void KatkiSatiriEkle(grid::SpreadGrid* izgara, const QStringList& hucreler);
void KatkiSatirlariniYaz(grid::SpreadGrid* izgara, const QList<QStringList>& satirlar);
// The texts of a row, columns 1 to MaxCols.
QStringList KatkiSatirMetinleri(const grid::SpreadGrid& izgara, int satir);

// The month heading of a payroll window: LBL_ISLEM_AYI in a larger bold font, CMD_AY_SEC
// ("Dönem Seç") and LBL_KILIT ("DÖNEM KİLİTLİ", red, hidden); `kalin` is the heading's font.
struct KatkiAyBasligi {
    QLabel* ay = nullptr;
    QPushButton* aySec = nullptr;
    QLabel* kilit = nullptr;
    QFont kalin;
};
KatkiAyBasligi KatkiAyBasligiOlustur(QWidget* ust);
// The heading of a month picked in the month picker: "2023/Mart" (the working month).
QString KatkiSecilenAyEtiketi();

// The progress frame FRA_MESAJ with LBL_MESAJ and TXT_MESAJ, hidden; and what a long run tells
// through them (each text shown at once, the window repainted after every step).
struct KatkiMesajCercevesi {
    QGroupBox* cerceve = nullptr;
    QLabel* etiket = nullptr;
    QLineEdit* metin = nullptr;
};
KatkiMesajCercevesi KatkiMesajCercevesiOlustur(QWidget* ust, const QFont& kalin);
KatkiIlerlemesi KatkiPencereIlerlemesi(QLabel* etiket, QLineEdit* metin);

// A read that failed: what could not be read and the database's reason ("Uyarı").
void KatkiOkumaHatasiGoster(const QString& neOkunamadi, const QString& neden);

// Runs one of the payroll's layouts with its handler in the preview over `sahip`; a layout that
// cannot be read is told.
void KatkiRaporunuGoster(QWidget* sahip, const QString& duzen, report::ReportHandler& isleyici,
                         const QString& disaAktarmaAdi);

// Saves the grid as a spreadsheet in the data root with its headings on blue in white, tells the
// user and opens it (SpreadExcelAktar).
bool KatkiExcelAktar(const grid::SpreadGrid& izgara, const QString& dosyaAdi);
// Makes the amount and count columns of a list grid number columns (two decimals, none), so
// that its spreadsheet holds numbers; the other columns keep their type.
void KatkiSayiKolonlariniAyarla(grid::SpreadGrid* izgara, const SayiKolonlari& kolonlar);

} // namespace nuvri
