// "(Form 4) İşletmelere Gönderilen Öğrenci Listesi": for every ticked workplace, the official
// letter listing the students the school sends there, split by coordinator teacher on request.
// Nothing is stored.
#pragma once

#include "core/documents/BelgePenceresi.h"

class QCheckBox;
class QFrame;
class QLineEdit;

namespace nuvri {

class isletmeye_gonderilen_ogrenci_listesi : public BelgePenceresi {
    Q_OBJECT
public:
    explicit isletmeye_gonderilen_ogrenci_listesi(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_isletmeler; }
    grid::SpreadGrid* v2() const { return m_ogrenciler; }
    grid::SpreadGrid* konu() const { return m_konu; }

    // "&Öğrenci Göster": the students of the ticked workplaces.
    void OgrenciGoster();
    // "&Devam Et": the letters, the students sorted by workplace, teacher and number.
    void DevamEt();
    // Typing a character in the workplace grid: the first workplace from the top whose name
    // starts with it comes to the top and becomes the current cell.
    void HarfleBul(int satir, int sutun, const QString& karakter);

private:
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    grid::SpreadGrid* m_konu = nullptr;
    QCheckBox* m_ayrilan = nullptr;
    QCheckBox* m_ogretmen = nullptr;
    QLineEdit* m_sayi = nullptr;
    QLineEdit* m_tarih = nullptr;
    QFrame* m_konuPaneli = nullptr;
    QFrame* m_baskiPaneli = nullptr;
};

} // namespace nuvri
