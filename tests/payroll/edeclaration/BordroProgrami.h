// The separate payroll program's folder as the combined e-declaration finds it: SABIT.MDB with
// the declaration constants, the SGK document types, the personnel types and the units, and per
// unit and year a BORDRO.MDB with the month settings, difference months, staff and the pay tables.
// Written with plain SQL, as another program would have left them.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QVariantList>

namespace nuvri::test {

// One pay row of a month (salary, partial month or extra lessons).
struct BordroTutari {
    double brut = 0;
    double damgaMatrahi = 0;
    double damgaVergisi = 0;
    double agi = 0;
    double gelirVergisi = 0;
    double vergiMatrahi = 0;
    double sgkMatrahi = 0;
    int gun = 0;
    int eksikGun = 0;
    QString eksikGunNedeni;
    QString istirahat;
    QString cikisNedeni;
};

struct BordroPersoneli {
    int siraNo = 1;
    int ay = 1;
    int tur = 2; // Per_Ucretli
    QString durum = QStringLiteral("01-Kadrolu");
    QString ilkGiris;    // yyyy-MM-dd or empty
    QString islemTarihi; // yyyy-MM-dd or empty
    QString tc = QStringLiteral("10000000146");
    QString ad = QStringLiteral("Mehmet");
    QString soyad = QStringLiteral("Kara");
    QString sakatlik;
    QString sskNo = QStringLiteral("1234567");
    QString meslek = QStringLiteral("2320.01");
};

class BordroProgrami {
public:
    explicit BordroProgrami(const QString& klasor) : m_klasor(klasor) {}

    QString klasor() const { return m_klasor; }
    // SABIT.MDB: the SGK types 01, 02 and 07, personnel types 2 ("05510", type 1) and 11
    // ("00000", type 2) only, no unit yet. Without `vergiDairesiAlani` BEYANNAME_SABIT lacks
    // VERGI_DAIRESI_KODU.
    void sabitYaz(bool vergiDairesiAlani = true);
    // A unit in SABIT.MDB's list, with a BORDRO.MDB for the year when `yil` is not 0.
    void birimEkle(const QString& no, const QString& ad, int yil);
    QString birimYolu(const QString& no, int yil) const;

    void sabitAy(const QString& birim, int yil, int ay, const QString& sicilNo,
                 bool aylikHesapla = true);
    void ekDersDonemi(const QString& birim, int yil, int ay, int ayri);
    void farkAyi(const QString& birim, int yil, int ay, int farkAyi, const QString& aciklama);
    void personel(const QString& birim, int yil, const BordroPersoneli& p);
    // `tablo`: Personel_Aylik_Hesap or Personel_Kistel.
    void aylik(const QString& birim, int yil, const QString& tablo, int ay, int sira,
               const BordroTutari& t);
    void ekDers(const QString& birim, int yil, int ay, int sira, const BordroTutari& t);
    void fazlaMesai(const QString& birim, int yil, int ay, int sira, double ucret, double damga,
                    double gelir, double matrah);
    void egitimOdenegi(const QString& birim, int yil, int sira, double tutar, double damga);

    void sql(const QString& birim, int yil, const QString& komut, const QVariantList& p = {});
    // A writable connection of the unit's database, for loading many rows in one transaction.
    db::Database baglanti(const QString& birim, int yil) const;

private:
    QString m_klasor;
};

} // namespace nuvri::test
