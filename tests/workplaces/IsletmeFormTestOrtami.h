// The working context of the one-page workplace form tests: a fresh data root with a year
// database, students added by the tests, and helpers to reach a window's controls and the
// items of the pages its previews show.
#pragma once

#include "core/startup/OturumBilgisi.h"
#include "platform/report/PageModel.h"
#include "tests/core/settings/AyarTestOrtami.h"

#include <QApplication>
#include <QByteArray>
#include <QKeyEvent>
#include <QFile>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include <gtest/gtest.h>

inline void PrintTo(const QString& metin, std::ostream* os)
{
    *os << '"' << metin.toStdString() << '"';
}

namespace nuvri::test {

class IsletmeFormTestOrtami : public AyarTestOrtami {
protected:
    void ogrenci(const QString& no, const QString& adi, const QString& soyadi, const QVariantMap& ek = {})
    {
        QVariantMap s{{QStringLiteral("Ogr_Numarasi"), no},
                      {QStringLiteral("Ogr_Adi"), adi},
                      {QStringLiteral("Ogr_Soyadi"), soyadi}};
        for (auto it = ek.cbegin(); it != ek.cend(); ++it)
            s.insert(it.key(), it.value());
        const QStringList yerler(s.size(), QStringLiteral("?"));
        yilSql(QStringLiteral("INSERT INTO OgrenciBilgisi (%1) VALUES (%2)")
                   .arg(s.keys().join(QStringLiteral(", ")), yerler.join(QStringLiteral(", "))),
               s.values());
    }

    // A workplace of that name with the given columns.
    void isletme(const QString& ad, const QVariantMap& ek = {})
    {
        QVariantMap s{{QStringLiteral("K_Adi"), ad}};
        for (auto it = ek.cbegin(); it != ek.cend(); ++it)
            s.insert(it.key(), it.value());
        const QStringList yerler(s.size(), QStringLiteral("?"));
        yilSql(QStringLiteral("INSERT INTO isletme_Bilgisi (%1) VALUES (%2)")
                   .arg(s.keys().join(QStringLiteral(", ")), yerler.join(QStringLiteral(", "))),
               s.values());
    }

    template <typename T>
    static T* k(const QWidget& w, const QString& ad)
    {
        T* c = w.findChild<T*>(ad);
        EXPECT_NE(c, nullptr) << ad.toStdString();
        return c;
    }

    // The text of the control's first item on the page; "-" when the page has none.
    static QString metin(const report::Page& sayfa, const QString& ad)
    {
        const report::PageItem* oge = sayfa.find(ad);
        return oge ? oge->text : QStringLiteral("-");
    }
    static bool isaretli(const report::Page& sayfa, const QString& ad)
    {
        const report::PageItem* oge = sayfa.find(ad);
        EXPECT_NE(oge, nullptr) << ad.toStdString();
        return oge && oge->checked;
    }

    // A key pressed and released on the widget, as the user types it.
    static void tus(QWidget* w, int tusKodu, const QString& metin = {})
    {
        QKeyEvent basma(QEvent::KeyPress, tusKodu, Qt::NoModifier, metin);
        QApplication::sendEvent(w, &basma);
        QKeyEvent birakma(QEvent::KeyRelease, tusKodu, Qt::NoModifier, metin);
        QApplication::sendEvent(w, &birakma);
    }
    static void yaz(QWidget* w, const QString& metin)
    {
        for (const QChar c : metin)
            tus(w, c.isDigit() ? Qt::Key_0 + c.digitValue() : c == QLatin1Char(',') ? Qt::Key_Comma : Qt::Key_A,
                QString(c));
    }

    static QByteArray dosya(const QString& yol)
    {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(yok)");
    }
    static void dosyaYaz(const QString& yol, const QByteArray& icerik)
    {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    }
};

} // namespace nuvri::test
