// The military deferment form (Form 16): the student grid's row (with what the clerk typed
// into it), the side panel's reading of a row, and the layout of the form for one student.
#pragma once

#include "core/documents/IzgaraBelgesi.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace nuvri {
namespace db {
class Recordset;
}

namespace askerlik_sutunu {
constexpr int Tc = 1;
constexpr int Adi = 2;
constexpr int Soyadi = 3;
constexpr int DogumTarihi = 4;
constexpr int DogumYeri = 5;
constexpr int BabaAdi = 6;
constexpr int Adres = 11;
constexpr int GittigiBelge = 13;
constexpr int Seviyesi = 14;
constexpr int Notlar = 15;
constexpr int AyrilmaTarihi = 17;
constexpr int Il = 18;
constexpr int Ilce = 19;
constexpr int MahalleKoy = 20;
constexpr int CiltNo = 21;
constexpr int AileSiraNo = 22;
constexpr int SiraNo = 23;
constexpr int AskerlikSubesi = 24;
constexpr int OgrenimDurumu = 25;
constexpr int Dali = 26;
constexpr int Isyeri = 27;
constexpr int IsyeriAdresi = 28;
constexpr int IseGiris = 29;
constexpr int Sayi = 30;
} // namespace askerlik_sutunu

// The 30 column headings of the student grid.
QStringList AskerlikSutunBasliklari();
// The 30 cells of the student the recordset stands on (the columns the clerk types empty).
QStringList AskerlikOgrenciHucreleri(const db::Recordset& rs);

// What the side panel shows for a grid row.
struct AskerlikPaneli {
    QString il, ilce, mahalle;         // Text1 to Text3
    QString durum;                     // Text4: "Aktif Öğrenci" when no leaving document is typed
    bool devamMecburiyeti = true;      // Check1
    QString ogrenim;                   // Text5
    int ayrilmaSecenegi = -1;          // Option2: 0 graduated, 2 struck off, 3 left at own request
    bool ayrilmaTarihiGorunur = false; // DTPicker3 shown with the leaving date
    QDate ayrilmaTarihi;
    QString notlar; // Text8
};
// `hucreler` are the row's cells, column 1 first.
AskerlikPaneli AskerlikPaneliHesapla(const QStringList& hucreler);

class AR_KursErtelemeBelgesi : public IzgaraBelgeIsleyicisi {
public:
    // The form of the student in `satir` of the window's grid, with the course's end date.
    AR_KursErtelemeBelgesi(const grid::SpreadGrid& ogrenciler, int satir, const QDate& bitis);

    static QString raporAdi() { return QStringLiteral("AR_KursErtelemeBelgesi"); }
    static QString disaAktarmaAdi() { return QStringLiteral("Belge"); }

    void reportStart(report::Report& rapor) override;

protected:
    void satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;

private:
    QDate m_bitis;
};

} // namespace nuvri
