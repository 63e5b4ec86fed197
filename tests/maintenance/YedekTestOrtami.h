// A data root of two schools with photos and logos, the user "yonetici" with a password,
// scripted dialogs, and helpers to read archives with the real archiver.
#pragma once

#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace nuvri::test {

class YedekTesti : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString kok() const { return m_kok; }
    QString yol(const QString& goreli) const { return m_kok + QLatin1Char('/') + goreli; }
    // Every file below the folder (relative path → content), the "Yedek" folder left out.
    static QMap<QString, QByteArray> icerik(const QString& klasor);
    // Unpacks the archive with the archiver alone into a fresh folder and returns it.
    QString arjIleAc(const QString& arsiv);
    // Makes an archive of the files (relative path → content) with the archiver alone.
    QString arjIleYap(const QMap<QString, QByteArray>& dosyalar);

    TempFolder m_tmp;
    QString m_kok;
    ui::ScriptedDialogs m_diyalog;
    ui::ScopedDialogs m_kapsam{m_diyalog};
    int m_sayac = 0;
};

// Writes the file, making its folder.
void yaz(const QString& yol, const QByteArray& icerik);
// The file's content; empty when it cannot be read.
QByteArray oku(const QString& yol);

// Another process holding the database file in a write transaction while it lives.
class BaskaSurecKilidi {
public:
    explicit BaskaSurecKilidi(const QString& yol);
    ~BaskaSurecKilidi();
    BaskaSurecKilidi(const BaskaSurecKilidi&) = delete;
    BaskaSurecKilidi& operator=(const BaskaSurecKilidi&) = delete;

private:
    QProcess m_surec;
};

inline const QString kSifre = QStringLiteral("Gizli Şifre 1");

}  // namespace nuvri::test
