// The bank picker "BANKA SEÇ": every branch of every bank, a search box, and the choice left
// in the bank members of the workplace card. The dialog is accepted when a choice was made.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_BankaSec : public QDialog {
    Q_OBJECT
public:
    explicit Frm_BankaSec(QWidget* parent = nullptr);

    grid::SpreadGrid* SPR_BANKA() const { return m_izgara; }
    QLineEdit* TXT_ARAMA() const { return m_arama; }

    void BankaListesiDoldur();
    void BankaAra();
    // "SEÇ": the current row into gBankaId, gBankaAdiSubesi, gBankaAdi, gBankaSubesi (0 and
    // empty texts with an empty list); closes accepted.
    void Sec();

protected:
    void showEvent(QShowEvent* olay) override;

private:
    grid::SpreadGrid* m_izgara = nullptr;
    QLineEdit* m_arama = nullptr;
    QPushButton* m_sec = nullptr;
    QPushButton* m_cikis = nullptr;
};

}  // namespace nuvri
