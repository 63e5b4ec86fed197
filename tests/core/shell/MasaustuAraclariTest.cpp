// The menu bar's office and settings items: each starts the desktop's program (here stand-ins
// on PATH that write down how they were started); a desktop without it starts nothing and
// says nothing.
#include "core/startup/ANA_FORM.h"
#include "tests/core/shell/ShellFixture.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace nuvri {
namespace {

class ShellMasaustuAraclari : public test::ShellTest {
protected:
    // A program of that name in the PATH folder that writes its name and arguments.
    void araciKoy(const QString& ad) const
    {
        QFile f(m_yol.file(ad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s %s\\n' \"${0##*/}\" \"$*\" > '" + kayit().toUtf8() + ".tmp'\n/bin/mv '" +
                kayit().toUtf8() + ".tmp' '" + kayit().toUtf8() + "'\n");
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    QString kayit() const { return m_tmp.file(QStringLiteral("baslatilan")); }
    // What the started program wrote ("" when nothing started within the time).
    QString baslatilan(int sinirMs = 10000) const
    {
        QDeadlineTimer sinir(sinirMs);
        while (!QFile::exists(kayit()) && !sinir.hasExpired())
            QThread::msleep(20);
        QFile f(kayit());
        const QString metin = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
        f.close();
        QFile::remove(kayit());
        return metin;
    }

    test::TempFolder m_yol;
};

TEST_F(ShellMasaustuAraclari, EachItemStartsTheDesktopsProgramAndAMissingOneStaysSilent)
{
    ANA_FORM anaForm;
    const auto eylem = [&](const char* ad) {
        QAction* a = anaForm.findChild<QAction*>(QString::fromLatin1(ad));
        EXPECT_NE(a, nullptr) << ad;
        EXPECT_TRUE(a && a->isEnabled()) << ad;
        return a;
    };
    QAction* word = eylem("menu_word");
    QAction* excel = eylem("menu_excel");
    QAction* tarih = eylem("menu_tarih");
    QAction* bolgesel = eylem("menu_bolgesel");
    ASSERT_TRUE(word && excel && tarih && bolgesel);

    for (const char* ad : {"libreoffice", "gnome-control-center"})
        araciKoy(QString::fromLatin1(ad));
    {
        const test::OrtamDegiskenleri yol({{"PATH", m_yol.path()}});
        const struct {
            QAction* eylem;
            QString beklenen;
        } durumlar[] = {{word, QStringLiteral("libreoffice --writer")},
                        {excel, QStringLiteral("libreoffice --calc")},
                        {tarih, QStringLiteral("gnome-control-center datetime")},
                        {bolgesel, QStringLiteral("gnome-control-center region")}};
        for (const auto& d : durumlar) {
            d.eylem->trigger();
            EXPECT_EQ(baslatilan(), d.beklenen);
        }
    }
    // A KDE desktop's panels when GNOME's is not there.
    QFile::remove(m_yol.file(QStringLiteral("gnome-control-center")));
    araciKoy(QStringLiteral("kcmshell5"));
    {
        const test::OrtamDegiskenleri yol({{"PATH", m_yol.path()}});
        tarih->trigger();
        EXPECT_EQ(baslatilan(), QStringLiteral("kcmshell5 kcm_clock"));
    }

    {
        test::ProgramsizOrtam programsiz;
        for (QAction* a : {word, excel, tarih, bolgesel})
            a->trigger();
        EXPECT_EQ(baslatilan(300), QString());
    }
    EXPECT_TRUE(mesajlar().isEmpty()) << mesajlar().join(u'|').toStdString();
    EXPECT_FALSE(m_sonlanmaKodu.has_value());
}

}  // namespace
}  // namespace nuvri
