// The grade entry window (menu item "(Form 8, 8/a, 8/b, 8/c, 8/d) Puan Bildirim Formları"):
// four tick grids select the student list v3; the frame FRA_BECERI keeps the students' grades
// in Puanlar through the grade grid; the print frame frmRapor prints the Form 8 family from
// the list and mails the term sheets. The rules live in PuanHesabi, PuanKayitlari,
// PuanListeleri, PuanRaporlari and PuanPostalama; this class is their face.
#pragma once

#include "core/documents/BelgePenceresi.h"
#include "students/grades/PuanKayitlari.h"
#include "students/grades/PuanRaporlari.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace nuvri {

class IsaretResimCifti;

class puan_bildirim_formu : public BelgePenceresi {
    Q_OBJECT
public:
    explicit puan_bildirim_formu(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_isletmeler; }
    grid::SpreadGrid* v2() const { return m_siniflar; }
    grid::SpreadGrid* vaSprAlan() const { return m_alanlar; }
    grid::SpreadGrid* vaSprKoor() const { return m_koordinatorler; }
    grid::SpreadGrid* v3() const { return m_ogrenciler; }
    grid::SpreadGrid* SprOgrenci() const { return m_puanIzgarasi; }
    const ListeSatirlari& liste() const { return m_liste; }
    bool degisti() const { return m_degisti; }

    // A tick grid's tick column changed: its filter list and the student query again (v1 also
    // sorts in mode 1).
    void IsaretDegisti(grid::SpreadGrid* izgara);
    // OgrenciListesiniYukle into v3.
    void OgrenciListesiniYukle(const QString& koordinator = QString());
    void OgrenciListesiniSirala(int mod);

    // CMD_BECERI, CMD_KAPAT, CMD_KAYDET, CMD_YAZDIR.
    void BeceriPuanlari();
    void BeceriKapat();
    bool PUANLARI_KAYDET();
    void BeceriYazdir();
    // PuanGirisKolonlariniAyarla from the CHK_PUAN boxes.
    void PuanGirisKolonlariniAyarla();
    QList<int> acikSutunlar() const { return m_acikSutunlar; }
    // SatirPuanlariniHesapla on the grade grid's active row.
    void SatirPuanlariniHesapla();
    // The unsaved-grades question: true to go on, false when cancelled.
    bool DegisiklikleriSor();

    // Command2, cmdCikis, cmdRaporAl, CMD_EPOSTA_GONDER.
    void RaporCercevesiniAc();
    void RaporCercevesiniKapat();
    void RaporAl();
    void EPostaGonder();
    void OnayBilgileriniOku();
    void OnayBilgileriniYaz();
    PuanBelgesi seciliBelge() const;

    // Esc closes the print frame while it is open (its "Ç&ıkış (Esc)"), else the window.
    void reject() override;

protected:
    void cikisAdimlari() override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

private:
    QWidget* anaCerceveyiKur();
    QGroupBox* beceriCercevesiniKur();
    QGroupBox* raporCercevesiniKur();
    void tickGridBagla(grid::SpreadGrid* izgara, IsaretResimCifti* resimler);
    PuanSuzgeci suzgec() const;
    PuanBaskiSecenekleri baskiSecenekleri() const;
    PuanBaskiGirdisi baskiGirdisi() const;
    void listeyiGoster();
    void PuanTablosunuDoldur();
    ListeSatirlari puanSatirlari() const;
    void satiriYaz(int satir, const QStringList& hucreler);
    // The grades as stored after a save, into the rows of their students.
    void kayitliPuanlariGoster(const PuanAnligi& kayitli);
    bool puanTusu(int tus, const QString& metin);
    void hucredenAyrildi(int satir, int sutun, int yeniSatir, int yeniSutun);
    void yerlestir();

    QWidget* m_anaCerceve = nullptr;
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_alanlar = nullptr;
    grid::SpreadGrid* m_koordinatorler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QCheckBox* m_ayrilan = nullptr;
    ListeSatirlari m_liste;
    bool m_toptanIsaret = false;

    QGroupBox* m_beceri = nullptr;
    grid::SpreadGrid* m_puanIzgarasi = nullptr;
    QList<QCheckBox*> m_puanKutulari;
    QList<int> m_acikSutunlar;
    bool m_degisti = false;
    PuanAnligi m_anlik; // the grades as read or saved, for the merge of the next save

    QGroupBox* m_rapor = nullptr;
    QList<QRadioButton*> m_belgeler;
    QCheckBox* m_ogrenciBaz = nullptr;
    QPushButton* m_epostaDugmesi = nullptr;
    QRadioButton* m_donem1 = nullptr;
    QLineEdit* m_okulAdi = nullptr;
    QLineEdit* m_dersYili = nullptr;
    QLineEdit* m_okulMuduru = nullptr;
    QLineEdit* m_koordMudurYard = nullptr;
    QLineEdit* m_tarih = nullptr;
    QLineEdit* m_baskan = nullptr;
    QLineEdit* m_baskanGorevi = nullptr;
    QList<QLineEdit*> m_onayKutulari; // in ONAY_FORM8.INI's order
    QString m_mudur;                  // as loaded when the window opened
    QString m_koordMudur;
};

} // namespace nuvri
