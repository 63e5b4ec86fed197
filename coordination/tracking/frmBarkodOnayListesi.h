// "Görev Formları Onay Listesi": the tracked forms of one coordinator teacher over a date range,
// by form type and returned state. Forms can be marked returned with a delivery date and saved,
// deleted, and the lists of one or several teachers printed into one preview.
#pragma once

#include "coordination/tracking/BarkodOnayListesiRaporu.h"
#include "coordination/tracking/EvrakTakibi.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QPushButton;
class QRadioButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri::report {
class Collector;
}

namespace nuvri {

class frmBarkodOnayListesi : public QDialog {
    Q_OBJECT
public:
    // Columns of spBelgeler.
    enum Kolon {
        kIptal = 1,
        kBelgeTuru,
        kBelgeKodu,
        kOgretmenAdi,
        kOgretmenSoyadi,
        kIsletme,
        kBelgeTarihi,
        kBarkod,
        kGeldi,
        kTeslimTarihi,
    };

    explicit frmBarkodOnayListesi(QWidget* parent = nullptr);

    // Lists the current teacher's forms with the window's filters.
    void evrak_listesi_yukle();
    // A month chosen in CMB_AY: it becomes the working month of the whole program, and the
    // range its first to its last day.
    void AySecildi(int sira);
    // A tick box of spBelgeler clicked by the user: a form ticked as come back gets the
    // delivery date when it has none.
    void BelgeTiklandi(int satir, int kolon);
    // "&Kaydet", " İptal Et İşaretli Görev Formlarını Sil". Both act on the forms as the list
    // showed them: a form another clerk changed since refuses the change with the clash
    // message; the list is read again after either.
    void evrak_durumu_kaydet();
    void IsaretlileriSil();
    // The ticked teachers' lists (the current teacher's when none is ticked), one teacher after
    // the other, into `toplayici`; returns the number of teachers printed.
    int ListeleriTopla(report::Collector& toplayici);
    // "&Liste Al": the gathered lists in one preview.
    void Yazdir();

    // The rows of the list as the printed list takes them.
    std::vector<BarkodListeSatiri> ListeSatirlari() const;
    // "( <month> Ayı <state> )" for the printed list.
    QString ListeAltBasligi() const;

    grid::SpreadGrid* spOgretmenler() const { return m_ogretmenler; }
    grid::SpreadGrid* spFormlar() const { return m_formlar; }
    grid::SpreadGrid* spBelgeler() const { return m_belgeler; }
    QComboBox* cmbAy() const { return m_ay; }
    QDateEdit* baslamaTarihi() const { return m_baslama; }
    QDateEdit* bitisTarihi() const { return m_bitis; }
    QDateEdit* teslimTarihi() const { return m_teslim; }

    void reject() override;

private:
    void arayuzuKur();
    void baglantilariKur();
    void ogretmenleriDoldur();
    void formlariDoldur();
    static void hepsiniIsaretle(grid::SpreadGrid& izgara, bool isaret);
    // The form shown in a row of spBelgeler, as the list read it.
    const EvrakKaydi* gosterilen(int satir) const;
    // After a save or a delete: the clash message when there was one, and the list read again.
    void degisiklikSonrasi(const std::optional<EvrakDegisikligi>& sonuc);

    bool m_yukleniyor = false;
    // The forms of spBelgeler's rows in order, as the list read them.
    std::vector<EvrakKaydi> m_gosterilen;
    grid::SpreadGrid* m_ogretmenler = nullptr;
    grid::SpreadGrid* m_formlar = nullptr;
    grid::SpreadGrid* m_belgeler = nullptr;
    QComboBox* m_ay = nullptr;
    QDateEdit* m_baslama = nullptr;
    QDateEdit* m_bitis = nullptr;
    QDateEdit* m_teslim = nullptr;
    QRadioButton* m_tumu = nullptr;
    QRadioButton* m_onay = nullptr;
    QRadioButton* m_ret = nullptr;
    QPushButton* m_yazdir = nullptr;
    QPushButton* m_kayit = nullptr;
    QPushButton* m_iptal = nullptr;
    QPushButton* m_cikis = nullptr;
};

}  // namespace nuvri
