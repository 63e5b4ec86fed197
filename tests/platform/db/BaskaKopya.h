// Another copy of the program holding a database file, in a process of its own (the engine's and
// the operating system's locks are per process): the test program DosyaTutucu, whose path the
// test target passes as NUVRI_DB_TUTUCU.
#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace nuvri::test {

class BaskaKopya {
public:
    // Starts it on the file and waits for its first line ("acik", "tek", "acildi", "kilitli: ...").
    BaskaKopya(const QString& ne, const QString& yol)
    {
        m_surec.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_surec.start(QStringLiteral(NUVRI_DB_TUTUCU), {ne, yol});
        QDeadlineTimer sinir(20000);
        while (m_surec.state() != QProcess::NotRunning && !m_surec.canReadLine() && !sinir.hasExpired())
            m_surec.waitForReadyRead(200);
        m_satir = QString::fromUtf8(m_surec.readLine()).trimmed();
        EXPECT_FALSE(m_satir.isEmpty()) << "the other copy said nothing";
    }
    ~BaskaKopya() { birak(); }
    BaskaKopya(const BaskaKopya&) = delete;
    BaskaKopya& operator=(const BaskaKopya&) = delete;

    const QString& satir() const { return m_satir; }
    // Lets it close the file and end.
    void birak()
    {
        if (m_surec.state() == QProcess::NotRunning)
            return;
        m_surec.closeWriteChannel();
        m_surec.waitForFinished(10000);
    }
    // Kills it with the file open, as a crash or a power cut would.
    void oldur()
    {
        m_surec.kill();
        m_surec.waitForFinished(10000);
    }

private:
    QProcess m_surec;
    QString m_satir;
};

// What another copy gets when it tries to open the file now.
inline QString BaskaKopyaAcmayiDener(const QString& yol)
{
    BaskaKopya kopya(QStringLiteral("ac"), yol);
    return kopya.satir();
}

}  // namespace nuvri::test
