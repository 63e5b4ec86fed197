// The whole-year import window: the other program's folder, the school of the current school
// year, "Aktar", the student being written, the renumbered students with their printout and
// the list of what could not be taken over.
#pragma once

#include "imports/digerprogram/DigerProgramAktarimi.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nuvri {

namespace grid {
class SpreadGrid;
}

class Frm_Diger_Program_Al : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Diger_Program_Al(QWidget* parent = nullptr);

    QLineEdit* TxtPath() const { return m_yol; }
    QPushButton* CMD_YOL_SEC() const { return m_yolSec; }
    QComboBox* CmbOkul() const { return m_okul; }
    QPushButton* CmdKaydet() const { return m_kaydet; }
    QPushButton* CmdCikis() const { return m_cikis; }
    QLineEdit* TXT_AKTARILAN() const { return m_aktarilan; }
    grid::SpreadGrid* SPR_OGRENCI() const { return m_ogrenciler; }
    QPushButton* CMD_YAZDIR() const { return m_yazdir; }
    grid::SpreadGrid* SPR_ATLANAN() const { return m_atlananlar; }

    // A new folder: the school list is read again.
    void TxtPath_Change(const QString& klasor);
    // The folder dialog in place of the drive and folder lists.
    void CMD_YOL_SEC_Click();
    // The schools of the folder for the current school year (OkullariListele).
    void OkullariListele();
    // The migration (DigerProgramdanAktar), asked once and run as one change.
    void CmdKaydet_Click();
    // The renumbered students as the duplicate-number report.
    void CMD_YAZDIR_Click();
    // The grid's rows as the report prints them.
    QList<QStringList> yeniNumaraSatirlari() const;

private:
    void sonucuGoster(const digerprogram::AktarimSonucu& sonuc);

    QLineEdit* m_yol = nullptr;
    QPushButton* m_yolSec = nullptr;
    QComboBox* m_okul = nullptr;
    QPushButton* m_kaydet = nullptr;
    QPushButton* m_cikis = nullptr;
    QLineEdit* m_aktarilan = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QPushButton* m_yazdir = nullptr;
    QLabel* m_atlananBaslik = nullptr;
    grid::SpreadGrid* m_atlananlar = nullptr;
};

} // namespace nuvri
