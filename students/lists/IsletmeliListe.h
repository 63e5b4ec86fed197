// "Öğrenci İşletmeleri Listesi": the students of the ticked workplaces (narrowed to the ticked
// classes) with their workplace's address and telephone, as one continuous landscape list or
// with every workplace on pages of its own. Every listed row prints.
#pragma once

#include "core/documents/BelgePenceresi.h"
#include "core/documents/IzgaraBelgesi.h"

class QRadioButton;

namespace nuvri {

// The columns of the window's student grid.
namespace isletmeli_sutunu {
constexpr int Numara = 1;
constexpr int AdSoyad = 2;
constexpr int Cinsiyet = 3;
constexpr int Sinif = 4;
constexpr int AlanDal = 5;
constexpr int Ogretmen = 6;
constexpr int Isletme = 7;
} // namespace isletmeli_sutunu

// The list: one record per grid row whose number names a student; the sequence runs on over
// the whole list. With `isletmeBasinaSayfa` every workplace starts a new page.
class Act_OgrListesi : public report::ReportHandler {
public:
    Act_OgrListesi(const grid::SpreadGrid& ogrenciler, bool isletmeBasinaSayfa);

    static QString raporAdi() { return QStringLiteral("Act_OgrListesi"); }
    static QString disaAktarmaAdi() { return QStringLiteral("ISLETMELEREGONDERILEN_OGRENCILER"); }

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    IsaretliSatirOkuyucu m_okuyucu;
    bool m_isletmeBasinaSayfa;
    int m_sonraki = 1;
    int m_sira = 0;
    CalismaOgrencileri m_ogrenciler;
};

class ogrenci_listesi_detay : public BelgePenceresi {
    Q_OBJECT
public:
    explicit ogrenci_listesi_detay(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_ogrenciler; }
    grid::SpreadGrid* v2() const { return m_isletmeler; }
    grid::SpreadGrid* v3() const { return m_siniflar; }

    // "&Öğrenci Göster": grouped by workplace in the workplace grid's order, by first name.
    void OgrenciGoster();
    // The "Sıralama" option chosen: its column, then the number.
    void Sirala();
    // "&Liste Al".
    void ListeAl();

private:
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QCheckBox* m_ayriSayfa = nullptr;
    QCheckBox* m_ayrilan = nullptr;
    QList<QRadioButton*> m_siralar;
};

} // namespace nuvri
