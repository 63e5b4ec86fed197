// "Sosyal Güvence Durum Belgesi": the dependence petition or the social-security status
// certificate, one page per marked student of the chosen classes. Nothing is written.
#pragma once

#include "insurance/statustools/SgkDilekceListesi.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class ogrenci_listesi_Sgk_Bakilmakla_Yukumlu_Dilekcesi : public QDialog {
    Q_OBJECT
public:
    explicit ogrenci_listesi_Sgk_Bakilmakla_Yukumlu_Dilekcesi(QWidget* parent = nullptr);

    grid::SpreadGrid* v2() const { return m_siniflar; }
    grid::SpreadGrid* v1() const { return m_ogrenciler; }
    QCheckBox* Chk_Ayrilan() const { return m_ayrilan; }
    QRadioButton* Opt_Liste(int i) const { return i == 0 ? m_dilekce : m_belge; }
    QLineEdit* wliste_tarihi() const { return m_tarih; }

    void SiniflariYukle();
    void OgrenciGoster();
    void Sirala(DilekceSiralama siralama);
    void ListeAl();
    void reject() override;

    QList<DilekceSatiri> satirlar() const;

private:
    void satirlariGoster(const QList<DilekceSatiri>& satirlar);

    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QCheckBox* m_ayrilan = nullptr;
    QRadioButton* m_dilekce = nullptr;
    QRadioButton* m_belge = nullptr;
    QLineEdit* m_tarih = nullptr;
};

} // namespace nuvri
