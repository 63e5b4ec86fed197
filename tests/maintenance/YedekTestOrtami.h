// A data root of two schools with photos and logos, the user "yonetici" with a password,
// scripted dialogs, and helpers to read archives with the real archiver.
#pragma once

#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>

#include <optional>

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
    // The slot backup an earlier installation made (tests/fixtures/maintenance): the Jet files
    // Kurum.mdb and Data/OG12024.MDB (school 1 of 2024-2025, 3 students).
    static QString eskiKurulumYedegi();
    // One Jet file of that backup, by its path in the archive.
    QByteArray eskiKurulumDosyasi(const QString& goreli);

    TempFolder m_tmp;
    QString m_kok;
    ui::ScriptedDialogs m_diyalog;
    ui::ScopedDialogs m_kapsam{m_diyalog};
    int m_sayac = 0;
};

// A Jet file cut short: the reader refuses it, though it begins as a Jet file does.
QByteArray kesikJet(const QByteArray& jet);

// The start on a data root as the program makes it: the institution database at the
// selection window's load, then the choice of the school and year (`okulNo`, named as the
// school list of that year has it, or `okulAdi`), then the repairs after the selection. The
// failure's message, or nothing; the context's databases stay open on success.
std::optional<QString> secimleAc(const QString& kok, const QString& dersYili, int okulNo,
                                 const QString& okulAdi = {});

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
