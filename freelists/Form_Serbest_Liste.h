// The older page renderer of a free list: draws the pages of a grid itself, with a zoom box,
// page buttons and printing. Nothing in the menus opens it; the preview window serves the
// free list windows.
#pragma once

#include "freelists/SerbestListeSayfalari.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri::freelists {

class Form_Serbest_Liste : public QDialog {
    Q_OBJECT
public:
    explicit Form_Serbest_Liste(QWidget* parent = nullptr);

    // The grid to print (Sp_Ismi) with its settings and the list's name; draws page 1 at 60 %.
    void Hazirla(const grid::SpreadGrid* izgara, const SayfaAyarlari& ayar, const QString& listeAdi = {});

    int Aktif_Sayfa_Numarasi() const { return m_sayfa; }
    int Sayfa_Sayisi() const;
    double AktifOran() const { return m_oran; }
    QString sayfaEtiketi() const;
    void SayfaDegistir(int dugme);  // 0 first, 1 previous, 2 next, 3 last
    void OranSec(int yuzde);        // 10 .. 100
    // The printer dialog (the range, the copies, the page shown), then the chosen pages at zoom 1
    // as the reports print (report::printWithDialog). False when cancelled, refused or failed.
    bool Yazdir();
    QImage sayfaResmi() const;
    // The name the print job carries: the list's top title, else its name.
    QString isAdi() const;

private:
    void ciz();

    const grid::SpreadGrid* m_izgara = nullptr;
    SayfaAyarlari m_ayar;
    QString m_listeAdi;
    int m_sayfa = 1;
    double m_oran = 0.6;
    QComboBox* m_oranKutusu = nullptr;
    QLabel* m_resim = nullptr;
    QLabel* m_etiket = nullptr;
    QPushButton* m_dugmeler[4] = {};
};

}  // namespace nuvri::freelists
