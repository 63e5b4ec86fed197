// The definition picker "TANIM SEÇİMİ": a workplace or a coordinator teacher, chosen under a
// letter tab. The caller puts the kind into gTanimSecimi().Tur, shows the window modally and
// reads Secildi and Deger1..Deger3 afterwards (TanimSec does all three).
#pragma once

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;
class QTabBar;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

struct TanimSecimSonucu;

class Frm_Secim : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Secim(QWidget* parent = nullptr);

    // Shows the window modally; returns QDialog::Rejected at once, with nothing chosen,
    // when the kind in gTanimSecimi is neither "İşletme" nor "Öğretmen".
    int exec() override;

    QTabBar* TabStrip1() const { return m_sekmeler; }
    grid::SpreadGrid* SPR_TANIM() const { return m_izgara; }
    QLineEdit* TXT_SEARCH(int index) const { return m_arama.at(static_cast<size_t>(index)); }
    QPushButton* cmdSecim() const { return m_secim; }
    QPushButton* cmdCikis() const { return m_cikis; }

    // What showing the window does first: clears the result, takes the caption and columns
    // of the kind and fills the grid. False (nothing chosen) for an unknown kind.
    bool FormuYukle();
    // Fills the grid with the kind's rows under the selected tab.
    void TanimListesiDoldur();
    // Makes the first row whose column `kolon` begins with the box's text (both in capitals)
    // the current cell; no match leaves the cursor where it is.
    void TanimAra(int kutu);
    // Takes the current row into gTanimSecimi and closes.
    void Secim();

private:
    QTabBar* m_sekmeler = nullptr;
    grid::SpreadGrid* m_izgara = nullptr;
    std::array<QLineEdit*, 2> m_arama{};
    QPushButton* m_secim = nullptr;
    QPushButton* m_cikis = nullptr;
};

// Asks for a workplace ("İşletme") or a coordinator teacher ("Öğretmen") over `sahip` and
// returns gTanimSecimi as the picker left it.
const TanimSecimSonucu& TanimSec(const QString& tur, QWidget* sahip = nullptr);

}  // namespace nuvri
