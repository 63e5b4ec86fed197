// "TÜM KURUMLARDA ÖĞRENCİ ARAMA": a student looked for by number, TC number and names in every
// school of the installation, in the working school year or the ticked ones, and the student of
// the active row copied into the working school.
#pragma once

#include "students/bulk/OgrenciArama.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_OgrenciArama : public QDialog {
    Q_OBJECT
public:
    // Columns of the results grid.
    enum Sutun { KurumAdi = 1, Numara, Tc, Adi, Soyadi, Sinif, Resim, KurumKodu, Yil };

    explicit Frm_OgrenciArama(QWidget* parent = nullptr);

    grid::SpreadGrid* spr_donem() const { return m_donemler; }
    grid::SpreadGrid* SPR_OGRENCI() const { return m_sonuclar; }

    // The ticked school years; none when no row is ticked (the working year is searched).
    QStringList SeciliDonemler() const;
    void DonemleriDoldur();
    void Ara();   // "ÖĞRENCİ ARA"
    void Aktar(); // "ÖĞRENCİYİ BU KURUMA AKTAR"

private:
    QLineEdit* m_numara = nullptr;
    QLineEdit* m_tc = nullptr;
    QLineEdit* m_adi = nullptr;
    QLineEdit* m_soyadi = nullptr;
    QCheckBox* m_tumDonemler = nullptr;
    grid::SpreadGrid* m_donemler = nullptr;
    grid::SpreadGrid* m_sonuclar = nullptr;
};

} // namespace nuvri
