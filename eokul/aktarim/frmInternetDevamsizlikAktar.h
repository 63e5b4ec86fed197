// "E-OKUL SİSTEMİNDEN ALINAN DEVAMSIZLIK BİLGİLERİNİN Nuvri SİSTEMİNE AKTARILMASI": every
// student of the year with the working period's day codes that result from merging e-Okul's
// staged absences into the stored ones, his insured-day totals, and the save of the corrected
// codes with the month's insurance rows.
#pragma once

#include "attendance/entry/AktarilanDevamIzgarasi.h"
#include "attendance/entry/DevamOgrencileri.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class frmInternetDevamsizlikAktar : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool isIsletme MEMBER isIsletme)
public:
    // Grid columns: those of every attendance import, then the continuous-absence flag.
    using enum AktarilanDevamSutunlari::Sutun;
    enum { SurekliSutunu = TcSutunu + 1, OncekiIsletmeSutunu };

    explicit frmInternetDevamsizlikAktar(QWidget* parent = nullptr);

    // Every saved code goes into the workplace string.
    bool isIsletme = false;

    grid::SpreadGrid* sprOgrenci() const { return m_ogrenciler; }
    QCheckBox* CHK_ESKI_SIL() const { return m_eskiSil; }
    QLabel* LBL_YIL_AY() const { return m_yilAy; }
    QLabel* LBL_CALISMA_ARALIGI() const { return m_aralik; }
    QLabel* LBL_OGRENCI_SAYISI() const { return m_sayi; }

    void Listele();
    void Kaydet();
    void cmdAySec_Click();
    void GunHucresiDegisti(int satir, int sutun);

protected:
    void reject() override;

private:
    void donemiHazirla();
    void listeyiBosalt();

    grid::SpreadGrid* m_ogrenciler = nullptr;
    QCheckBox* m_eskiSil = nullptr;
    QLabel* m_yilAy = nullptr;
    QLabel* m_aralik = nullptr;
    QLabel* m_sayi = nullptr;
    std::vector<DevamOgrencisi> m_satirlar;
};

} // namespace nuvri
