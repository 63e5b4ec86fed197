// The free list window of one subject (students, coordinator teachers, workplaces): stored
// lists by name, the subject's fields, the chosen columns with their bounds and headings, and
// the result grid a run fills.
#pragma once

#include "freelists/SerbestListeCalistir.h"
#include "freelists/SerbestListeKonusu.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri::db {
class Error;
}

namespace nuvri::freelists {

class SerbestListeDeposu;

// Tells the user that a definition file cannot be read (damaged, or an earlier installation's
// file the reader refuses); the file stays as it is.
void SerbestListeDosyasiAcilamadi(const db::Error& e, const QString& yol);

class Form_Serbest_Listeleme : public QDialog {
    Q_OBJECT
public:
    Form_Serbest_Listeleme(const SerbestListeKonusu& konu, QWidget* parent = nullptr);
    ~Form_Serbest_Listeleme() override;

    // False when the subject's definition file could not be read: the user was told, and the
    // window does not open (exec returns at once).
    bool acildi() const { return m_depo != nullptr; }
    int exec() override;

    const SerbestListeKonusu& konu() const { return m_konu; }
    SerbestListeDeposu& Db_Listeler() { return *m_depo; }
    QString Aktif_Liste_Adi;

    grid::SpreadGrid* vaSpread1() const { return m_adlar; }
    grid::SpreadGrid* vaSpread2() const { return m_alanlar; }
    grid::SpreadGrid* vaSpread3() const { return m_secilenler; }
    grid::SpreadGrid* vaSpread4() const { return m_sonuc; }
    QCheckBox* chk_ayrilanOgrenciler() const { return m_ayrilan; }
    QPushButton* dugme(const QString& ad) const;  // by control name
    QString satirGenisligi() const;                // Label1(3)

    void ListeSec(int satir);       // a click in the names grid
    void YeniListe();               // "Yeni Liste"
    void ListeAc();                 // "Liste Aç"
    void ListeKaydet();             // "Liste Kaydet"
    void ListeSil();                // "Liste Sil"
    void ListeAl();                 // "Liste Al"
    void DokumAl();                 // "Döküm Al"
    void ExceleAktar();             // "Excele Aktar"
    void Ekle();                    // ">"
    void HepsiniEkle();             // ">>"
    void Cikar();                   // "<"
    void HepsiniCikar();            // "<<"
    void Yukari();
    void Asagi();
    void AlanIsaretle(int satir);   // a click on a field row
    void SecimIsaretle(int satir);  // a click in column 1 of the chosen grid
    int alanIsareti() const { return m_alanIsareti; }
    int secimIsareti() const { return m_secimIsareti; }
    // The chosen grid's rows as the run and the store take them.
    std::vector<SecilenSutun> secilenSutunlar() const;

private:
    void alanlariDoldur();
    void secileneTasi(int alanSatiri);
    int alanaGeriTasi(int secimSatiri);  // appends the chosen row's field to the field grid
    void izgaralariBosalt();
    void toplamaEkle(int boy);
    void isaretleriBoya();
    void excelDurumu(bool acik);
    void bekleyenSatiriKaldir();
    bool bekleyenVar() const;
    void mesaj(const QString& metin);

    SerbestListeKonusu m_konu;
    std::unique_ptr<SerbestListeDeposu> m_depo;
    grid::SpreadGrid* m_adlar = nullptr;
    grid::SpreadGrid* m_alanlar = nullptr;
    grid::SpreadGrid* m_secilenler = nullptr;
    grid::SpreadGrid* m_sonuc = nullptr;
    QGroupBox* m_secimCercevesi = nullptr;
    QLabel* m_toplam = nullptr;
    QCheckBox* m_ayrilan = nullptr;
    QPushButton* m_yeni = nullptr;
    QPushButton* m_ac = nullptr;
    QPushButton* m_kaydet = nullptr;
    QPushButton* m_sil = nullptr;
    QPushButton* m_al = nullptr;
    QPushButton* m_dokum = nullptr;
    QPushButton* m_excel = nullptr;
    QPushButton* m_ekle = nullptr;
    int m_toplamBoy = 0;
    int m_alanIsareti = 0;
    int m_secimIsareti = 0;
    int m_acikSatir = 0;       // the names grid row being edited (0: none)
    int m_seciliSatir = 0;     // the names grid's current row
};

}  // namespace nuvri::freelists
