// A school for the insurance-day engine's tests: a fresh data root with school 1 of the school
// year 2023-2024, a new year database (and institution database), the settings row, the month
// table with its calendar rows, and helpers that add students, attendance and earlier
// workplaces and run a student's month through the engine.
#pragma once

#include "insurance/OgrenciAyHesabi.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QVariantList>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

// Readable failure output for the texts the tests compare.
inline void PrintTo(const QString& metin, std::ostream* os)
{
    *os << '"' << metin.toStdString() << '"';
}

namespace nuvri::db {
class Database;
}

namespace nuvri::test {

struct OkulAyarlari {
    QString donemBaslama = QStringLiteral("20230911");
    QString donemBitis = QStringLiteral("20240621");
    double meslekOrani = 2;
    double saglikOrani = 7.5;
    bool raporDusumu = false;
    bool izinDusumu = false;
    bool sevkDusumu = false;
    bool karantinaDusumu = false;
    int tescilTuru = 0;
    int calismaAraligi = 0;
    int isletmeGunlerinde = 0;
    int isletmeOkul = 0;
};

// One month of the month table, with the days of its calendar marked "S" (break) or "T".
struct AyTanimi {
    int yil = 0;
    int ay = 0;
    double gunluk = 666.75;
    double tutar = 20002.50;
    bool kilit = false;
    QList<int> sGunleri;
    QList<int> tGunleri;
};

struct OgrenciTanimi {
    QString no = QStringLiteral("0042");
    QString adi = QStringLiteral("Ayşe");
    QString soyadi = QStringLiteral("Işık");
    QString sinif = QStringLiteral("11-A");
    QString tc = QStringLiteral("12345678901");
    QString isyeri = QStringLiteral("BETA MAKİNA LTD");
    QString giris = QStringLiteral("01092023"); // "ddmmyyyy"
    QString cikis;
    QString okulBaslama;
    QString okulBitis;
    QString dogum = QStringLiteral("15032007");
    QString sigortaYatmayacak;
    QString gunKodu;
    int surekliDevamsiz = 0;
};

// Another clerk, on a computer of his own (a connection of its own to the year database), locks
// the month after this program loaded the month table, which still shows it open.
void BaskaKatipAyiKilitler(int yil, int ay);

class SigortaTestOrtami : public ::testing::Test {
public:
    // The calendar string of a month as the calendar window keeps it.
    static QString takvimMetni(int yil, int ay, const QList<int>& sGunleri, const QList<int>& tGunleri);
    // A day string with the given letters on the given days (1-based), blanks elsewhere.
    static QString gunler(const std::vector<std::pair<int, QString>>& kodlar);
    static QString noktasiz(const QString& no) { return no.rightJustified(10, u' '); }

protected:
    void SetUp() override;
    void TearDown() override;

    db::Database& yil();
    void sql(const QString& komut, const QVariantList& parametreler = {});
    QVariant deger(const QString& sorgu, const QVariantList& parametreler = {});
    std::vector<QVariantList> satirlar(const QString& sorgu, const QVariantList& parametreler = {});

    // Replaces the school's settings row.
    void ayarlariYaz(const OkulAyarlari& a);
    // Replaces the month table (positions 1 on) and the calendar rows with these months.
    void ayTablosuYaz(const QList<AyTanimi>& aylar);
    // The school year's fourteen months, September 2023 to October 2024, at one daily wage.
    void okulYiliAylariniYaz(double gunluk = 666.75);
    void ogrenciEkle(const OgrenciTanimi& o);
    // The month's attendance row of the student with its workplace and school day strings.
    void devamYaz(const OgrenciTanimi& o, int yil, int ay, const QString& isletme,
                  const QString& okul = QString());
    void oncekiIsyeriEkle(const OgrenciTanimi& o, const QString& isletme, const QString& giris,
                          const QString& cikis, bool cikti = true);
    void isletmeGunuEkle(const QString& kod, const QString& desen);

    // Sets the working month and reloads the settings as the program does.
    void calismaAyi(int yil, int ay);
    // Puts the student into the frame as every caller does.
    static void cerceveyeKoy(const OgrenciTanimi& o, int yil, int ay, bool bordro = false);
    // SGKAyarlariniOku with the document type, then the student's month through the engine.
    SGKOgrenciAySonucu hesapla(const OgrenciTanimi& o, const QString& belgeTuru = QString(),
                               bool bordro = false);

    TempFolder m_klasor;
    ui::ScriptedDialogs m_dialoglar;
    std::unique_ptr<ui::ScopedDialogs> m_dialogKapsami;
};

} // namespace nuvri::test
