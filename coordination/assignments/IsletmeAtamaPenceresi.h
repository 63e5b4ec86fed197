// What the two assignment windows share: the teacher grid, the grid of free workplaces and the
// grid of the teacher's workplaces, giving and taking away a workplace, and the type-ahead of
// their grids. The window of students adds its student grids, the window of workplaces its
// student counts, filter and search.
#pragma once

#include "coordination/assignments/IsletmeAtama.h"

#include <QDialog>
#include <QList>
#include <QString>

class QLayout;
class QPushButton;
class QVBoxLayout;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class IsletmeAtamaPenceresi : public QDialog {
    Q_OBJECT
public:
    // The current teacher, read from the teacher grid's current row; empty texts without one.
    AtamaOgretmeni SeciliOgretmen() const;

    void ogretmen_listesi_yukle();
    // Splits the workplaces into the free ones and the teacher's own.
    void isletme_listesi_yukle();
    // "İşletme Ekle" / "İşletme Çıkar".
    void isletme_ekle();
    void isletme_cikar();
    // The type-ahead of every grid of the window, on column 1: moves to the next row, round
    // the end, that starts with the typed character, unless the current row starts with it.
    static void harfle_bul(grid::SpreadGrid& izgara, const QString& karakter);

    grid::SpreadGrid* sprOgretmen() const { return m_ogretmenler; }
    grid::SpreadGrid* sprIsletme() const { return m_isletmeler; }
    grid::SpreadGrid* sprOgretmenIsletme() const { return m_ogretmenIsletmeleri; }

    void reject() override;

protected:
    // `sayili`: the workplace grids carry the student count in column 2 ("Ö.Say").
    IsletmeAtamaPenceresi(QWidget* parent, const QString& ad, bool sayili);

    // Opens the databases and fills the teachers and their workplaces (the window's load).
    void yukle();
    // Ties the type-ahead, the teacher grid's click and key release and the exit button.
    void ortakBaglantilar();
    // The free workplaces, the give and take-away buttons, and the teacher's workplaces, top to
    // bottom; the buttons are tied to isletme_ekle and isletme_cikar.
    QVBoxLayout* isletmeSutunu(QPushButton* ekle, QPushButton* cikar);
    // The window's layout: the body above, the exit button at the foot on the right.
    void duzeniKur(QLayout* govde);
    // Tab goes through the controls in this order (grids by their table).
    static void sekmeSirasi(const QList<QWidget*>& sira);

    // Whether a workplace the teacher does not have is listed among the free ones.
    virtual bool serbestListelensin(const AtamaIsletmesi& isletme) const;
    // A click in the teacher grid.
    virtual void ogretmenTiklandi();
    // After a workplace was taken away and its row went back to the free list.
    virtual void isletmeKaldirildi() {}
    // The text of the active row in a grid of workplaces: its name; empty without one.
    static QString seciliIsletme(const grid::SpreadGrid& izgara);

    grid::SpreadGrid* m_ogretmenler = nullptr;
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_ogretmenIsletmeleri = nullptr;
    QPushButton* m_cikis = nullptr;

private:
    void isletmeSatiriEkle(grid::SpreadGrid& izgara, const QString& ad, const QString& sayi);
    bool m_sayili = false;
};

}  // namespace nuvri
