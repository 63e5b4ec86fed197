// A working context for the duty-table tests: the settings tests' temporary data root with a new
// year database, the write right, scripted dialogs, a lesson-period table of 15 periods, and
// small writers of teachers, students and duty rows.
#pragma once

#include "core/settings/DersSaatiTablosu.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/settings/SettingsTestSupport.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <initializer_list>

namespace nuvri::test {

class GorevTesti : public AyarTesti {
protected:
    void SetUp() override;
    void TearDown() override;

    static db::Database& db();

    static void ogretmen(const QString& ad, const QString& soyad, const QString& bolum = QString(),
                         const QString& semt = QString());
    static void ogrenci(const QString& no, const QString& koordinator, const QString& isletme,
                        const QString& ad = QStringLiteral("Ali"), const QString& gunKodu = QString());
    static void ekKoordinator(const QString& no, const QString& metin);
    // A dated visit row as another writer may have stored it.
    static void ziyaret(const QString& ad, const QString& soyad, const QString& isletme, const QString& tarih,
                        const QString& gidis = QStringLiteral("09:00"), const QString& donus = QStringLiteral("10:00"),
                        const QString& toplam = QStringLiteral("01:00"));
    // A weekly row with the given Monday..Sunday masks (missing ones are fifteen zeros).
    static void haftalik(const QString& ad, const QString& soyad, const QString& isletme,
                         const QStringList& maskeler = {});
    static int say(const QString& sql, const QVariantList& p = {});
    static QString metin(const QString& sql, const QVariantList& p = {});
    // Every row of both duty tables as text, to compare before and after a refused change.
    static QStringList dokum();

    ui::ScriptedDialogs m_diyalog;
    ui::ScopedDialogs m_kapsam{m_diyalog};
    DersSaatiTablosu m_eskiSaatler;
};

// A mask with "1" at the given periods.
QString maske(std::initializer_list<int> donemler, int genislik = 15);

}  // namespace nuvri::test
