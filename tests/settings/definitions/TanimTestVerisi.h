// Rows the definition tests put into a fresh year database, and window helpers.
#pragma once

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/settings/SettingsTestSupport.h"

#include <QString>
#include <QVariant>
#include <QWidget>

namespace nuvri::test {

// Gives the definition tests short SQL reads, a student insert, a widget lookup by object name and
// scripted dialogs. All SQL runs on the database returned by ogrenciDb(), so rows planted here are
// what an opened window reads.
class TanimTesti : public AyarTesti {
protected:
    static db::Database& db() { return ogrenciDb(); }
    static int say(const QString& sql, const QVariantList& p = {}) { return db().scalar(sql, p).toInt(); }
    static QString metin(const QString& sql, const QVariantList& p = {}) { return db().scalar(sql, p).toString(); }

    // A student with the given column values (number, name and surname made up).
    static void ogrenci(const QString& no, const QVariantMap& alanlar)
    {
        QStringList adlar{QStringLiteral("Ogr_Numarasi"), QStringLiteral("Ogr_Adi"), QStringLiteral("Ogr_Soyadi")};
        QVariantList degerler{no, QStringLiteral("Ali"), QStringLiteral("Demir")};
        QStringList yerler{QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?")};
        // Names, values and placeholders grow in step, so one extra column gives four of each.
        for (auto it = alanlar.cbegin(); it != alanlar.cend(); ++it) {
            adlar << it.key();
            degerler << it.value();
            yerler << QStringLiteral("?");
        }
        db().execute(QStringLiteral("INSERT INTO OgrenciBilgisi (%1) VALUES (%2)")
                         .arg(adlar.join(QStringLiteral(", ")), yerler.join(QStringLiteral(", "))),
                     degerler);
    }
    static QString ogrenciAlani(const QString& no, const QString& alan)
    {
        // The column name is pasted into the SQL because only values can be bound.
        return metin(QStringLiteral("SELECT %1 FROM OgrenciBilgisi WHERE Ogr_Numarasi = ?").arg(alan), {no});
    }

    template <typename T>
    static T* denetim(QWidget& w, const char* ad)
    {
        T* d = w.findChild<T*>(QString::fromLatin1(ad));
        // EXPECT rather than ASSERT, since the ASSERT macros need a function returning void.
        EXPECT_NE(d, nullptr) << ad;
        return d;
    }

    ui::ScriptedDialogs m_dialogs;
    // Declared after m_dialogs because it is constructed from it and must be destroyed first.
    ui::ScopedDialogs m_kapsam{m_dialogs};
};

}  // namespace nuvri::test
