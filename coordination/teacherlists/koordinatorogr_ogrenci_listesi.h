// "Koordinator-Öğrenci Listesi": the students whose own coordinator is one of the ticked
// teachers, listed teacher by teacher in the teacher grid's order and printed one group per
// teacher. Extra coordinators assigned through TblAtananKoord are not followed here.
#pragma once

#include "coordination/teacherlists/KoordinatorListeleri.h"
#include "coordination/teacherlists/KoordinatorRaporlari.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QRadioButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class OgretmenSecimIzgarasi;

class koordinatorogr_ogrenci_listesi : public QDialog {
    Q_OBJECT
public:
    // Columns of vaSpread1.
    enum Kolon { kNumara = 1, kAd, kSoyad, kSinif, kAlanDal, kIsletme, kOgretmen };

    explicit koordinatorogr_ogrenci_listesi(QWidget* parent = nullptr);

    // The order the option buttons choose for the student query (none chosen: stored order).
    OgrenciSirasi SeciliSira() const;
    // "&Öğrenci Göster": the student grid rebuilt from the ticked teachers.
    void OgrencileriGoster();
    // The student grid's rows as the printed list takes them.
    std::vector<KoordinatorOgrenciSatiri> ListeSatirlari() const;
    // "&Liste Al".
    void ListeAl();

    OgretmenSecimIzgarasi* ogretmenler() const { return m_ogretmenler; }
    grid::SpreadGrid* vaSpread1() const { return m_ogrenciler; }
    QCheckBox* chkAyrilan() const { return m_ayrilan; }
    QRadioButton* secenek(int no) const { return m_secenekler.value(no - 1); }

    void reject() override;

private:
    OgretmenSecimIzgarasi* m_ogretmenler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QCheckBox* m_ayrilan = nullptr;
    QList<QRadioButton*> m_secenekler;
};

}  // namespace nuvri
