// The field picker "ALAN BİLGİLERİ": one click on a field of study chooses it. The caller
// shows it modally and reads Ogr_Bolum (empty when nothing was chosen).
#pragma once

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_BolumSec : public QDialog {
    Q_OBJECT
public:
    explicit Frm_BolumSec(QWidget* parent = nullptr);

    const QString& Ogr_Bolum() const { return m_ogrBolum; }

    grid::SpreadGrid* vaSpread1() const { return m_izgara; }
    QGroupBox* Frame1() const { return m_cerceve; }
    QLabel* Label1() const { return m_etiket; }
    QPushButton* Command1() const { return m_cikis; }

    // Loads the window (FormuYukle) and shows it modally.
    int exec() override;
    // What showing the window does first: clears Ogr_Bolum and lists the fields.
    void FormuYukle();
    // A click on a cell: its text becomes Ogr_Bolum and the window closes.
    void HucreSec(int satir, int kolon);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void boyutlandir();

    grid::SpreadGrid* m_izgara = nullptr;
    QGroupBox* m_cerceve = nullptr;
    QLabel* m_etiket = nullptr;
    QPushButton* m_cikis = nullptr;
    QString m_ogrBolum;
    bool m_boyutlandi = false;
};

// Asks for a field of study over `sahip`; empty when nothing was chosen.
QString BolumSec(QWidget* sahip = nullptr);

}  // namespace nuvri
