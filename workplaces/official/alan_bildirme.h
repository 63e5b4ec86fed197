// "(Form 2) İşletmelerin Meslek Alanlarını Bildirme Formu": the clerk picks workplaces and
// fields, types the quota the provincial board gave each pair, stores the quotas (they feed the
// Form 1 protocol) and prints the notification letter.
#pragma once

#include "core/documents/BelgePenceresi.h"

class QFrame;
class QLineEdit;
class QStackedWidget;

namespace nuvri {

class alan_bildirme : public BelgePenceresi {
    Q_OBJECT
public:
    explicit alan_bildirme(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_isletmeler; }
    grid::SpreadGrid* v3() const { return m_alanlar; }
    grid::SpreadGrid* vaSpread1() const { return m_giris; }
    grid::SpreadGrid* vaSpread2() const { return m_toplam; }
    bool girisPaneliAcik() const;
    bool baskiPaneliAcik() const;

    // "&Bilgi Göster": the entry grid of the ticked workplaces and fields with their stored
    // quotas; more fields than the grid has columns are refused with a message.
    void BilgiGoster();
    // "Kayıt Edilen &Bilgileri Göster".
    void KayitliBilgileriGoster();
    // "&Kaydet": every pair of the grid replaces the stored quotas; false when nothing was
    // stored (no write right, or a database error, both told).
    bool Kaydet();
    // "&Devam Et": the letter; a date box that holds no date is named and nothing prints.
    void DevamEt();
    // Recomputes the row totals and the totals line.
    void ToplamlariHesapla();

private:
    void girisEnter(int satir, int sutun);

    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_alanlar = nullptr;
    grid::SpreadGrid* m_giris = nullptr;
    grid::SpreadGrid* m_toplam = nullptr;
    QLineEdit* m_planlamaYili = nullptr;
    QLineEdit* m_sayi = nullptr;
    QLineEdit* m_tarih = nullptr;
    QStackedWidget* m_paneller = nullptr;
    QFrame* m_baskiPaneli = nullptr;
};

} // namespace nuvri
