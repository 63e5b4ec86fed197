// The student picker "Öğrenci Listesi": one student of the school year chosen from a list
// ordered by number, first name, surname or class between optional bounds, filtered by TC
// number. Callers show it modally and read seciliOgrenci() afterwards: the number comes back
// as stored (trimmed), so "0042" finds student 0042 again.
//
// The copy ogrenci_Listesi_Formu_yedek ("Öğrenciler") has a mark column and no TC filter. It is
// opened by the workplace premium list to look at students: its "&Tamam" shows the first
// marked student (the current row when none is marked) in the student record window, for
// reading only.
#pragma once

#include <QDialog>

#include <array>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class ogrenci_Listesi_Formu : public QDialog {
    Q_OBJECT
public:
    explicit ogrenci_Listesi_Formu(QWidget* parent = nullptr);

    grid::SpreadGrid* vaSpread1() const { return m_izgara; }
    QRadioButton* Op(int i) const { return m_siralama.at(static_cast<size_t>(i)); }
    QLineEdit* Baslangic() const { return m_baslangic; }
    QLineEdit* Bitis() const { return m_bitis; }
    QLineEdit* txt_personelara() const { return m_tcAra; }

    // "&Göster": clears the chosen student and lists the students again, every row shown.
    void Goster();
    // "&Tamam", a double-click on a student's row and Enter in the grid.
    virtual void Tamam();
    // "İ&ptal (Esc)".
    void Iptal();
    void reject() override;
    // Hides the rows whose TC number does not contain the filter text.
    void TcFiltrele();

protected:
    ogrenci_Listesi_Formu(QWidget* parent, bool yedek);
    bool yedek() const { return m_yedek; }
    // The grid column of a student field: the copy's grid has the mark column in front.
    int kolon(int alan) const { return m_yedek ? alan + 1 : alan; }
    void showEvent(QShowEvent* olay) override;
    QHBoxLayout* dugmeDuzeni() const { return m_dugmeler; }

private:
    void kur();

    bool m_yedek = false;
    bool m_ortalandi = false;
    grid::SpreadGrid* m_izgara = nullptr;
    std::array<QRadioButton*, 4> m_siralama{};
    QLineEdit* m_baslangic = nullptr;
    QLineEdit* m_bitis = nullptr;
    QLineEdit* m_tcAra = nullptr;
    QHBoxLayout* m_dugmeler = nullptr;
};

class ogrenci_Listesi_Formu_yedek : public ogrenci_Listesi_Formu {
    Q_OBJECT
public:
    explicit ogrenci_Listesi_Formu_yedek(QWidget* parent = nullptr);

    QPushButton* Command2() const { return m_tumu; }
    // "&Tümü İşaretli" / "Tümü İş&aretsiz".
    void TumunuIsaretle();
    void Tamam() override;
    // The student "&Tamam" shows: the first marked row, else the current row; 0 for none.
    int gosterilecekSatir() const;

private:
    QPushButton* m_tumu = nullptr;
};

}  // namespace nuvri
