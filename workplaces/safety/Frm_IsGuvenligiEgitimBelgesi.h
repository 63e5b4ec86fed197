// "İŞ GÜVENLİĞİ EĞİTİM BELGESİ": the work-safety training certificates of the students of the
// ticked classes — listed with or without one, numbered from the highest stored number,
// stored as they are printed, cancelled — and their list.
#pragma once

#include "core/documents/BelgePenceresi.h"
#include "core/lib/ProgressHelpers.h"
#include "platform/report/Collector.h"
#include "workplaces/safety/IsGuvenligiRaporlari.h"

#include <QList>
#include <functional>
#include <optional>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QRadioButton;

namespace nuvri {

class IsaretResimCifti;
struct BelgeKaydi;

class Frm_IsGuvenligiEgitimBelgesi : public BelgePenceresi {
    Q_OBJECT
public:
    explicit Frm_IsGuvenligiEgitimBelgesi(QWidget* parent = nullptr);

    grid::SpreadGrid* SPR_SINIF() const { return m_siniflar; }
    grid::SpreadGrid* SPR_OGRENCI() const { return m_ogrenciler; }
    grid::SpreadGrid* SPR_LISTE() const { return m_liste; }

    // The list of the ticked classes with the chosen option.
    void BelgeListesiniYukle();
    // The class ticks read again, then the list.
    void siniflariOkuVeListele();
    // "Başlangıç Sayı Bul".
    void BaslangicSayisiniBul();
    // "Öğrencilere Sayı Sıra No Ataması Yap".
    void SiraAtamasiYap();
    // "İşaretli Öğrencilerin Eğitimini İptal Et".
    void EgitimiIptalEt();
    // "Daha Önceki Yıllardan Belge Alanları Getir": the earlier years' certificates of the
    // listed classes' students without one; a year database that cannot be read is named.
    void OncekiYilBelgeleriniGetir();
    // "Daha Önceki Yıllara Ait Bilgileri KAYDET": the ticked findings, in one go.
    void OncekiYilBelgeleriniKaydet();
    // "Yazdır" of the list.
    void ListeyiYazdir();

    // Empties SPR_LISTE and copies into it the ticked rows of SPR_OGRENCI of the class, in
    // order; the count of rows copied.
    int SinifSatirlariniKopyala(const QString& sinif);
    // Stores the certificates of the rows of SPR_LISTE, all or none: the training length is
    // checked first and a student no longer found stops it, each with a message. True when
    // stored.
    bool BelgeleriKaydet(const QList<int>& satirlar);
    // "Yazdır" of the group "2024 ve Sonrası": the certificates (stored first, all classes in
    // one go, when "Almayan Öğrenciler" is chosen) and the rules pages, class by class, in one
    // preview.
    void BelgeleriYazdir2024();
    // "Yazdır" of the group "2023 ve Öncesi": per student the EK-1 certificate and the two
    // instruction pages, per class the two minutes pages and the class's signature list.
    void BelgeleriYazdirEski();
    // The collector the document prints gather their pages in; its paper is set for one print
    // and put back afterwards.
    report::Collector& toplayici() { return m_toplayici; }
    // The training length as stored, or none after telling the user what is wrong.
    std::optional<int> egitimSuresi();

    bool alanlarSecili() const;

protected:
    void cikisAdimlari() override;

private:
    using SinifSayfalari = std::function<void(const QString& sinif, int satirSayisi,
                                              BaskiDuzenleri& duzenler,
                                              const IsGuvenligiPencereBilgileri& bilgiler)>;
    // One document print after the right was checked: the question when the certificates of
    // students without one are printed, the pages of every ticked class (its rows copied into
    // SPR_LISTE), which the clerk may stop in the progress frame, then the store of those
    // certificates and one preview; a stopped print stores and shows nothing.
    void belgeBas(bool katilim, const SinifSayfalari& sinifSayfalari);
    // The bar at row `satir` of `n` of the class; false once the clerk stopped the print.
    bool satirAdimi(int satir, int n);
    void ekle(BaskiDuzenleri& duzenler, const QString& ad, report::ReportHandler& isleyici,
              bool kendiKagidi);
    bool kaydet(const QList<BelgeKaydi>& belgeler);
    // The codes of the ticked classes of the class grid, in grid order.
    QStringList isaretliSinifKodlari() const;
    bool belgeKaydiOnayi();
    void katilimCercevesi(bool goster);
    void secenekDegisti();
    void dugmeDurumlari(bool almayanlar);
    void yilEtiketi();

    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    grid::SpreadGrid* m_liste = nullptr;
    QStringList m_isaretliSiniflar;

    QLineEdit* m_egitimSuresi = nullptr;
    QDateEdit* m_belgeTarihi = nullptr;
    QLabel* m_yil = nullptr;
    QLineEdit* m_belgeSayi = nullptr;
    QLineEdit* m_egitimYeri = nullptr;
    QLineEdit* m_egitimVeren = nullptr;
    QComboBox* m_alanSefi = nullptr;
    QLineEdit* m_guvenlikNo = nullptr;
    QRadioButton* m_alanlar = nullptr;
    QRadioButton* m_almayanlar = nullptr;
    QCheckBox* m_istenAyrilan = nullptr;
    QCheckBox* m_imza = nullptr;

    QGroupBox* m_katilimCercevesi = nullptr;
    QList<QRadioButton*> m_listeTipi;
    QCheckBox* m_katilim1 = nullptr;
    QCheckBox* m_kurallar1 = nullptr;
    QCheckBox* m_katilim = nullptr;
    QCheckBox* m_talimat = nullptr;
    QCheckBox* m_tutanak = nullptr;
    QCheckBox* m_okulAdi = nullptr;
    QPushButton* m_belgeYazdir = nullptr;
    BaskiGostergesi m_gosterge;
    UzunIslem* m_islem = nullptr; // the print being built, which the clerk may stop
    report::Collector m_toplayici;

    QPushButton* m_eskiGetir = nullptr;
    QPushButton* m_eskiKaydet = nullptr;
    QPushButton* m_siraAtama = nullptr;
    QPushButton* m_iptal = nullptr;
};

} // namespace nuvri
