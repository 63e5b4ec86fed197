// The five printed lists of the payroll window, each reading the rows of the window's hidden
// list grid (SPR_LISTE or SPR_LISTE_OGRENCI) as they were filled:
// - the workplace payroll, the student payroll and the bank list: rows numbered from 1 in
//   blocks of 15 (the group field "GROUP"), each block closed by the running totals so far and
//   the approvals;
// - the students' monthly wage follow-up form, one form per coordinator and workplace;
// - the receipt list.
#pragma once

#include "platform/report/Layout.h"
#include "platform/report/ReportHandler.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace nuvri {

// Reads one of the payroll's layouts (":/reports/payroll/<ad>.xml"); throws
// report::LayoutError when it cannot be read.
report::Layout KatkiRaporDuzeni(const QString& ad);

// The headings and approvals of the payroll-style layouts.
struct KatkiRaporBasligi {
    QString okulAdi;         // the school name for reports
    QString donem;           // the caption of the window's month label
    QString listeTarihi;     // "dd.MM.yyyy"
    QString mudur;           // the principal
    QString mudurYardimcisi; // the coordinator deputy principal
    bool yardimciGorunsun = false;
    QString muhasebeBirimAdi; // the bank list's heading
};

// Rows in blocks of 15 with running totals that each block's footer shows.
class KatkiBordroRaporu : public report::ReportHandler {
public:
    static constexpr int kBlokSatiri = 15;

    KatkiBordroRaporu(QList<QStringList> satirlar, KatkiRaporBasligi baslik);

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    void afterPrint(report::Report& rapor, report::Section& bolum) override;

protected:
    // Fills the detail fields from a row (columns from 1 as the grids count: satir[k - 1]).
    virtual void satiriYaz(report::Report& rapor, const QStringList& satir) = 0;
    // Adds a printed row to the running totals and shows them.
    virtual void toplamaEkle(report::Report& rapor, const QStringList& satir) = 0;
    // Back to zero for a new run.
    virtual void toplamlariSifirla() = 0;

    const KatkiRaporBasligi& baslik() const { return m_baslik; }

private:
    QList<QStringList> m_satirlar;
    KatkiRaporBasligi m_baslik;
    int m_satir = 0;
    QStringList m_basilan;
};

class AR_DevletKatkisiIsletmeBordrosu : public KatkiBordroRaporu {
public:
    AR_DevletKatkisiIsletmeBordrosu(QList<QStringList> satirlar, KatkiRaporBasligi baslik)
        : KatkiBordroRaporu(std::move(satirlar), std::move(baslik))
    {
    }
    static QString disaAktarmaAdi() { return QStringLiteral("İŞLETME DEVLET KATKISI BORDROSU"); }

protected:
    // The columns the footer sums: students, the wage, the contribution.
    struct ToplamKolonlari {
        int ogrenci = 7;
        int ucret = 8;
        int katki = 9;
    };
    AR_DevletKatkisiIsletmeBordrosu(QList<QStringList> satirlar, KatkiRaporBasligi baslik,
                                    ToplamKolonlari kolonlar)
        : KatkiBordroRaporu(std::move(satirlar), std::move(baslik)), m_kolonlar(kolonlar)
    {
    }
    void satiriYaz(report::Report& rapor, const QStringList& satir) override;
    void toplamaEkle(report::Report& rapor, const QStringList& satir) override;
    void toplamlariSifirla() override { m_ogrenci = 0, m_ucret = 0, m_katki = 0; }

private:
    ToplamKolonlari m_kolonlar;
    qint64 m_ogrenci = 0;
    double m_ucret = 0;
    double m_katki = 0;
};

class AR_DevletKatkisiOgrenciBordrosu : public KatkiBordroRaporu {
public:
    using KatkiBordroRaporu::KatkiBordroRaporu;
    static QString disaAktarmaAdi() { return QStringLiteral("ÖĞRENCİ DEVLET KATKISI BORDROSU"); }

protected:
    void satiriYaz(report::Report& rapor, const QStringList& satir) override;
    void toplamaEkle(report::Report& rapor, const QStringList& satir) override;
    void toplamlariSifirla() override { m_ucret = 0, m_katki = 0; }

private:
    // A workplace's total line ("İŞLETME TOPLAMI"), which the totals leave out.
    static bool isletmeToplamiMi(const QStringList& satir);

    double m_ucret = 0;
    double m_katki = 0;
};

class AR_DevletKatkisiBankaListesi : public KatkiBordroRaporu {
public:
    using KatkiBordroRaporu::KatkiBordroRaporu;
    static QString disaAktarmaAdi() { return QStringLiteral("DEVLET KATKISI BANKA LİSTESİ"); }
    void reportStart(report::Report& rapor) override;

protected:
    void satiriYaz(report::Report& rapor, const QStringList& satir) override;
    void toplamaEkle(report::Report& rapor, const QStringList& satir) override;
    void toplamlariSifirla() override { m_odenecek = 0; }

private:
    double m_odenecek = 0;
};

// The month's amounts the follow-up form shows for a workplace's size class.
struct KatkiAyTutarlari {
    double kucukUcret = 0;
    double kucukKatki = 0;
    double buyukUcret = 0;
    double buyukKatki = 0;
};

// One group per sort key (coordinator and workplace), the rows numbered from 1 in each.
class AR_OgrenciUcretTakipFormu : public report::ReportHandler {
public:
    AR_OgrenciUcretTakipFormu(QList<QStringList> satirlar, QString okulAdi, QString donem,
                              KatkiAyTutarlari tutarlar);
    static QString disaAktarmaAdi() { return QStringLiteral("ÖĞRENCİ AYLIK ÜCRET TAKİP FORMU"); }

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    QList<QStringList> m_satirlar;
    QString m_okulAdi;
    QString m_donem;
    KatkiAyTutarlari m_tutarlar;
    int m_satir = 0;
    int m_sira = 0;
    QString m_grup;
};

class AR_OgrenciDekontListesi : public report::ReportHandler {
public:
    AR_OgrenciDekontListesi(QList<QStringList> satirlar, QString okulAdi, QString donem,
                            bool getirenler, QString tarih);
    static QString disaAktarmaAdi() { return QStringLiteral("ÖĞRENCİ DEKONT LİSTESİ"); }

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    QList<QStringList> m_satirlar;
    QString m_okulAdi;
    QString m_donem;
    bool m_getirenler;
    QString m_tarih;
    int m_satir = 0;
};

} // namespace nuvri
