// "Öğrenci Bilgi Kontrolü": every student of the school year in one grid, the missing or unknown
// field, branch, class and workplace and a missing job entry date painted, corrections typed in
// the grid and saved together, and the faulty students printed.
#pragma once

#include "students/bulk/Act_Hatali_Kayitlar.h"
#include "students/bulk/OgrenciBilgiKontrol.h"

#include <QColor>
#include <QDialog>

class QProgressBar;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_ogrencibilgi_kontrol : public QDialog {
    Q_OBJECT
public:
    explicit Frm_ogrencibilgi_kontrol(QWidget* parent = nullptr);

    // The paint of a cell whose check failed, and of one whose check passed.
    static QColor hataRengi() { return QColor(0, 255, 255); }
    static QColor dogruRengi() { return QColor(255, 255, 255); }

    grid::SpreadGrid* vaSpread1() const { return m_izgara; }
    grid::SpreadGrid* SPR_LISTE() const { return m_liste; }

    // Fills the grid and paints the failed checks.
    void OgrencileriKontrolEt();
    // "&Kaydet": writes the corrected cells, then fills and checks again.
    void Kaydet();
    // The faulty rows into SPR_LISTE, as "&Liste Al" prints them.
    QList<HataliKayitSatiri> HataliSatirlariAktar();
    // "&Liste Al".
    void ListeAl();
    void reject() override;

private:
    void secimListeleriniDoldur();

    grid::SpreadGrid* m_izgara = nullptr;
    grid::SpreadGrid* m_liste = nullptr;
    QProgressBar* m_ilerleme = nullptr;
    KontrolTanimlari m_tanimlar;
    QList<KontrolSatiri> m_okunan; // the rows as the last check filled them, in grid order
    bool m_okulSgkTarihleri = false;
};

} // namespace nuvri
