// The printed monthly premium and service document of one document type
// (actAylikPrimVeHizmet5510): the employer, the totals of all pages, then the insured students in
// page blocks, `IlkSayfaKacKisi` on the first page and 25 on every later one, each block closed by
// its own, the carried and the running totals. It prints the rows the desk hands over and reads
// no database; its totals and its page count come from those rows.
#pragma once

#include "platform/report/ReportHandler.h"

#include "insurance/declaration/BelgeCiktiOrtak.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

// The desk's choices the document prints.
struct PrimBelgesiSecimi {
    QString belgeTuru;            // "07", "42", ...
    QString kanunNo;
    QString mahiyet;              // the text of "Belge Mahiyeti": Asıl, Ek or İptal
    bool oncekiAy = false;        // "İşlem Ayı Bir Önceki Ay Çıksın"
    QString isyeriNo;             // the employer's TC or tax identity number
    int ilkSayfaKacKisi = 7;      // students on the first page
    double kisaVadeliOrani = 0;   // percent
    double saglikOrani = 0;       // percent
};

constexpr int kPrimBelgesiSayfaKisi = 25;

// The students on the first page from the desk's box: its whole-number value when above 0, else 7.
int IlkSayfaKacKisi(const QString& metin);
// The document's page count for the rows it prints.
int PrimBelgesiSayfaSayisi(int satirSayisi, int ilkSayfaKacKisi);
// Whether the document type has the general health insurance row ("42", "43", "50").
bool SaglikSatiriBasilir(const QString& belgeTuru);
// The box that marks the nature: "Field80" (Ek) for a text beginning with E, "Field81" (İptal)
// for one beginning with İ or I, "Field76" (Asıl) for anything else; lower case counts as upper.
QString MahiyetKutusu(const QString& mahiyet);

// The totals of all pages, from the printed rows.
struct PrimBelgesiToplamlari {
    long sigortaliSayisi = 0;     // distinct TC numbers
    long gunSayisi = 0;
    long iseGiren = 0;            // rows with a job entry date (one inside the working period)
    long istenCikan = 0;          // rows with a job exit date
    double pekToplami = 0;        // earnings subject to premium
    double kisaVadeliMatrahi = 0; // earnings less unpaid-leave earnings
    double kisaVadeliPrimi = 0;
    double saglikPrimi = 0;       // 0 for the types without the health row
};
PrimBelgesiToplamlari PrimBelgesiToplamlariniHesapla(const QList<QStringList>& satirlar,
                                                     const PrimBelgesiSecimi& secim);

class actAylikPrimVeHizmet5510 : public report::ReportHandler {
public:
    actAylikPrimVeHizmet5510(QList<QStringList> satirlar, PrimBelgesiSecimi secim);

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    void format(report::Report& rapor, report::Section& bolum) override;

    static QString disaAktarmaAdi() { return QStringLiteral("Aylik Prim ve Hizmet Belgesi"); }

private:
    struct Toplam {
        double kazanc = 0;
        double gun = 0;
        double ogrenci = 0;
    };
    void sayfayiKapat(int sayfaNo);
    void sayfaToplamlariniYaz(report::Report& rapor);

    QList<QStringList> m_satirlar;
    PrimBelgesiSecimi m_secim;
    SayfaBloklari m_bloklar;
    int m_satir = 0;
    int m_toplamSayfa = 1;
    int m_kapananSayfa = 1;
    Toplam m_sayfa;      // the page being filled
    Toplam m_kapanan;    // the page being closed
    Toplam m_devir;      // the pages before it
    Toplam m_genel;      // every closed page
};

} // namespace nuvri
