// Lists the works stored at the data-backup service, downloads one over the data files or
// deletes one there (menu item 108).
#pragma once

#include "maintenance/cevrimici/CevrimiciYedek.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace nuvri {

class frmReceiveCalismaFromKemru : public QDialog {
    Q_OBJECT
public:
    explicit frmReceiveCalismaFromKemru(QWidget* parent = nullptr);

    // Fills the grid from the service; at the first showing and after a delete.
    void CalismaListesiAl();
    // Enabled exactly when the grid has a row and the trimmed password is not empty.
    void DugmeleriAyarla();
    void DurumGoster(const QString& metin);
    // The "Bilgilerimi İnternet'den al" and "İnternet üzerindeki Bilgiyi Sil" buttons.
    void indir();
    void sil();

protected:
    void showEvent(QShowEvent* olay) override;

private:
    // The work of the current row, when its password is the typed one (told otherwise).
    const CevrimiciCalisma* dogrulanmisCalisma();

    QTableWidget* m_liste;
    QLineEdit* m_sifre;
    QPushButton* m_indir;
    QPushButton* m_sil;
    QLabel* m_mesaj;
    QList<CevrimiciCalisma> m_calismalar;  // by grid row; the passwords stay here only
    bool m_listeOkundu = false;
};

}  // namespace nuvri
