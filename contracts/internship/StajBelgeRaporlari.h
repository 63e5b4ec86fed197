// The five internship documents: one page per ticked row of the opening window's student grid
// (grid walk), with the school's logo and, where the page has one, the student's photo.
#pragma once

#include "core/documents/IzgaraBelgesi.h"

#include <QStringList>

namespace nuvri {

// What every internship document shares: the logo at the start, the photo of each row's
// TC number (column 6; only an 11-digit number names a file).
class StajBelgeIsleyicisi : public IzgaraBelgeIsleyicisi {
public:
    using IzgaraBelgeIsleyicisi::IzgaraBelgeIsleyicisi;

    void reportStart(report::Report& rapor) override;

protected:
    void satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir) final;
    virtual void ogrenciyiYaz(report::Report& rapor, const IsaretliSatirOkuyucu& satir) = 0;
};

// The letter to the workplace with the parent's petition.
class AR_S_STAJMEKTUBU : public StajBelgeIsleyicisi {
public:
    struct Girdiler {
        QString tarih;
        QString gun;
        QString sayi;
        QString baslama;
        QString bitis;
    };
    AR_S_STAJMEKTUBU(const grid::SpreadGrid& ogrenciler, Girdiler girdiler);
    static QString raporAdi() { return QStringLiteral("AR_S_STAJMEKTUBU"); }
    void reportStart(report::Report& rapor) override;

protected:
    void ogrenciyiYaz(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;

private:
    Girdiler m_girdiler;
};

// The coordinator teacher's check sheet.
class AR_S_STAJ : public StajBelgeIsleyicisi {
public:
    AR_S_STAJ(const grid::SpreadGrid& ogrenciler, QString listeTarihi);
    static QString raporAdi() { return QStringLiteral("AR_S_STAJ"); }
    void reportStart(report::Report& rapor) override;

protected:
    void ogrenciyiYaz(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;

private:
    QString m_listeTarihi;
};

// The workplace's evaluation sheet.
class AR_S_STAJDEG : public StajBelgeIsleyicisi {
public:
    AR_S_STAJDEG(const grid::SpreadGrid& ogrenciler, QString listeTarihi);
    static QString raporAdi() { return QStringLiteral("AR_S_STAJDEG"); }
    void reportStart(report::Report& rapor) override;

protected:
    void ogrenciyiYaz(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;

private:
    QString m_listeTarihi;
};

// The workplace's skill evaluation sheet: the criteria rows and the grading table.
class AR_S_STAJDEG_BECERI : public StajBelgeIsleyicisi {
public:
    // `yariyil` is 1 or 2; `kriterler` the criteria grid's rows 1 to 22.
    AR_S_STAJDEG_BECERI(const grid::SpreadGrid& ogrenciler, QString listeTarihi, int yariyil,
                        QStringList kriterler);
    static QString raporAdi() { return QStringLiteral("AR_S_STAJDEG_BECERI"); }
    void reportStart(report::Report& rapor) override;

protected:
    void ogrenciyiYaz(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;

private:
    QString m_listeTarihi;
    int m_yariyil;
    QStringList m_kriterler;
};

// The end-of-internship evaluation.
class AR_S_STAJSONU1 : public StajBelgeIsleyicisi {
public:
    AR_S_STAJSONU1(const grid::SpreadGrid& ogrenciler, QString tarih, QString saat);
    static QString raporAdi() { return QStringLiteral("AR_S_STAJSONU1"); }
    void reportStart(report::Report& rapor) override;

protected:
    void ogrenciyiYaz(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;

private:
    QString m_tarih;
    QString m_saat;
};

} // namespace nuvri
