// The window that links branches to fields: for the field of the current row of SPR_ALAN it
// lists the linked branches (SPR_ALAN_DALLARI) and the others (SPR_DAL) and moves branches
// between them. Every move is stored at once.
#pragma once

#include <QDialog>

class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_AlanDallariTanimlama : public QDialog {
    Q_OBJECT
public:
    explicit Frm_AlanDallariTanimlama(QWidget* parent = nullptr);

    void AlanDallariDoldur();
    void DalEkle();
    void DalCikar();

    grid::SpreadGrid* SPR_ALAN() const { return m_alan; }
    grid::SpreadGrid* SPR_ALAN_DALLARI() const { return m_alanDallari; }
    grid::SpreadGrid* SPR_DAL() const { return m_dal; }
    QString gecerliAlan() const { return m_alanAdi; }

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    grid::SpreadGrid* m_alan = nullptr;
    grid::SpreadGrid* m_alanDallari = nullptr;
    grid::SpreadGrid* m_dal = nullptr;
    QString m_alanAdi;
};

}  // namespace nuvri
