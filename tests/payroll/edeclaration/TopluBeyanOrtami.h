// The combined e-declaration's tests: this program's data root with Kurum.mdb listing schools 1
// and 2 of 2024-2025 (each with its year database, settings row and months) and a payroll
// program's folder beside it (BordroProgrami); the working month is January 2025.
#pragma once

#include "payroll/edeclaration/TopluBeyanToplama.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/payroll/edeclaration/BordroProgrami.h"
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

struct TopluOkulAyari {
    QString sicil = QStringLiteral("23456010101234567034");
    QString araci;
    int calismaAraligi = 0;
    int tescilTuru = 0;
    QString meslek;
};

struct TopluOgrenci {
    QString numara = QStringLiteral("0042");
    QString ad = QStringLiteral("Ayşe");
    QString soyad = QStringLiteral("Işık");
    QString sinif = QStringLiteral("11-A");
    QString tc = QStringLiteral("12345678901");
    QString ktr = QStringLiteral("0");
    QString sigortaYok;
    QString sskNo;
};

struct TopluSgkSatiri {
    QString giris = QStringLiteral("20240916");
    QString cikis;
    QString isletme = QStringLiteral("BETA MAKİNA LTD");
    double ucret = 3900.5;
    int gun = 20;
    int eksik = 0;
    QString eksikNeden;
    QString cikisNeden;
    QString istirahat;
};

class TopluBeyanTesti : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString nuvriDizini() const;
    void okulEkle(const QString& no, const QString& ad, const TopluOkulAyari& ayar = {});
    void okulSql(const QString& no, const QString& komut, const QVariantList& p = {});
    void sinif(const QString& okul, const QString& kod, int kol);
    void ogrenci(const QString& okul, const TopluOgrenci& o);
    void sgk(const QString& okul, const TopluOgrenci& o, int yil, int ay,
             const TopluSgkSatiri& s = {});

    // Payroll units 1 "MERKEZ" and 2 "EK BİNA" with databases for 2025 and their January settings.
    void birimleriKur();

    // Both sides, every school and unit as listed, the delivered types (the personnel types
    // with what SABIT.MDB gives them), salary only, January 2025.
    TopluBeyanSecimi secim() const;

    // Every file under the payroll folder with its bytes.
    QMap<QString, QByteArray> bordroDosyalari() const;

    TempFolder m_klasor;
    BordroProgrami m_bordro{QString()};
    ui::ScriptedDialogs m_dialoglar;
    std::unique_ptr<ui::ScopedDialogs> m_dialogKapsami;
};

} // namespace nuvri::test
