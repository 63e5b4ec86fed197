// "İşletmelere Atanan Öğretmenler Listesi": the official letter that tells each ticked workplace
// which coordinator teachers will come and on which weekdays. The subject and body stay from one
// use to the next in ISATOGRTKONU.INI; the number and the date are typed for each letter.
#pragma once

#include "coordination/teacherlists/KoordinatorRaporlari.h"

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_Isletmeye_Atanan_Ogretmenler : public QDialog {
    Q_OBJECT
public:
    // Columns of v2.
    enum Kolon { kIsletme = 1, kOgretmen, kAlanDal, kGunler };

    explicit Frm_Isletmeye_Atanan_Ogretmenler(QWidget* parent = nullptr);

    // v1 refilled with every workplace, none ticked.
    void read_records();
    // The subject and body from the file (made with the defaults on first use).
    void konu_dosyasi_oku();
    // The subject and body written back; false (the user told why) when they could not be.
    bool write_file();
    // "&Öğretmen Göster": v2 rebuilt from the ticked workplaces, top to bottom.
    void ogretmenleri_goster();
    // The letter's texts and v2's rows as the printed letter takes them.
    MektupBilgileri Mektup() const;
    std::vector<AtananOgretmen> ListeSatirlari() const;
    // "Yazdır": write_file, then the letters in the preview.
    void Yazdir();

    grid::SpreadGrid* v1() const { return m_isletmeler; }
    grid::SpreadGrid* v2() const { return m_ogretmenler; }
    QLineEdit* txtSayi() const { return m_sayi; }
    QLineEdit* txtKonu() const { return m_konu; }
    QPlainTextEdit* txtAciklama() const { return m_aciklama; }
    QDateEdit* txtTarih() const { return m_tarih; }

    // CMD_CIKIS, Esc and the title bar: write_file, then the databases are closed. When the texts
    // cannot be written the user may stay.
    void reject() override;

private:
    void konuDegisti();
    void aciklamaDegisti();

    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_ogretmenler = nullptr;
    QLineEdit* m_sayi = nullptr;
    QLineEdit* m_konu = nullptr;
    QPlainTextEdit* m_aciklama = nullptr;
    QDateEdit* m_tarih = nullptr;
    // The last texts the boxes held that the file can store.
    QString m_gecerliKonu;
    QString m_gecerliAciklama;
};

}  // namespace nuvri
