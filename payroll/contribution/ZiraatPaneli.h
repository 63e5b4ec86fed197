// FRA_ZIRAAT ("ZİRAAT BANKASI ÖDEME DOSYASI OLUŞTURMA"), the panel of the payroll window that writes
// the month's payments for Ziraat Bankası: the paying institution's settings (kept in
// ZIRAAT_BANKASI_BILGILERI.SS3), the payment's description and date, whose name goes to the bank
// (OPT_HESAP_SAHIBI), the bank grid, and the buttons of the text files and spreadsheets. What it
// writes is made by ZiraatDosyalari.
#pragma once

#include "payroll/contribution/ZiraatDosyalari.h"

#include <QGroupBox>

#include <vector>

class QPushButton;
class QRadioButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class ZiraatPaneli : public QGroupBox {
    Q_OBJECT
public:
    explicit ZiraatPaneli(QWidget* ust);

    grid::SpreadGrid* SPR_BANKA_BILGILERI() const { return m_bankaBilgileri; }
    grid::SpreadGrid* SPR_ODEME_BILGILERI() const { return m_odemeBilgileri; }
    grid::SpreadGrid* SPR_BANKA() const { return m_banka; }
    QRadioButton* OPT_HESAP_SAHIBI(int index) const { return m_hesapSahibi[index]; }
    QPushButton* dugme(const QString& ad) const;

    // The institution's settings from the data root's settings file, when there is one; an empty
    // name becomes the school's (ZiraatBankaBilgileriniYukle).
    void ZiraatBankaBilgileriniYukle();
    // Saves them there (ZiraatBankaBilgileriniKaydet); a failure is told to the user.
    bool ZiraatBankaBilgileriniKaydet();
    // What the month's computation writes: the description of the month and today's date.
    void odemeBilgileriniYaz(const QString& bordroAciklamasi, const QDate& tarih);
    // Builds the bank grid from the payroll's workplace rows (CMD_ZIRAAT); a choice of another
    // name builds it again from the same rows. Reading the part-paid workplaces' students may
    // fail; the user is told and the grid stays empty.
    void bankaIzgarasiniDoldur(const QList<IsletmeIzgaraSatiri>& isletmeSatirlari,
                               const std::vector<KatkiOkulu>& okullar);

    ZiraatBankaBilgileri bankaBilgileri() const;
    ZiraatOdemeBilgileri odemeBilgileri() const;
    HesapSahibiSecimi hesapSahibiSecimi() const;
    const std::vector<ZiraatSatiri>& satirlar() const { return m_satirlar; }

    // The buttons' work: a text file of the bank rows, a spreadsheet (nothing without rows; a
    // refused one is told to the user and leaves any earlier file of its name as it was).
    void textDosyasiYaz(ZiraatDosyaTipi tip);
    void excelDosyasiYaz(int tip);

Q_SIGNALS:
    // "Kapat": the settings are saved, the panel is to be hidden.
    void kapatildi();

private:
    void yenidenDoldur();

    grid::SpreadGrid* m_bankaBilgileri = nullptr;
    grid::SpreadGrid* m_odemeBilgileri = nullptr;
    grid::SpreadGrid* m_banka = nullptr;
    grid::SpreadGrid* m_excel = nullptr;
    QRadioButton* m_hesapSahibi[3] = {};
    std::vector<ZiraatSatiri> m_satirlar;
    QList<IsletmeIzgaraSatiri> m_isletmeSatirlari;
    std::vector<KatkiOkulu> m_okullar;
};

} // namespace nuvri
