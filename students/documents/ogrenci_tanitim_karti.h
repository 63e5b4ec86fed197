// "(Form 5) Öğrenci Tanıtım Kartı": classes, fields (or branches) and workplaces ticked, their
// students listed and ticked, and one introduction card printed per ticked student, with the
// signer, date and notes typed in the window's two panels.
#pragma once

#include "core/documents/BelgePenceresi.h"

#include <QStringList>

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace nuvri {

class Act_OgrenciTanitim_Karti;

class ogrenci_tanitim_karti : public BelgePenceresi {
    Q_OBJECT
public:
    explicit ogrenci_tanitim_karti(QWidget* parent = nullptr);

    grid::SpreadGrid* SpSinif() const { return m_siniflar; }
    grid::SpreadGrid* SpAlan() const { return m_alanlar; }
    grid::SpreadGrid* SpIsletme() const { return m_isletmeler; }
    grid::SpreadGrid* SpOgrenci() const { return m_ogrenciler; }
    grid::SpreadGrid* aciklama() const { return m_aciklama; }
    QLineEdit* Text1() const { return m_imzaci; }
    QLineEdit* wtarih() const { return m_tarih; }
    QGroupBox* Frame3() const { return m_baskiPaneli; }
    QGroupBox* Frame2() const { return m_aciklamaPaneli; }

    // The signer is the coordinator deputy principal again.
    void sabit_goster();
    // Fills the field grid with fields or, when "Dallları Göster" is chosen, with branches.
    void AlanlariDoldur();
    // "&Göster": the students of every ticked class, field (or branch) and workplace.
    void Goster();
    // "&Devam Et": the cards of the ticked students in the preview.
    void Yazdir();
    // What the cards take from the window.
    QStringList aciklamaSatirlari() const;

private:
    void kur();
    void paneliGoster(QGroupBox* panel, bool goster);

    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_alanlar = nullptr;
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    grid::SpreadGrid* m_aciklama = nullptr;
    QRadioButton* m_opAlan = nullptr;
    QRadioButton* m_opDal = nullptr;
    QLineEdit* m_imzaci = nullptr;
    QLineEdit* m_tarih = nullptr;
    QGroupBox* m_baskiPaneli = nullptr;
    QGroupBox* m_aciklamaPaneli = nullptr;
};

} // namespace nuvri
