// The older maintenance windows that nothing opens: the pass over every database file with a
// restore of damaged files from the zip backups (frmBakim), and the second form of the year
// database's repair (Frm_Dosya_Bakimi1).
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QFrame;
class QTimer;

namespace nuvri {

// The result of the structure check of one database file: it opens, and every table of its
// template (Mdx/Kurum.MDX for KURUM.MDB, Mdx/Ogrenci.MDX for an "OG" file) stands in it.
// Another file passes when it opens and its integrity check passes.
bool YapiKontrolu(const QString& dosya, const QString& programYolu);

class frmBakim : public QDialog {
    Q_OBJECT
public:
    explicit frmBakim(QWidget* parent = nullptr);

    // Set before the window opens: the pass starts at once, without the warning.
    bool OtomatikBaslat = false;

    void RepairAllDatabase();
    void BozukDosyayiGeriYukle(int satir);
    void yedektenGeriYukle();  // Command2 of the restore panel
    // The school's zip backups: <root>/<school number>.
    QString yedekKlasoru() const;

    QLabel* Label1;
    QPushButton* cmdBak;
    QPushButton* cmdCik;
    QTableWidget* vaSpread1;
    QFrame* Frame1;
    QProgressBar* Lbl_PrgBar;
    QLabel* Lbl_Yuzde;
    QLabel* Lbl_FirstYil;
    QLabel* Lbl_Last_Yil;
    QLabel* Lbl_DosyaAdi;
    QFrame* Frame2;
    QTableWidget* vaSpread2;
    QPushButton* Command2;
    QPushButton* Command1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void baslat();  // cmdBak
    bool dosyaBak(const QString& yol);  // false: the user chose to end the program
    int m_bozukSatir = -1;
    bool m_basladi = false;
};

class Frm_Dosya_Bakimi1 : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Dosya_Bakimi1(QWidget* parent = nullptr);

    void bakim();  // Command1

    QLabel* Label1;
    QLabel* Image1;  // the repair step's mark
    QLabel* Image2;  // the compaction step's mark
    QPushButton* Command1;
    QPushButton* Command2;
    QTimer* Timer1;
};

}  // namespace nuvri
