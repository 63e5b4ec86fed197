// The month of the payroll tests: two schools, their workplaces and students in March 2023.
#pragma once

#include "payroll/contribution/KatkiDonemi.h"
#include "payroll/contribution/KatkiHesabi.h"
#include "payroll/contribution/KatkiKayitlari.h"
#include "tests/payroll/KatkiTestOrtami.h"

namespace nuvri::test {

// Three of the month's workplaces, by name.
inline const QString kOrtak = QStringLiteral("ORTAK OTOMOTİV");
inline const QString kKucuk = QStringLiteral("KÜÇÜK ATÖLYE");
inline const QString kBuyuk = QStringLiteral("BÜYÜK FABRİKA");

// March 2023 (31 days) in schools 1 and 3:
// - ORTAK OTOMOTİV trains students of both schools: 19 staff in school 1, 20 in school 3;
// - KÜÇÜK ATÖLYE (5 staff) and a public and a declining workplace in school 1;
// - BÜYÜK FABRİKA (50 staff) in school 3.
class KatkiAyiOrtami : public KatkiTestOrtami {
protected:
    void SetUp() override
    {
        KatkiTestOrtami::SetUp();
        isletmeEkle(1, QStringLiteral("ORTAK OTOMOTİV"), 19);
        isletmeEkle(1, QStringLiteral("KÜÇÜK ATÖLYE"), 5);
        isletmeEkle(1, QStringLiteral("DEVLET HASTANESİ"), 300, QStringLiteral("1"));
        isletmeEkle(1, QStringLiteral("İSTEMEYEN LTD"), 8, QStringLiteral("2"), 1);
        isletmeEkle(3, QStringLiteral("ORTAK OTOMOTİV"), 20, QStringLiteral("2"), 0,
                    QStringLiteral("3400012345"));
        isletmeEkle(3, QStringLiteral("BÜYÜK FABRİKA"), 50);

        tam = ogrenci(QStringLiteral("101"), QStringLiteral("10000000101"),
                      QStringLiteral("ORTAK OTOMOTİV"));
        ikiGunYok = ogrenci(QStringLiteral("102"), QStringLiteral("10000000102"),
                            QStringLiteral("ORTAK OTOMOTİV"));
        kucuk = ogrenci(QStringLiteral("103"), QStringLiteral("10000000103"),
                        QStringLiteral("KÜÇÜK ATÖLYE"));
        surekli = ogrenci(QStringLiteral("104"), QStringLiteral("10000000104"),
                          QStringLiteral("ORTAK OTOMOTİV"));
        surekli.surekliDevamsiz = 1;
        hicGitmedi = ogrenci(QStringLiteral("105"), QStringLiteral("10000000105"),
                             QStringLiteral("KÜÇÜK ATÖLYE"));
        tcYok = ogrenci(QStringLiteral("106"), QString(), QStringLiteral("ORTAK OTOMOTİV"));
        kamu = ogrenci(QStringLiteral("107"), QStringLiteral("10000000107"),
                       QStringLiteral("DEVLET HASTANESİ"));
        istemeyen = ogrenci(QStringLiteral("108"), QStringLiteral("10000000108"),
                            QStringLiteral("İSTEMEYEN LTD"));
        isyeriYok = ogrenci(QStringLiteral("109"), QStringLiteral("10000000109"), QString());
        // Left ORTAK on the 10th and came back on the 20th: two periods there, paid on the last.
        ikiDonem = ogrenci(QStringLiteral("110"), QStringLiteral("10000000110"),
                           QStringLiteral("ORTAK OTOMOTİV"));
        ikiDonem.giris = QStringLiteral("20032023");
        for (const KatkiOgrencisi& o : {tam, ikiGunYok, kucuk, surekli, hicGitmedi, tcYok, kamu,
                                        istemeyen, isyeriYok, ikiDonem})
            ogrenciEkle(1, o);
        oncekiIsyeriEkle(1, ikiDonem, QStringLiteral("ORTAK OTOMOTİV"), QStringLiteral("20220901"),
                         QStringLiteral("20230310"));
        devamYaz(1, ikiGunYok, 2023, 3, gunler({6, 7}));
        devamYaz(1, hicGitmedi, 2023, 3, QString(31, u'X'));

        ucuncuOrtak = ogrenci(QStringLiteral("0042"), QStringLiteral("30000000042"),
                              QStringLiteral("ORTAK OTOMOTİV"));
        fabrika = ogrenci(QStringLiteral("301"), QStringLiteral("30000000301"),
                          QStringLiteral("BÜYÜK FABRİKA"));
        ogrenciEkle(3, ucuncuOrtak);
        ogrenciEkle(3, fabrika);
        devamYaz(3, fabrika, 2023, 3, QString(), gunler({13}));
    }

    static KatkiOgrencisi ogrenci(const QString& no, const QString& tc, const QString& isyeri)
    {
        KatkiOgrencisi o;
        o.no = no;
        o.adi = QStringLiteral("Öğrenci") + no;
        o.soyadi = QStringLiteral("Işık");
        o.tc = tc;
        o.isyeri = isyeri;
        return o;
    }

    // How many clash messages ("Kayıt Çakışması") the windows have shown.
    int cakismaSayisi() const
    {
        int n = 0;
        for (const auto& m : m_dialoglar.messages())
            n += m.message.title == u"Kayıt Çakışması";
        return n;
    }

    // The full run of the working month with every school ticked.
    KatkiAyiSonucu ayiHesapla(const KatkiSecenekleri& s = {})
    {
        return KatkiPaylariniHesapla(KatkiDonemiOku(), okullar(), s);
    }

    KatkiHesapSonucu hesapla(const KatkiSecenekleri& s = {})
    {
        const std::vector<KatkiOkulu> o = okullar();
        return KatkiOgrencileriniHesapla(KatkiIsletmeleriniTopla(o, false), o, s);
    }

    KatkiOgrencisi tam, ikiGunYok, kucuk, surekli, hicGitmedi, tcYok, kamu, istemeyen, isyeriYok,
        ikiDonem, ucuncuOrtak, fabrika;
};

} // namespace nuvri::test
