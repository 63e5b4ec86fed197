// What the e-Okul transfer program's tests share: an install folder, a private temporary
// folder and a data root of their own; one local file server answering for every mirror host
// ("bir.localhost", "iki.localhost", ...) from a subfolder per mirror; a signing key made for
// the run; scripted dialogs; a fixed clock; pauses recorded and barely waited.
#pragma once

#include "eokul/AktarimOrtami.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/platform/archive/ArchiveMaker.h"
#include "tests/servers/LocalServers.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace nuvri::test {

class EOkulTesti : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    using Ciftler = QList<std::pair<QString, QString>>;

    // The mirror's files: `ayna` is its number word ("bir", "iki", ...).
    QString aynaDosyasi(const QString& ayna, const QString& ad) const;
    void yayinla(const QString& ayna, const QString& ad, const QList<ArchiveEntry>& girdiler, bool imzala = true);
    void yayinlaMetin(const QString& ayna, const QString& ad, const QByteArray& metin);
    void sunucuListesi(const QString& ayna, const Ciftler& ciftler);
    // The mirror gets no answer at all.
    void cevapsiz(const QString& ayna);

    // An installed program: the install folder with the portable browser and a local list.
    void kurulu(const Ciftler& yerelListe);
    // The stand-in program as UI.exe of the install folder (or of another folder).
    void sahteProgramKoy(const QString& klasor = {});
    // Its record lines.
    QStringList kayit(const QString& klasor = {}) const;

    QString kurulum(const QString& ad) const { return m_ortam.kurulumDosyasi(ad); }
    // The log's lines, each checked for the fixed clock's "2025-03-04 10:20:30 - " start.
    QStringList logSatirlari() const;
    QStringList mesajlar() const;
    // The request paths the server saw, "HEAD " before the heads, with their host's label.
    QStringList istekler() const;

    static QByteArray oku(const QString& yol);
    static void yaz(const QString& yol, const QByteArray& icerik);
    static QByteArray listeMetni(const Ciftler& ciftler);
    // A shell script that leaves the marker file and then runs the lines.
    QByteArray betik(const QByteArray& satirlar = {}) const;
    QString isaret() const { return m_tmp.file(QStringLiteral("isaret")); }
    // Started processes end in TearDown.
    void sonradanBitir(qint64 pid) { m_baslatilan << pid; }
    static bool bitti(qint64 pid, int ms = 5000);

    TempFolder m_tmp;
    SigningKey m_anahtar;
    std::unique_ptr<LocalFileServer> m_sunucu;
    eokul::AktarimOrtami m_ortam;
    QList<int> m_beklemeler;
    std::function<void()> m_beklerken;  // runs inside a pause (once it is set)
    ui::ScriptedDialogs m_dialoglar;
    std::unique_ptr<ui::ScopedDialogs> m_kapsam;
    QList<qint64> m_baslatilan;
};

}  // namespace nuvri::test
