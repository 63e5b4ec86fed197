// Two schools of the school year 2023-2024 for the declaration desk's tests: Kurum.mdb lists
// schools 1 and 2, each with its year database, settings row, fourteen months (September 2023
// on) and calendars; the user works in school 1, October 2023, with every right. Helpers add
// classes, students, attendance and stored insurance rows to either school, take a full dump of
// a school's database, and run one document type.
#pragma once

#include "insurance/declaration/BeyannameHesabi.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& metin, std::ostream* os)
{
    *os << '"' << metin.toStdString() << '"';
}

namespace nuvri::test {

struct BeyannameOkulu {
    int tescilTuru = 0;   // 1: summer internship
    int isletmeOkul = 0;  // 1: the school keeps its own SGK dates
    double meslekOrani = 2;
    double saglikOrani = 7.5;
};

struct BeyannameOgrencisi {
    QString no = QStringLiteral("0042");
    QString adi = QStringLiteral("Ayşe");
    QString soyadi = QStringLiteral("Işık");
    QString sinif = QStringLiteral("10-A");
    QString tc = QStringLiteral("12345678901");
    QString ktr = QStringLiteral("1");
    QString isyeri = QStringLiteral("BETA MAKİNA LTD");
    QString giris = QStringLiteral("01092023");
    QString cikis;
    QString okulBaslama;
    QString okulBitis;
    QString nedeni;  // ogr_istenayrilis_nedeni
    QVariant uyruk;  // ogr_nufus_uyrugu
    QString sigortaYok;
    QString dogum = QStringLiteral("15032007");
};

class BeyannameTesti : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void okulEkle(const QString& no, const QString& ad, const BeyannameOkulu& ayar = {});
    db::Database okulDb(const QString& no);
    void sql(const QString& no, const QString& komut, const QVariantList& p = {});
    QVariant deger(const QString& no, const QString& sorgu, const QVariantList& p = {});

    void sinif(const QString& no, const QString& kod, int kol);
    void ogrenci(const QString& no, const BeyannameOgrencisi& o);
    // The month's attendance row with its workplace day string.
    void devam(const QString& no, const BeyannameOgrencisi& o, int yil, int ay, const QString& isletme);
    // A stored insurance row.
    void sgk(const QString& no, const QString& tc, int yil, int ay, int gun, const QString& giris = QStringLiteral("20230901"),
             const QString& cikis = QString(), const QString& isletme = QStringLiteral("BETA MAKİNA LTD"));
    // The user's stored rights for the declaration in a school.
    void hakYaz(const QString& no, bool yazma);
    // Locks a month of a school.
    void kilitle(const QString& no, int yil, int ay);

    // Every row of every table of the school's year database, as text.
    QStringList dokum(const QString& no);
    // Both schools and Kurum.mdb.
    QStringList tumDokum();

    // The month run of one type of the type grid (1..6) over the given schools, every class of
    // them marked.
    BelgeTuruSonucu calistir(int sira, const QStringList& okullar = {QStringLiteral("1"), QStringLiteral("2")},
                             bool kayitliOku = false);
    BeyannameSecimi secim(const QStringList& okullar, bool kayitliOku = false);

    QStringList mesajlar() const;
    // The student numbers of rows (column 1), in order.
    static QStringList numaralar(const QList<QStringList>& satirlar);

    TempFolder m_klasor;
    ui::ScriptedDialogs m_dialoglar;
    std::unique_ptr<ui::ScopedDialogs> m_kapsam;
};

// A workplace day string with the letter on the given days.
QString gunler(const QList<int>& gunNolari, QChar harf);

}  // namespace nuvri::test
