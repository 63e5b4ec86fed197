// A school for the student tests: the working context of the settings tests with the write
// right, scripted dialogs, and small data written straight into the year database.
#pragma once

#include "platform/ui/ScriptedDialogs.h"
#include "tests/settings/SettingsTestSupport.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure output for the texts the tests compare.
inline void PrintTo(const QString& metin, std::ostream* os)
{
    *os << '"' << metin.toStdString() << '"';
}

namespace nuvri {
class ogrenci_bilgi_kayit;
}

namespace nuvri::test::ogrenci {

// A student row of the given columns (the number as given: tests store padded and unpadded
// numbers alike).
void ogrenciEkle(const QVariantMap& sutunlar);
// Number, names, class and TC number: what a save needs.
QVariantMap ogrenci(const QString& numara, const QString& adi, const QString& soyadi,
                    const QString& tc = QString(), const QString& sinif = QStringLiteral("11A"));
void isletmeEkle(const QString& ad, const QString& adres = QString(), const QString& sorumlu = QString());
void koordinatorEkle(const QString& adi, const QString& soyadi);
void sinifEkle(const QString& kod, const QString& seviye);
void atananKoordinatorEkle(const QString& numara, const QString& ogretmen);

// The month table of the school year 2024-2025 (September 2024 to October 2025), as the
// settings load it, with the daily minimum wage of 2024 and 2025.
void okulYiliAylariniDoldur(double gunluk2024 = 0, double gunluk2025 = 0);

QVariant deger(const QString& sql, const QVariantList& parametreler = {});
int sayi(const QString& sql, const QVariantList& parametreler = {});
// Every row of the tables the record window may write, as text, to compare before and after.
QStringList dokum();

class OgrenciTesti : public AyarTesti {
protected:
    void SetUp() override;

    template <typename T>
    static T* kontrol(const QWidget& pencere, const char* ad)
    {
        T* k = pencere.findChild<T*>(QString::fromLatin1(ad));
        EXPECT_NE(k, nullptr) << ad;
        return k;
    }
    // Sets a text box of the window.
    static void yaz(const QWidget& pencere, const char* ad, const QString& metin);
    static QString metin(const QWidget& pencere, const char* ad);
    // Types the number and names into the record window and loads that student.
    static void yukle(ogrenci_bilgi_kayit& w, const QString& numara, const QString& adi, const QString& soyadi);
    // The screen of a complete new student ready to save: number, names, class, TC number,
    // workplace and job entry date (so that no question is asked).
    void yeniOgrenciYaz(ogrenci_bilgi_kayit& w, const QString& numara, const QString& adi, const QString& soyadi,
                        const QString& tc);
    // The titles and texts of the messages shown so far.
    QStringList mesajlar() const;

    ui::ScriptedDialogs m_diyalog;
    ui::ScopedDialogs m_kapsam{m_diyalog};
};

}  // namespace nuvri::test::ogrenci
