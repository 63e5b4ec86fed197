// The month picker "AY SEÇİMİ": the fourteen months of the school year; the chosen one
// becomes the working month (gIslemYili, gIslemAyi, gIslemAySirasi of the working context).
// ISLEM_TURU, set before the showing, says what the fourth column marks; it holds for that
// showing only.
#pragma once

#include <QDialog>

class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class FrmAySecimi : public QDialog {
    Q_OBJECT
public:
    explicit FrmAySecimi(QWidget* parent = nullptr);

    // 0 the month's lock (the default), 1 contribution institutions recorded, 2 contribution paid.
    int ISLEM_TURU() const { return m_islemTuru; }
    void setISLEM_TURU(int tur) { m_islemTuru = tur; }

    grid::SpreadGrid* sprAylar() const { return m_izgara; }
    QPushButton* cmdSecim() const { return m_secim; }
    QPushButton* cmdCikis() const { return m_cikis; }

    // Loads the window (FormuYukle), shows it modally, and afterwards ISLEM_TURU is 0 again.
    int exec() override;
    // What showing the window does first: the month list, the cursor on the working month.
    void FormuYukle();
    void AyListesiDoldur();
    // Takes the current row as the working month and closes; a month that is not one of the
    // school year's months is refused with a message and the window stays open.
    void Secim();

private:
    grid::SpreadGrid* m_izgara = nullptr;
    QPushButton* m_secim = nullptr;
    QPushButton* m_cikis = nullptr;
    int m_islemTuru = 0;
};

// Shows the month picker over `sahip`; true when a month was chosen.
bool AySec(QWidget* sahip = nullptr, int islemTuru = 0);

}  // namespace nuvri
