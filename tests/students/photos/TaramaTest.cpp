// Scanning through SANE's "test" backend, configured by the test's own SANE_CONFIG_DIR: a scan
// gives a picture and "tarafile.jpg"; a cancelled read, a device that cannot be opened and an
// I/O error while reading are told under "KEMRU" and leave the window reset.
#include "platform/scan/Scanner.h"
#include "students/photos/FotografTarama.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace nuvri::test::ogrenci {
namespace {

class Tarama : public OgrenciTesti {
protected:
    // SANE reads SANE_CONFIG_DIR once per process, so every test of the suite shares one folder
    // and rewrites its files.
    static void SetUpTestSuite()
    {
        s_klasor = new QTemporaryDir;
        const char* eski = std::getenv("SANE_CONFIG_DIR");
        s_eskiVar = eski != nullptr;
        s_eski = eski ? QByteArray(eski) : QByteArray();
        qputenv("SANE_CONFIG_DIR", s_klasor->path().toLocal8Bit());
    }
    static void TearDownTestSuite()
    {
        if (s_eskiVar)
            qputenv("SANE_CONFIG_DIR", s_eski);
        else
            qunsetenv("SANE_CONFIG_DIR");
        delete s_klasor;
        s_klasor = nullptr;
    }
    void SetUp() override
    {
        OgrenciTesti::SetUp();
        m_ayarlar = s_klasor->path();
        yaz(QStringLiteral("dll.conf"), "test\n");
        ayarla("Default");
    }
    void yaz(const QString& ad, const QByteArray& icerik)
    {
        QFile f(QDir(m_ayarlar).filePath(ad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(icerik);
    }
    // A grey test picture of 40 × 50 mm at 50 dpi (or `alan` mm square); `durum` is what every
    // read returns.
    void ayarla(const char* durum, const char* alan = nullptr)
    {
        const QByteArray en = alan ? QByteArray(alan) : QByteArray("40.0");
        const QByteArray boy = alan ? QByteArray(alan) : QByteArray("50.0");
        yaz(QStringLiteral("test.conf"),
            QByteArray("number_of_devices 1\nmode Color\ndepth 8\nresolution 50\n"
                       "enable-test-options true\ntest-picture \"Color pattern\"\ntl_x 0.0\ntl_y 0.0\nbr_x ") +
                en + "\nbr_y " + boy + "\nread-status-code " + durum + "\n");
    }
    QStringList mesajlar() const
    {
        QStringList t;
        for (const auto& m : m_diyalog.messages())
            t << m.message.title + QStringLiteral(": ") + m.message.text;
        return t;
    }

    QString m_ayarlar;
    static inline QTemporaryDir* s_klasor = nullptr;
    static inline QByteArray s_eski;
    static inline bool s_eskiVar = false;
};

TEST_F(Tarama, TaramaResimVeTaraDosyasiVerir)
{
    const QList<scan::ScanDevice> cihazlar = scan::scanDevices();
    ASSERT_FALSE(cihazlar.isEmpty());
    EXPECT_TRUE(cihazlar.first().name.startsWith(QStringLiteral("test:")));

    Frm_resimtarama w;
    w.setTarayici(cihazlar.first().name);
    w.Taramaya_Basla();
    EXPECT_TRUE(m_diyalog.messages().isEmpty()) << mesajlar().join(QLatin1Char('\n')).toStdString();
    // 40 × 50 mm at 50 dpi.
    EXPECT_NEAR(w.Photo2().width(), 79, 2);
    EXPECT_NEAR(w.Photo2().height(), 98, 2);
    EXPECT_TRUE(QFileInfo(ResimTaramaPenceresi::TaramaDosyasi()).isFile());
    EXPECT_EQ(QImage(ResimTaramaPenceresi::TaramaDosyasi()).size(), w.Photo2().size());
    EXPECT_TRUE(w.Slider1()->isEnabled());
    EXPECT_TRUE(w.ResimYuklu());
}

TEST_F(Tarama, HatalarKemruBasligiylaSoylenirPencereSifirlanir)
{
    struct Durum {
        const char* okuma;
        const char* cihaz;
        const char* mesaj;
    };
    const QList<Durum> durumlar{
        {"SANE_STATUS_CANCELLED", "test:0", "Tarama İptal Edildi"},
        {"Default", "yok:9", "Başlangıç Hatası"},
        {"SANE_STATUS_IO_ERROR", "test:0", "Scanner Hatası"},
    };
    const QString onceki = QDir(m_tmp.path()).filePath(QStringLiteral("r.jpg"));
    QImage r(300, 200, QImage::Format_RGB32);
    r.fill(Qt::gray);
    ASSERT_TRUE(r.save(onceki, "JPG"));
    // A read that fails is not taken from SANE's test backend: its reader thread is cancelled
    // asynchronously and now and then hangs in the C library's allocator. The window gets the
    // outcome the scanner layer gives for it instead; the device that cannot be opened goes
    // through SANE itself (no reader thread is started for it).
    const auto eski = ResimTaramaPenceresi::TaramaIslevi();
    struct Geri {
        std::function<scan::ScanResult(const QString&)> islev;
        ~Geri() { ResimTaramaPenceresi::TaramaIslevi() = islev; }
    } geri{eski};
    for (const Durum& d : durumlar) {
        ayarla("Default");
        const QByteArray okuma(d.okuma);
        ResimTaramaPenceresi::TaramaIslevi() = [&](const QString& cihaz) -> scan::ScanResult {
            if (okuma == "SANE_STATUS_CANCELLED")
                return {scan::ScanCancelled, {}};
            if (okuma == "SANE_STATUS_IO_ERROR")
                return {scan::ScanFailed, {}};
            return eski(cihaz);
        };
        m_diyalog.clear();
        Frm_resimtarama w;
        w.DosyaYukle(onceki);
        w.Slider1()->setValue(20);
        w.setTarayici(QString::fromLatin1(d.cihaz));
        w.Taramaya_Basla();
        ASSERT_EQ(mesajlar(), QStringList{QStringLiteral("KEMRU: ") + QString::fromUtf8(d.mesaj)}) << d.okuma;
        EXPECT_EQ(m_diyalog.lastMessage().message.icon, ui::Icon::Critical);
        EXPECT_TRUE(w.Photo1().isNull());
        EXPECT_TRUE(w.Photo2().isNull());
        EXPECT_TRUE(w.Photo3().isNull());
        EXPECT_FALSE(w.Picture2()->isEnabled());
        EXPECT_FALSE(w.Slider1()->isEnabled());
        EXPECT_EQ(w.Slider1()->value(), 0);
        EXPECT_FALSE(w.Text1()->isEnabled());
        EXPECT_FALSE(w.Command2()->isEnabled());
    }
}

}  // namespace
}  // namespace nuvri::test::ogrenci
