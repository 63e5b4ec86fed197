// The frame both Morvu windows share: the Morvu folder box with its folder choice, the school
// list (and its parallel list of codes), the number and class range boxes, the status label
// and the three buttons; the remembered folder read at load and written by the exit button.
#pragma once

#include "imports/morvu/MorvuKaynagi.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nuvri {

class MorvuPenceresi : public QDialog {
    Q_OBJECT
public:
    QLineEdit* TxtPath() const { return m_yol; }
    QPushButton* CMD_YOL_SEC() const { return m_yolSec; }
    QComboBox* CmbOkul() const { return m_okul; }
    QComboBox* CmbOkulKodu() const { return m_okulKodu; }
    QLineEdit* wbasl_ogr() const { return m_baslNo; }
    QLineEdit* wbitis_ogr() const { return m_bitisNo; }
    QLineEdit* wbasl_sinif() const { return m_baslSinif; }
    QLineEdit* wbitis_sinif() const { return m_bitisSinif; }
    QLabel* LBL_ACIKLAMA() const { return m_aciklama; }
    QPushButton* CmdGoster() const { return m_goster; }
    QPushButton* CmdKaydet() const { return m_kaydet; }
    QPushButton* CmdCikis() const { return m_cikis; }

    // A new folder in the box: the school list is read again.
    void TxtPath_Change(const QString& klasor);
    // The folder dialog in place of the drive and folder lists.
    void CMD_YOL_SEC_Click();
    // The school list of the folder for the current school year (KURUM_DOLDUR).
    void OkulListesiDoldur();
    // Rewrites the path file and closes the window.
    void CmdCikis_Click();

protected:
    // The window's name and caption, the folder box's label and the two buttons' captions.
    MorvuPenceresi(QWidget* parent, const QString& ad, const QString& baslik,
                   const QString& yolEtiketi, const QString& gosterMetni,
                   const QString& kaydetMetni);

    // The folder box, school list and range boxes laid out as one block.
    QWidget* secimAlani();
    // The chosen school's OGRENCI.MDB; empty when no school, code 0 or no file.
    QString kaynakDosyasi() const;
    qint64 okulKodu() const;
    morvu::MorvuSuzgeci suzgec() const;
    // The decoder, or nullptr after telling the user that the decoding is not available.
    morvu::MorvuAlanCozucu* cozucu();
    void durum(const QString& metin);
    // The status "<metin><ayrac><count> / <position>" for each row; the label is painted again
    // at most every tenth of a second, so a long list is not slowed by it.
    std::function<void(int, int)> ilerlemeDurumu(const QString& metin, const QString& ayrac);
    // Where the clerk stopped the last run shown by ilerlemeDurumu: the step at hand (from 1).
    int durdurulanSira() const { return m_durdurulanSira; }

private:
    int m_durdurulanSira = 0;
    QString m_yolEtiketi;
    QLineEdit* m_yol = nullptr;
    QPushButton* m_yolSec = nullptr;
    QComboBox* m_okul = nullptr;
    QComboBox* m_okulKodu = nullptr;
    QLineEdit* m_baslNo = nullptr;
    QLineEdit* m_bitisNo = nullptr;
    QLineEdit* m_baslSinif = nullptr;
    QLineEdit* m_bitisSinif = nullptr;
    QLabel* m_aciklama = nullptr;
    QPushButton* m_goster = nullptr;
    QPushButton* m_kaydet = nullptr;
    QPushButton* m_cikis = nullptr;
};

// Opens the databases when the dispatcher has not (they stay open until the window's owner
// closes them).
void VeritabanlariniHazirla();

} // namespace nuvri
