// The frame the backup and the restore window share: the password gate, the nine slot
// buttons, the choice between the disk backup folder and the removable medium, the list of
// archives, the status line and the exit button.
#pragma once

#include <QDate>
#include <QDialog>
#include <QList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace nuvri {

// Checks the logged-in user's password against the year database, which is opened for the
// check and closed again.
bool YedekSifresiDogru(const QString& sifre);

// The folder of the removable medium (Nuvri.ini, [Yedek] TasinabilirKlasor); "" when unset.
QString TasinabilirYedekKlasoru();

class YedekPenceresi : public QDialog {
    Q_OBJECT
public:
    struct Metinler {
        QString baslik;
        QStringList slotlar;
        QString secenekDisk, secenekDiskIpucu, secenekTasinabilir, secenekTasinabilirIpucu;
    };
    YedekPenceresi(const Metinler& metinler, QWidget* parent);

    // The clock of the weekday focus (tests fix it).
    void bugunuAyarla(const QDate& tarih) { m_bugun = tarih; }
    // Where the archives are read and written now: the disk folder, or the removable medium
    // while that option is chosen.
    QString secilenKlasor() const;
    // Lists the archives of the chosen place, newest first.
    void listeyiDoldur();

    void done(int sonuc) override;

protected:
    virtual void slotSecildi(int slot) = 0;
    // The disk folder of the archives: the backup folder of the data root.
    virtual QString diskKlasoru() const;
    virtual void kilitAcildi() {}
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    // The status line in the colours of a running and of a finished action.
    void durumYaz(const QString& metin, const QColor& zemin);
    void calisiyor(bool evet);

    QLabel* lblBaslik;
    QLabel* lblSifre;
    QLineEdit* txtSifre;
    QLabel* Label4;
    QList<QPushButton*> cmdYedekAl;
    QGroupBox* frame3;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QTableWidget* vaSpread1;
    QLabel* Label9;
    QPushButton* cmdYedekAc = nullptr;
    QPushButton* cmdCikis;
    QDate m_bugun;

private:
    void sifreGirildi();
    void tasinabilirSecildi();
};

}  // namespace nuvri
