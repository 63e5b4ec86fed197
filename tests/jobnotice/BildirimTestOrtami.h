// A working context of two schools for the notification tests: Kurum.mdb lists schools 1 and 3
// of the school year 2024-2025 (the numbers have a gap), each with its year database, its
// settings row and its month table; the user works in school 1, October 2024. Helpers add
// classes, students and monthly insurance rows to either school.
#pragma once

#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& metin, std::ostream* os)
{
    *os << '"' << metin.toStdString() << '"';
}

namespace nuvri::test {

struct OkulAyari {
    QString kurumNo = QStringLiteral("123456789012345678901");
    QString araciNo = QStringLiteral("000");
    QString adres1 = QStringLiteral("Cumhuriyet Cad. No:5");
    QString adres2 = QStringLiteral("Çankaya/ANKARA");
    QString meslekKodu = QStringLiteral("9901.02");
    int isKolu = 9;
    int ogrenimKodu = 3;
    int tescilTuru = 0;   // 1: summer internship
    int isletmeOkul = 0;  // 1: job dates are the school's SGK dates
};

struct Ogrenci {
    QString no = QStringLiteral("0042");
    QString adi = QStringLiteral("Ayşe");
    QString soyadi = QStringLiteral("Işık");
    QString sinif = QStringLiteral("12-A");
    QString tc = QStringLiteral("11111111110");
    QString isyeri = QStringLiteral("BETA MAKİNA LTD");
    QString giris = QStringLiteral("05092024");
    QString cikis;
    QString okulGiris;
    QString okulCikis;
    QString ktr = QStringLiteral("0");
    QString neden;  // ogr_istenayrilis_nedeni
    QString uyruk;
    QVariant ozurlu;
    QString sigortaYok;  // Ogr_SigortaYatmayacak
    int webGiris = 0;
    int webCikis = 0;
    QString webGirisTarihi;
    QString webCikisTarihi;
};

struct SgkAyi {
    int yil = 2024;
    int ay = 10;
    int gun = 30;
    int eksik = 0;
    double ucret = 0;
    QString eksikNeden;
    QString cikisNeden;
};

class BildirimTesti : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A school of the year: its row in Kurum.mdb, its year database with settings and months.
    void okulEkle(const QString& no, const QString& ad, const OkulAyari& ayar = OkulAyari{});
    // Replaces the school's settings row.
    void ayarYaz(const QString& okulNo, const OkulAyari& ayar);
    // The school's year database, opened beside the working context's connection.
    db::Database okulDb(const QString& okulNo);
    void sql(const QString& okulNo, const QString& komut, const QVariantList& p = {});
    QVariant deger(const QString& okulNo, const QString& sorgu, const QVariantList& p = {});

    void sinif(const QString& okulNo, const QString& kod, int kol);
    void ogrenci(const QString& okulNo, const Ogrenci& o);
    void sgk(const QString& okulNo, const QString& tc, const SgkAyi& ay);

    // The two students of school 1 and the one of school 3 that the file tests write.
    void ikiOkulluOrnek();

    // The texts of the messages shown so far.
    QStringList mesajlar() const;

    TempFolder m_klasor;
    ui::ScriptedDialogs m_dialoglar;
    std::unique_ptr<ui::ScopedDialogs> m_kapsam;
};

// A golden file under tests/fixtures/jobnotice.
QByteArray altinDosya(const QString& ad);

}  // namespace nuvri::test
