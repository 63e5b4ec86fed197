// The printed lists of the notifications: the list of notified students (AR_IseGirisCikisXML),
// printed from the notification window's ticked rows and from the one-by-one window's list,
// and the check list of a one-by-one run (Act_GirisCikisKontrolListesi), printed from the
// control grid of the window that prints it. Both read the grid rows they are handed (column
// 1 at index 0) and nothing else.
#pragma once

#include "platform/report/Layout.h"
#include "platform/report/ReportHandler.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

// The kind of the one-by-one run whose check list prints: "G" job entry, anything else exit.
// The printing window sets it before it shows the check list.
QString& gGirisCikisKontrolTuru();

class AR_IseGirisCikisXML : public report::ReportHandler {
public:
    // `satirlar`: every row prints (the 22 columns of the notification grid); `islemTuru`: "G"
    // for job entry, anything else for job exit; `tarih`: the date in the heading.
    AR_IseGirisCikisXML(QList<QStringList> satirlar, QString islemTuru, QDate tarih = QDate::currentDate());

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

    static QString duzenAdi() { return QStringLiteral("AR_IseGirisCikisXML"); }
    static QString disaAktarmaAdi() { return QStringLiteral("SGK_ISE_GIRIS_CIKIS_LISTESI"); }

private:
    QList<QStringList> m_satirlar;
    QString m_islemTuru;
    QDate m_tarih;
    int m_sayac = 0;
};

class Act_GirisCikisKontrolListesi : public report::ReportHandler {
public:
    // The rows of a control grid: 1 student number, 2 and 3 first name and surname, 4 class,
    // 5 and 6 field and branch, 7 TC number, 8 the date SGK shows (empty when none), 9 and 10
    // the document's date and number. The boxes "Listede İşlemi Gerçekleşenler Çıksın" and
    // "Listede İşlemi Gerçekleşmeyenler Çıksın" choose the rows with and without a date.
    // The kind is read from gGirisCikisKontrolTuru when the report starts.
    Act_GirisCikisKontrolListesi(QList<QStringList> kontrolSatirlari, bool islemOlanlar, bool islemOlmayanlar);

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

    // Whether the row prints under the two boxes.
    static bool SatirYazilir(const QStringList& satir, bool islemOlanlar, bool islemOlmayanlar);

    static QString duzenAdi() { return QStringLiteral("Act_GirisCikisKontrolListesi"); }
    static QString disaAktarmaAdi() { return QStringLiteral("ISLETMELEREGONDERILEN_OGRENCILER"); }

private:
    QList<QStringList> m_satirlar;
    bool m_islemOlanlar;
    bool m_islemOlmayanlar;
    int m_sonraki = 0;
};

// The layouts, built into the program; throw report::LayoutError when one cannot be read.
report::Layout BildirimRaporDuzeni(const QString& ad);

}  // namespace nuvri
