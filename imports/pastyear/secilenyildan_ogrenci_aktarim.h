// An earlier, unfinished form of the carry-over: a year and a school were to be chosen and
// the students, workplaces and coordinator teachers to carry ticked. It copies nothing and
// no menu item opens it; Frm_Gecmis_Yildan_Veri_Aktarimi does the job.
#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class secilenyildan_ogrenci_aktarim : public QDialog {
    Q_OBJECT
public:
    explicit secilenyildan_ogrenci_aktarim(QWidget* parent = nullptr);

    QComboBox* Combo1() const { return m_yil; }
    QComboBox* Combo2() const { return m_kurum; }
    grid::SpreadGrid* ogrenci() const { return m_ogrenci; }
    grid::SpreadGrid* isletme() const { return m_isletme; }
    grid::SpreadGrid* ogretmen() const { return m_ogretmen; }
    QPushButton* Command5() const { return m_ogrenciDugmesi; }
    QPushButton* Command2() const { return m_isletmeDugmesi; }
    QPushButton* Command3() const { return m_ogretmenDugmesi; }

    // "&Göster": reads the two lists and goes no further.
    void Command4_Click();
    // The loaders: every row of the current year database, ticked.
    void OGRENCI_YUKLE();
    void ISLETME_YUKLE();
    void ogretmen_yukle();
    // Sorts the students by seven keys from column `kolon` on, wrapping from 8 to 1.
    void spread_sort(int kolon);

    QString secilenYil() const { return m_secilenYil; }
    QString secilenKurum() const { return m_secilenKurum; }

private:
    QComboBox* m_yil = nullptr;
    QComboBox* m_kurum = nullptr;
    grid::SpreadGrid* m_ogrenci = nullptr;
    grid::SpreadGrid* m_isletme = nullptr;
    grid::SpreadGrid* m_ogretmen = nullptr;
    QPushButton* m_ogrenciDugmesi = nullptr;
    QPushButton* m_isletmeDugmesi = nullptr;
    QPushButton* m_ogretmenDugmesi = nullptr;
    QString m_secilenYil;
    QString m_secilenKurum;
};

}  // namespace nuvri
