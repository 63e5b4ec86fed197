// What the helper kit's tests share: a kit root, a temporary folder and a data root of their
// own, a local file server as the kit's update server with a signing key made for the run
// (its public key in Nuvri.ini), scripted dialogs, and pauses that are recorded instead of
// waited out. Programs the tests start are copies of /bin/sleep, ended afterwards.
#pragma once

#include "jobnotice/kit/KitOrtami.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/platform/archive/ArchiveMaker.h"
#include "tests/servers/LocalServers.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>

#include <memory>

namespace nuvri::test {

class KitTesti : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Places.
    QString kit(const QString& ad) const { return m_ortam.kitKlasoru + u'/' + ad; }
    QString gecici(const QString& ad) const { return m_ortam.geciciKlasor + u'/' + ad; }
    // The folders of the temporary folder whose name begins with `onek`: each run makes its
    // own ("<onek>-XXXXXX").
    QStringList geciciKlasorler(const QString& onek) const
    {
        return QDir(m_ortam.geciciKlasor).entryList({onek + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot);
    }
    QString sunucuDosyasi(const QString& ad) const { return m_tmp.file(QStringLiteral("sunucu/") + ad); }
    QString adres(const QString& ad) const { return m_ortam.sunucu + ad; }

    // The server's files: an archive signed with the run's key (or not), a text.
    void yayinla(const QString& ad, const QList<ArchiveEntry>& girdiler, bool imzala = true);
    void yayinlaMetin(const QString& ad, const QByteArray& metin);
    // The server's manifest of these members, one a line.
    void sunucuSurumleri(const QList<std::pair<QString, QString>>& uyeler);

    // An installed kit: the kit folder with chrome-win32, the files and the local manifest.
    void kitiKur(const QMap<QString, QByteArray>& dosyalar, const QList<std::pair<QString, QString>>& surumler);
    static QByteArray surumMetni(const QList<std::pair<QString, QString>>& uyeler);

    // The log's lines without their time, each checked for the "yyyy-mm-dd hh:nn:ss - " start.
    QStringList logSatirlari() const;
    QStringList mesajlar() const;
    // The paths the server was asked for, with the verb unless it is GET.
    QStringList istekler() const;
    // Every file of the kit folder with its content, the log left out.
    QMap<QString, QByteArray> kitIcerigi() const;

    // A copy of /bin/sleep at that path, started (ended in TearDown); its id.
    qint64 programBaslat(const QString& yol);
    bool bitti(qint64 pid, int ms = 5000) const;
    // A shell script that makes a marker file (and whatever else the lines do).
    QByteArray betik(const QByteArray& satirlar = {}) const;
    QString isaret() const { return m_tmp.file(QStringLiteral("isaret")); }

    static QByteArray oku(const QString& yol);
    static void yaz(const QString& yol, const QByteArray& icerik);

    TempFolder m_tmp;
    SigningKey m_anahtar;
    std::unique_ptr<LocalFileServer> m_sunucu;
    sigortakiti::KitOrtami m_ortam;
    QList<int> m_beklemeler;
    ui::ScriptedDialogs m_dialoglar;
    std::unique_ptr<ui::ScopedDialogs> m_kapsam;
    QList<qint64> m_baslatilan;
    QString m_eskiProgramYolu;
};

}  // namespace nuvri::test
