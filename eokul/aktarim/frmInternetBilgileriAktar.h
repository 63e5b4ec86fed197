// "İnternetten Alınan Bilgilerin Sisteme Aktarılması": the students the e-Okul transfer
// program staged, in a tick grid by class and number range; the ticked ones written into the
// year with their classes, fields, branches, parent data and photos, then the duplicate-number
// scan.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class frmInternetBilgileriAktar : public QDialog {
    Q_OBJECT
public:
    explicit frmInternetBilgileriAktar(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_v1; }
    QLineEdit* wbasl_sinif() const { return m_baslSinif; }
    QLineEdit* wbitis_sinif() const { return m_bitisSinif; }
    QLineEdit* wbasl_ogr() const { return m_baslOgr; }
    QLineEdit* wbitis_ogr() const { return m_bitisOgr; }
    QLineEdit* wsecilen_adet() const { return m_secilen; }
    QLabel* Label9() const { return m_durum; }
    QPushButton* Command2() const { return m_goster; }
    QPushButton* Command4() const { return m_aktar; }
    QPushButton* CMD_CIFT_NUMARALAR() const { return m_cift; }
    QToolButton* SelectOgrenci() const { return m_sec; }
    QToolButton* DeselectOgrenci() const { return m_birak; }
    QString resimKlasoru() const { return m_resimKlasoru; }

    void Ogrenci_bulun();
    void Aktar();
    void SinifAktar();
    void SeciliSay();
    void cikis();
    void Command2_Click();
    void SelectOgrenci_Click();
    void DeselectOgrenci_Click();
    void CiftNumaralariGoster();
    void KarsilastirmaGoster();

protected:
    void reject() override;

private:
    void durum(const QString& metin);
    void basligaTiklandi(int sutun);

    grid::SpreadGrid* m_v1 = nullptr;
    QLineEdit* m_baslSinif = nullptr;
    QLineEdit* m_bitisSinif = nullptr;
    QLineEdit* m_baslOgr = nullptr;
    QLineEdit* m_bitisOgr = nullptr;
    QLineEdit* m_secilen = nullptr;
    QLabel* m_durum = nullptr;
    QPushButton* m_goster = nullptr;
    QPushButton* m_aktar = nullptr;
    QPushButton* m_cift = nullptr;
    QPushButton* m_karsilastir = nullptr;
    QPushButton* m_cikis = nullptr;
    QStackedWidget* m_secimler = nullptr;
    QToolButton* m_sec = nullptr;
    QToolButton* m_birak = nullptr;
    QString m_resimKlasoru;
};

} // namespace nuvri
