// The weekly duty schedule window: the coordinator teachers by first letter, the chosen
// teacher's workplaces and students, and the week grid in which the teacher's busy periods are
// marked and workplaces are placed into the free ones; the save, the printed programme and the
// timetable import.
#pragma once

#include "coordination/duty/HaftalikProgram.h"
#include "coordination/duty/OgretmenProgramiRaporu.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabBar;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class GorevCizelgesi : public QDialog {
    Q_OBJECT
public:
    explicit GorevCizelgesi(QWidget* parent = nullptr);

    // The busy colour of the week grid's cells.
    static QColor MesgulRengi();

    void OgretmenListesiDoldur();
    void OgretmenProgramiYukle();
    void IsletmeOgrencileriDoldur();
    // "KAYDET"
    void HaftalikProgramKaydet();
    // "YAZDIR"
    void Yazdir();

    // The marked cells of the week grid: the selected block when more than one cell is
    // selected, else the active cell; the period label column is never one of them.
    HucreListesi IsaretliHucreler() const;
    // The four operations on the marked cells.
    void IsletmeyiAta();
    void IsletmeyiKaldir();
    void HucreleriKapat();
    void HucreleriAc();
    // Enter or Space in the week grid: opens a busy cell's block, closes a free empty one's.
    void HucreyiAcKapa();
    // Item `sira` (1-based, in workplace list order) of the workplaces' pop-up menu.
    void MenudenIsletmeAta(int sira);
    // Shows the teachers of one letter tab.
    void SekmeSec(int sekme);

    // The programme's lines as the grid shows them.
    std::vector<ProgramSatiri> ProgramSatirlari() const;

    const HaftaTablosu& hafta() const { return m_tablo; }
    QString ogretmenAdi() const { return m_ad; }
    QString ogretmenSoyadi() const { return m_soyad; }
    QString seciliIsletme() const { return m_seciliIsletme; }
    grid::SpreadGrid* sprOgretmen() const { return m_ogretmenler; }
    grid::SpreadGrid* sprIsletme() const { return m_isletmeler; }
    grid::SpreadGrid* sprOgrenci() const { return m_ogrenciler; }
    grid::SpreadGrid* sprHaftalik() const { return m_haftalik; }
    QMenu* MnuIsletmeler() const { return m_menu; }

    void reject() override;

private:
    void arayuzuKur();
    void baglantilariKur();
    void haftaTablosuHazirla();
    void haftaGoster();
    void isletmeSaatleriniYaz();
    void menuyuKur(const std::vector<HaftalikIsletme>& isletmeler);
    // The workplaces' pop-up menu at a place on the screen.
    void menuAc(const QPoint& yer);
    void blokIsaretiniKaldir();
    void aktarimAc();
    // Runs a change of the marked cells, then shows the week again.
    template <typename Islem>
    void hucrelereUygula(Islem&& islem, bool blokKalsin);

    QString m_ad;
    QString m_soyad;
    QString m_seciliIsletme;
    HaftaTablosu m_tablo;
    bool m_dolduruluyor = false;

    QTabBar* m_sekmeler = nullptr;
    grid::SpreadGrid* m_ogretmenler = nullptr;
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    grid::SpreadGrid* m_haftalik = nullptr;
    QLineEdit* m_isim = nullptr;
    QLabel* m_foto = nullptr;
    QMenu* m_menu = nullptr;
    QPushButton* m_ata = nullptr;
    QPushButton* m_kaldir = nullptr;
    QPushButton* m_kapat = nullptr;
    QPushButton* m_ac = nullptr;
    QPushButton* m_kayit = nullptr;
    QPushButton* m_yazdir = nullptr;
    QPushButton* m_aktar = nullptr;
    QPushButton* m_cikis = nullptr;
};

}  // namespace nuvri
