// The e-Okul student reading window: lists the students of the chosen classes of one e-Okul
// sub-institution from the pages of the e-Okul browser window, fetches per ticked student the
// general page (foreign language, guardian, area and branch, photo), the civil registry data
// and the parents' data, and saves them into the staging table EOkulOgrenci, from where the
// staged-student transfer window moves them into the year. Opened by the browser window's
// "Öğrenci Bilgileri" button.
#pragma once

#include "eokul/lise/LiseOgrenciAktarimi.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri::eokul {

class LiseIsaretResimleri;

class frmLiseOgrenci : public QWidget {
    Q_OBJECT
public:
    explicit frmLiseOgrenci(QWidget* ust = nullptr);

    grid::SpreadGrid* vaSpreadSiniflar() const { return m_siniflar; }
    grid::SpreadGrid* vaSpreadOgrenciler() const { return m_ogrenciler; }
    QComboBox* eOkulCombo() const { return m_kurumlar; }
    QCheckBox* chkGenel() const { return m_genel; }
    QCheckBox* chkNufus() const { return m_nufus; }
    QCheckBox* chkVeli() const { return m_veli; }
    QCheckBox* chkAnne() const { return m_anne; }
    QCheckBox* chkBaba() const { return m_baba; }
    QCheckBox* chkFoto() const { return m_foto; }
    QCheckBox* CHK_ARATABLO_SIL() const { return m_araTabloSil; }
    QPushButton* cmdGoster() const { return m_goster; }
    QPushButton* CmdAktar() const { return m_aktar; }
    QPushButton* CMD_KAYDET() const { return m_kaydet; }
    QLabel* AciklamaLbl() const { return m_aciklama; }

    // The photo folder: <root>/Data/ResimEOkul/<school>/<year>/.
    QString resimKlasoru() const { return m_resimKlasoru; }
    // Photos that could not be saved in the last fetch, each with its reason.
    QStringList fotografNotlari() const { return m_fotoNotlari; }

    // The page's class list with the pairs saved before.
    void SiniflariListele();
    // The students of the ticked classes.
    void OgrencileriGoster();
    // The ticked information of the ticked students.
    void BilgileriGetir();
    // Saves the ticked students into the staging table; false when nothing was saved.
    bool AraTabloyaKaydet();
    // Saves the photo of the student open in the browser as "<identity>.bmp".
    bool FotografKaydet(const QString& tcKimlikNo);
    // The parents' pages of the ticked students: the mother's ("Anne"), father's ("Baba") or
    // guardian's ("Veli") page of each student that opens into its block, and into the guardian
    // block as well when the "Velisi" column names that parent. No button starts it.
    void VeliBilgileriniGetir(const QString& yakinlik);

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void kurumlariDoldur();
    void kurumSecildi();
    void sinifBasliginaTiklandi(int sutun);
    void sinifHucresiDegisti(int satir, int sutun);
    void bekle(const QString& metin);
    void ilerleme(const QString& metin);
    void bekleBitti();
    void tarayiciyiGizle(bool gizle);
    LiseOgrenciSatiri satirOku(int satir) const;
    void satirYaz(int satir, const LiseOgrenciSatiri& s);
    QList<int> isaretliOgrenciler() const;
    bool ogrenciyiAc(int satir);
    // Runs the step for every ticked student whose page opens (row, number of rows).
    void acilanOgrenciler(const std::function<void(int, int)>& adim);
    void genelAdim();
    void nufusAdim();
    void yakinlarAdimi(bool ilkEvreYalniz);
    // Reads one relative of the row's student into the page routines' gEOkulVeli: the student
    // opened (its general page says who the guardian is, given in `velisi`), then the parent's
    // page. The student stays open for the next relative of the same row.
    bool yakinOku(int satir, const QString& yakinlik, QString& velisi);
    void kapat();
    void aktarimPenceresi();

    QComboBox* m_kurumlar = nullptr;
    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    LiseIsaretResimleri* m_sinifIsaretleri = nullptr;
    LiseIsaretResimleri* m_ogrenciIsaretleri = nullptr;
    QCheckBox* m_genel = nullptr;
    QCheckBox* m_nufus = nullptr;
    QCheckBox* m_veli = nullptr;
    QCheckBox* m_anne = nullptr;
    QCheckBox* m_baba = nullptr;
    QCheckBox* m_foto = nullptr;
    QCheckBox* m_araTabloSil = nullptr;
    QCheckBox* m_aktifler = nullptr;
    QPushButton* m_goster = nullptr;
    QPushButton* m_aktar = nullptr;
    QPushButton* m_kaydet = nullptr;
    QPushButton* m_nuvriAktar = nullptr;
    QPushButton* m_kapat = nullptr;
    QFrame* m_bekleyin = nullptr;
    QLabel* m_aciklama = nullptr;
    QString m_resimKlasoru;
    QStringList m_fotoNotlari;
    int m_yakinSatiri = -1;   // the row whose student yakinOku has open
    QString m_yakinVelisi;    // its guardian as its general page names it
    bool m_baslikDurumu = false;
    bool m_isaretYaziliyor = false;
};

}  // namespace nuvri::eokul
