// Repair and compaction of a school year's database of the current school, and the window
// that runs it ("Dosya Bakım İşlemi"), with the warning that asks every other user to leave.
#pragma once

#include "platform/db/Error.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;

namespace nuvri {

// The school years offered: 1980-1981 up to the later of 2025-2026 and the working year.
QStringList BakimDonemleri(const QString& calismaYili);

// The three files of a year's maintenance for the current school.
struct BakimDosyalari {
    QString veritabani;  // <root>/Data/OG<school><first year>.MDB
    QString mdt;         // the same stem with ".Mdt": the state before compaction
};
BakimDosyalari BakimDosyalariniBul(const QString& dersYili);

// Repairs the closed database, copies it byte for byte to the ".Mdt" file and compacts it in
// place. The step that failed and its error; the database keeps its name throughout.
struct BakimAdimlari {
    enum Adim { Tamam, Onarim, Kopya, Sikistirma } hataAdimi = Tamam;
    db::ErrorKind hataTuru = db::ErrorKind::Other;
    QString hata;
};
BakimAdimlari DosyaBakimiYap(const BakimDosyalari& d);

enum class BakimIsareti { Gizli, Tamam, Hata };

struct BakimSonucu {
    BakimIsareti onarim = BakimIsareti::Gizli;
    BakimIsareti sikistirma = BakimIsareti::Gizli;
    QString mesaj;  // shown with an OK button when not empty
};

// Closes every database, repairs the year's database, keeps its state in the ".Mdt" file,
// compacts it in place and opens the databases again (also after a failure).
BakimSonucu YilVeritabaniBakimi(const QString& dersYili);

class Frm_Bakim : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Bakim(QWidget* parent = nullptr);
    ~Frm_Bakim() override;

    void bakim();  // Command2

    QComboBox* Combo1;
    QPushButton* Command2;
    QPushButton* Command1;
    QLabel* Image1[4];  // green ticks of the two steps, then their red signs
};

// "LÜTFEN TÜM KULLANICILARI PROGRAMDAN ÇIKARINIZ": "&TAMAM" goes back to the caller,
// "&PROGRAMDAN ÇIK" and Esc end the program.
class Frm_bakimuyari : public QDialog {
    Q_OBJECT
public:
    explicit Frm_bakimuyari(QWidget* parent = nullptr);
    void reject() override;

    QPushButton* cmdCik;
    QPushButton* cmd_cikis;
};

}  // namespace nuvri
