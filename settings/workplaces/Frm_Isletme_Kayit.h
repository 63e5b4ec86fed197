// "İŞLETME KAYITLARI": the workplaces of the school year. A letter-filtered workplace grid,
// the record of the workplace on screen, its coordinator teachers and their students, the
// rename panel, the list panel with its printed list, and the bank and student windows.
//
// The change flag is empty (nothing to save), "Y" (a new workplace is being typed) or "E"
// (edited); leaving a changed workplace asks whether to save it first.
#pragma once

#include "core/lib/SatirBirlestirme.h"

#include <QDialog>
#include <QHash>
#include <QString>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

struct IsletmeEkrani;

class Frm_Isletme_Kayit : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Isletme_Kayit(QWidget* parent = nullptr);

    // The change flag: "", "Y" or "E".
    const QString& degisiklikBayragi() const { return m_bayrak; }
    // The name of the workplace on screen, and its row in the workplace grid.
    const QString& mevcutIsletme() const { return m_mevcutIsletme; }
    int mevcutSatir() const { return m_mevcutSatir; }

    void ListeleriDoldur();
    void IsletmeTipleriDoldur();
    void SemtleriDoldur();
    void IlleriDoldur();
    void IlceleriDoldur();
    void IsletmeListesiDoldur();
    void IsletmeEkraniTemizle();
    void IsletmeGoster();
    void OgretmenOgrencileriDoldur();
    // Saves the screen; false when the save was refused or failed (the screen stays).
    bool IsletmeKaydet();
    // Asks whether to save a changed workplace; false when the caller must stop.
    bool DegisiklikSor();
    // The print grid of the list panel.
    void IsletmeListesiHazirla();

    // Buttons and panels.
    void YeniKayit();
    void KayitSil();
    void AdDegistirPaneli();
    void AdDegistirTamam();
    void ListePaneli();
    void ListeYazdir();
    void OgrenciKayit();
    void OgrenciAtama();
    void BankaTanimlari();
    void BankaSec();
    void OgrenciSayilariDuzelt();
    void SekmeDegisti(int sekme);
    void Cikis();
    // Esc and closing the window do what "&Çıkış (Esc)" does.
    void reject() override;

    // The student windows the record window opens, offered by a later part of the program;
    // their buttons stay disabled while no such window is registered.
    static QString ogrenciKayitPenceresi() { return QStringLiteral("ogrenci_bilgi_kayit"); }
    static QString topluAtamaPenceresi() { return QStringLiteral("Frm_OgrenciTopluBilgiAtama"); }

protected:
    bool eventFilter(QObject* izlenen, QEvent* olay) override;

private:
    void arayuzuKur();
    QWidget* formuKur();
    void panelleriKur();
    void baglantilariKur();
    void acilis();

    IsletmeEkrani ekraniOku() const;
    void ekranaYaz(const IsletmeEkrani& ekran);
    void degisti();
    void koordinatorleriDoldur();
    // After a child window: the workplace again, or only its grids and bank text while the
    // screen holds unsaved changes.
    void yenidenGoster();
    void dogumTarihiDenetle();
    bool kayitliIsletmeVar() const;

    QTabBar* m_sekmeler = nullptr;
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_ogretmenler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QCheckBox* m_ogrencisizler = nullptr;
    QLineEdit* m_ad = nullptr;
    QComboBox* m_tip = nullptr;
    QComboBox* m_semt = nullptr;
    QComboBox* m_il = nullptr;
    QComboBox* m_ilce = nullptr;
    QHash<QString, QLineEdit*> m_kutular;  // by column
    QPlainTextEdit* m_dusunceler = nullptr;
    QLineEdit* m_banka = nullptr;
    QCheckBox* m_hesapSecimi = nullptr;
    QCheckBox* m_katkiPayi = nullptr;
    QPushButton* m_ogrenciKayit = nullptr;
    QPushButton* m_ogrenciAtama = nullptr;

    QGroupBox* m_adPaneli = nullptr;
    QLineEdit* m_eskiAdi = nullptr;
    QLineEdit* m_yeniAdi = nullptr;
    QGroupBox* m_listePaneli = nullptr;
    QRadioButton* m_adaGore = nullptr;
    QRadioButton* m_semteGore = nullptr;
    grid::SpreadGrid* m_yazdirmaListesi = nullptr;

    QString m_mevcutIsletme;
    int m_mevcutSatir = 0;
    // The workplace on screen as it was stored when shown, for the save to merge with the row
    // another clerk may have changed since; none while a new workplace is typed.
    std::optional<SatirAnligi> m_anlik;
    QString m_bayrak;
    int m_sonSekme = 0;
    bool m_yukleniyor = false;
    bool m_soruyor = false;
};

}  // namespace nuvri
