// "Öğrenci Genel Listesi": every student of the year in one grid, filtered by leaving and by
// age group, sorted by one of seven orders, printed with the totals of students, girls, boys
// and of those older and younger than 16.
#pragma once

#include "core/documents/BelgePenceresi.h"
#include "core/documents/IzgaraBelgesi.h"

#include <QDate>

class QRadioButton;

namespace nuvri {

namespace genel_sutunu {
constexpr int Numara = 1;
constexpr int Adi = 2;
constexpr int Soyadi = 3;
constexpr int Cinsiyet = 4;
constexpr int Sinif = 5;
constexpr int AlanDal = 7;
constexpr int Yas = 8;
constexpr int SgkNo = 9;
constexpr int Isletme = 10;
constexpr int Baslama = 11;
constexpr int Koordinator = 12;
} // namespace genel_sutunu

enum class GenelYasSecimi { Tumu, YirmidenKucuk, YirmiVeUzeri };

// Whether a student with this leaving date is listed while those who left are left out: an
// empty date, one not of the stored ddmmyyyy form, today or a later day are.
bool AyrilisTarihiListelenir(const QString& ayrilis, const QDate& bugun);

class ar_ogrenci_Listesi : public report::ReportHandler {
public:
    explicit ar_ogrenci_Listesi(const grid::SpreadGrid& ogrenciler);

    static QString raporAdi() { return QStringLiteral("ar_ogrenci_Listesi"); }
    static QString disaAktarmaAdi() { return QStringLiteral("OGRENCI_GENEL_LISTESI"); }

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    IsaretliSatirOkuyucu m_okuyucu;
    int m_sonraki = 1;
    int m_sayac = 0;
    int m_kiz = 0;
    int m_erkek = 0;
    int m_buyuk = 0;
    int m_kucuk = 0;
};

class ogrenci_istatistik_listesi : public BelgePenceresi {
    Q_OBJECT
public:
    explicit ogrenci_istatistik_listesi(QWidget* parent = nullptr);

    grid::SpreadGrid* v2() const { return m_ogrenciler; }

    // Fills the grid by the filters, then applies the chosen order.
    void OGRENCI_YUKLE();
    void Sirala();
    void ListeAl();

private:
    void basliktanSirala(int sutun);

    grid::SpreadGrid* m_ogrenciler = nullptr;
    QCheckBox* m_ayrilan = nullptr;
    QList<QRadioButton*> m_yaslar;
    QList<QRadioButton*> m_siralar;
    bool m_artan = false;
};

} // namespace nuvri
