// The older backup windows that nothing opens: the earlier backup and restore windows,
// which keep their archives in the program folder itself, and the three-tab window that
// packs the inventory database.
#pragma once

#include "maintenance/frmYedekAl.h"
#include "maintenance/frmyedekac.h"

#include <QDate>
#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace nuvri {

class frmYedekAl_yedek : public frmYedekAl {
    Q_OBJECT
public:
    explicit frmYedekAl_yedek(QWidget* parent = nullptr);

protected:
    QString diskKlasoru() const override;
};

class frmyedekac_yedek : public frmyedekac {
    Q_OBJECT
public:
    explicit frmyedekac_yedek(QWidget* parent = nullptr);

protected:
    QString diskKlasoru() const override;
};

// The text padded with blanks to the width; a longer text unchanged.
QString BosDuz(const QString& metin, int genislik);
// The lines of "KEMYEDEK.INI" for an interval of `gun` days saved on `tarih`.
QByteArray KemYedekIniMetni(const QDate& tarih, int gun);
// The number after "<YEDEK GUN SAYISI>" in the file's text; 0 when there is none.
int KemYedekGunSayisi(const QByteArray& metin);

class Frm_Yedek : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Yedek(QWidget* parent = nullptr);

    // The day archive of the date in the "Yedek" folder.
    QString gunArsivi(const QDate& tarih) const;
    void yedekAl();
    void yedekAc();
    void otomatikYedekKaydet();
    void dosyaYukle();
    void done(int sonuc) override;

    QTabWidget* SSTab1;
    QLabel* YdkDosyaAdi;
    QLabel* YdkKaynak;
    QLabel* YdkTarih;
    QLabel* Label7;
    QRadioButton* Op_Disk;
    QRadioButton* Op_Disket;
    QPushButton* Cmd_YedekAl;
    QRadioButton* Op_Disk2;
    QRadioButton* Op_Disket2;
    QListWidget* List1;
    QPushButton* Cmd_YedekAc;
    QComboBox* Combo1;
    QPushButton* Cmd_OtomatikYdk;
    QPushButton* CMD_CIKIS;
    QDate bugun;

private:
    QString kaynakKlasor() const;
    QString demirbas() const;
};

}  // namespace nuvri
