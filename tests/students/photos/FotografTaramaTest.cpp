// The photo scanning and cropping windows: fitting, the selection, cropping at the source's
// resolution, toning from the fitted copy, and saving student and teacher photos.
#include "core/startup/OturumBilgisi.h"
#include "platform/scan/Image.h"
#include "settings/teachers/OgretmenFoto.h"
#include "students/photos/FotografTarama.h"
#include "students/records/OgrenciFoto.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <QDir>
#include <QCoreApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

// Tests loading, cropping, toning and saving in the photo scanning windows, with pictures written
// to a temporary folder. Photo2 keeps the loaded picture at full size, Photo1 is the copy fitted
// to the display and changed by the sliders, and Photo3 is the crop, measured in pixels of the
// full-size picture. The order matters: a picture is loaded, a rectangle is dragged and taken, and
// only then is there something to save. Messages are caught in m_diyalog, which also gives the
// answers queued for questions.
class FotografTarama : public OgrenciTesti {
protected:
    // Gives the texts of all messages since the last clear, so comparing the whole list also
    // catches a second, unexpected message.
    QStringList metinler() const
    {
        QStringList t;
        for (const auto& m : m_diyalog.messages())
            t << m.message.text;
        return t;
    }
    // A picture of the size with a gradient, so crops of different places differ.
    QString resimYaz(const QString& ad, QSize boy, const char* bicim = "JPG")
    {
        QImage r(boy, QImage::Format_RGB32);
        QPainter p(&r);
        QLinearGradient g(0, 0, boy.width(), boy.height());
        g.setColorAt(0, Qt::red);
        g.setColorAt(1, Qt::blue);
        p.fillRect(r.rect(), g);
        // Painting is ended before the image is saved; otherwise the painter would stay active on
        // it until the function returns.
        p.end();
        const QString yol = QDir(m_tmp.path()).filePath(ad);
        // EXPECT, because ASSERT returns without a value and does not compile in a function that
        // returns a QString.
        EXPECT_TRUE(r.save(yol, bicim));
        return yol;
    }
    // Loads the file, drags the rectangle and takes it.
    static void kes(ResimTaramaPenceresi& w, QPoint bas, QPoint son)
    {
        // A picture must be loaded already. The calls follow the mouse, press, move and release,
        // and the rectangle is taken last.
        w.SecimBaslat(bas);
        w.SecimSurukle(son);
        w.SecimBitir();
        w.Resim_Kes();
    }
};

TEST_F(FotografTarama, SigmayanResimOraniylaKuculurSigaYerindeKalir)
{
    struct Durum {
        QSize kaynak;
        QSize gosterilen;
    };
    // The sizes follow from an area of 392 × 438, where the smaller of the two ratios wins. For
    // 1000 × 500 these are 392/1000 = 0.392 and 438/500 = 0.876, so the height becomes 500 × 0.392
    // = 196. A picture that fits is not enlarged.
    const QList<Durum> durumlar{
        {{200, 150}, {200, 150}},   // smaller than the area: its own size
        {{1000, 500}, {392, 196}},  // wide: fitted by width
        {{500, 1000}, {219, 438}},  // tall: fitted by height
        {{4000, 3000}, {392, 294}}, // both too large, width the tighter
    };
    for (const Durum& d : durumlar) {
        Frm_resimtarama w;
        w.DosyaYukle(resimYaz(QStringLiteral("r.jpg"), d.kaynak));
        EXPECT_EQ(w.Photo1().size(), d.gosterilen) << d.kaynak.width() << "x" << d.kaynak.height();
        EXPECT_EQ(w.Photo2().size(), d.kaynak);
        // The temporary file holds the fitted copy, not the picture at full size.
        EXPECT_EQ(QImage(ResimTaramaPenceresi::GeciciDosya()).size(), d.gosterilen);
    }
}

TEST_F(FotografTarama, KesitKaynaktanAlinirTersSurukleAyniSinirdaDurur)
{
    Frm_resimtarama w;
    w.DosyaYukle(resimYaz(QStringLiteral("r.jpg"), {1000, 500}));
    // 392 × 196 shown: min(1000/392, 500/196) = 2.551 source pixels per display pixel.
    kes(w, {39, 20}, {117, 98});
    const QImage ileri = w.Photo3();
    // The drag covers 78 display pixels each way, and 78 × 2.551 = 198.98, so the crop is 199
    // pixels square.
    EXPECT_EQ(ileri.size(), QSize(199, 199));
    // The same rectangle dragged from its lower right corner must give the very same pixels, not
    // an empty or mirrored crop.
    kes(w, {117, 98}, {39, 20});
    EXPECT_EQ(w.Photo3(), ileri);

    w.SecimBaslat({300, 100});
    // The drag leaves the picture on two sides and is held at its edge: 5000 becomes 392, the
    // width shown, and -40 becomes 0.
    w.SecimSurukle({5000, -40});
    EXPECT_EQ(w.SecimSonu(), QPoint(392, 0));
    w.SecimBitir();
    EXPECT_TRUE(w.Command2()->isEnabled());
}

TEST_F(FotografTarama, IzleIsaretliyseKesitFareyiIzlerDegilseResimAlBeklenir)
{
    const QString yol = resimYaz(QStringLiteral("r.jpg"), {1000, 500});
    Frm_resimtarama w;
    w.DosyaYukle(yol);
    w.SecimBaslat({10, 10});
    w.SecimSurukle({60, 80});
    w.SecimBitir();
    // Without Check1 the release cuts nothing and only enables Command2. The crop, and with it the
    // number box, waits for that button.
    EXPECT_TRUE(w.Photo3().isNull());
    EXPECT_TRUE(w.Command2()->isEnabled());
    EXPECT_FALSE(w.Text1()->isEnabled());
    w.Command2()->click();
    EXPECT_FALSE(w.Photo3().isNull());
    EXPECT_TRUE(w.Text1()->isEnabled());

    Frm_resimtarama izleyen;
    izleyen.DosyaYukle(yol);
    izleyen.Check1()->setChecked(true);
    izleyen.SecimBaslat({10, 10});
    izleyen.SecimSurukle({60, 80});
    // Compared before the release on purpose: with Check1 ticked the crop must be there while the
    // mouse is still being dragged.
    EXPECT_EQ(izleyen.Photo3(), w.Photo3());
    izleyen.SecimBitir();
    EXPECT_FALSE(izleyen.Command2()->isEnabled());
    EXPECT_TRUE(izleyen.Text1()->isEnabled());
}

TEST_F(FotografTarama, SurguSecimdenOnceIlkNoktayiKeserTonlarBirKezUygulanir)
{
    const QString yol = resimYaz(QStringLiteral("r.bmp"), {800, 600}, "BMP");
    Frm_resimtarama w;
    w.DosyaYukle(yol);
    EXPECT_TRUE(w.Photo3().isNull());
    // A slider moved before any selection makes a crop by itself, from the starting rectangle of
    // one display pixel.
    w.Slider1()->setValue(30);
    // (0, 0)-(1, 1) at 800/392 = 2.04 source pixels.
    EXPECT_EQ(w.Photo3().size(), QSize(2, 2));
    EXPECT_TRUE(w.Text1()->isEnabled());
    // Each move must tone the fitted copy afresh. If 50 were applied on top of the picture already
    // toned with 30, this window would differ from the second one, which never stops at 30.
    w.Slider1()->setValue(50);
    w.Slider2()->setValue(-20);

    Frm_resimtarama tek;
    tek.DosyaYukle(yol);
    tek.Slider2()->setValue(-20);
    tek.Slider1()->setValue(50);
    EXPECT_EQ(w.Photo1(), tek.Photo1());
    // The temporary file is shared by the windows and now holds the copy written by `tek`, which
    // comes from the same picture. It is converted because QImage also compares the format.
    EXPECT_EQ(w.Photo1(), scan::adjustTones(QImage(ResimTaramaPenceresi::GeciciDosya()).convertToFormat(QImage::Format_RGB32), 50, -20));
    // Makes sure that the equalities above do not hold merely because the sliders changed nothing.
    EXPECT_NE(w.Photo1(), QImage(ResimTaramaPenceresi::GeciciDosya()).convertToFormat(QImage::Format_RGB32));
}

TEST_F(FotografTarama, GecersizDosyaUyarirVeHerSeyiSifirlar)
{
    Frm_resimtarama w;
    // A good picture and a moved slider come first, so that the reset has something to clear.
    w.DosyaYukle(resimYaz(QStringLiteral("r.jpg"), {500, 500}));
    w.Slider1()->setValue(10);
    const QString bozuk = QDir(m_tmp.path()).filePath(QStringLiteral("bozuk.jpg"));
    QFile f(bozuk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("bu bir resim değil");
    // Closing writes the buffered bytes out before the window reads the file.
    f.close();
    w.DosyaYukle(bozuk);
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Dosya Formatı Geçersiz."));
    EXPECT_TRUE(w.Photo1().isNull());
    EXPECT_TRUE(w.Photo2().isNull());
    EXPECT_FALSE(w.Slider1()->isEnabled());
    EXPECT_EQ(w.Slider1()->value(), 0);
    EXPECT_FALSE(w.Text1()->isEnabled());
    EXPECT_FALSE(w.Command2()->isEnabled());
}

TEST_F(FotografTarama, OgrenciFotografiYalnizOnBirHaneliNumarayla)
{
    Frm_resimtarama w;
    w.DosyaYukle(resimYaz(QStringLiteral("r.jpg"), {1000, 500}));
    kes(w, {10, 10}, {60, 80});
    const QString klasor = OgrenciResimKlasoru();
    // In turn: path characters, one digit too few, only blanks, and the right length with a letter
    // in it.
    for (const char* kotu : {"123/../x", "1234567890", "   ", "1234567890a"}) {
        m_diyalog.clear();
        w.Text1()->setEnabled(true);
        w.Text1()->setText(QString::fromLatin1(kotu));
        w.Kaydet();
        EXPECT_EQ(metinler(), QStringList{QStringLiteral("Öğrenci TC Kimlik No Girmediniz")}) << kotu;
        EXPECT_TRUE(w.Text1()->text().isEmpty());
        // The folder may not exist at all, which also counts as nothing written.
        EXPECT_TRUE(QDir(klasor).isEmpty() || !QDir(klasor).exists()) << kotu;
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(klasor).filePath(QStringLiteral("../x.jpg"))));

    // Enter in the box saves, and presses no other button.
    m_diyalog.clear();
    w.Text1()->setText(QStringLiteral("12345678901"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent returns after the event has been handled, so the save is over when the next line
    // checks it.
    QCoreApplication::sendEvent(w.Text1(), &enter);
    EXPECT_TRUE(m_diyalog.calls().isEmpty()) << m_diyalog.calls().join(QLatin1Char(',')).toStdString();
    const QImage kayitli(OgrenciFotoYolu(QStringLiteral("12345678901")));
    EXPECT_EQ(kayitli.size(), w.Photo3().size());
    EXPECT_FALSE(w.Text1()->isEnabled());
    EXPECT_EQ(QDir(klasor).entryList(QDir::Files), QStringList{QStringLiteral("12345678901.jpg")});
}

TEST_F(FotografTarama, VarOlanFotografSorulurHayirVarsayilan)
{
    const QString tc = QStringLiteral("12345678901");
    Frm_resimtarama w;
    w.DosyaYukle(resimYaz(QStringLiteral("r.jpg"), {1000, 500}));
    kes(w, {10, 10}, {60, 80});
    w.Text1()->setText(tc);
    w.Kaydet();
    // Keeps the bytes of the first save. The lambda closes the file on return, before anything is
    // saved over it.
    const QByteArray ilk = [&] {
        QFile f(OgrenciFotoYolu(tc));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    // This crop covers 100 × 140 display pixels against 50 × 70 before, so the size alone tells
    // which of the two is in the file.
    kes(w, {100, 50}, {200, 190});
    w.Text1()->setText(tc);
    // The answer is queued first because the question is asked inside Kaydet.
    m_diyalog.queueAnswer(ui::Answer::No);
    w.Kaydet();
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.buttons, ui::Buttons::YesNo);
    // The second of the two buttons is No, so pressing Enter at once keeps the existing photo.
    EXPECT_EQ(m_diyalog.lastMessage().message.defaultButton, 2);
    QFile f(OgrenciFotoYolu(tc));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ilk);
    f.close();

    m_diyalog.queueAnswer(ui::Answer::Yes);
    // The number is not typed again: after a No it is still in the box and the save can simply be
    // repeated.
    w.Kaydet();
    EXPECT_EQ(QImage(OgrenciFotoYolu(tc)).size(), w.Photo3().size());
    EXPECT_NE(QImage(OgrenciFotoYolu(tc)).size(), QImage::fromData(ilk).size());
}

TEST_F(FotografTarama, YazmaHakkiYoksaVeKlasorYazilamazsaHicbirSeyYazilmaz)
{
    const QString tc = QStringLiteral("12345678901");
    Frm_resimtarama w;
    w.DosyaYukle(resimYaz(QStringLiteral("r.jpg"), {1000, 500}));
    kes(w, {10, 10}, {60, 80});
    oturum().gYazmaHakki = false;
    w.Text1()->setText(tc);
    w.Kaydet();
    EXPECT_FALSE(QFileInfo::exists(OgrenciFotoYolu(tc)));
    EXPECT_EQ(m_diyalog.messages().size(), 1);

    // The folder stands where a file is: the write fails and names the photo's file.
    oturum().gYazmaHakki = true;
    const QString klasor = OgrenciResimKlasoru();
    QDir().mkpath(QFileInfo(klasor).path());
    // A plain file under the folder's name makes the write fail whatever rights the test runs
    // with. It can be created only if the refused save above has not made the folder.
    QFile engel(klasor);
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    m_diyalog.clear();
    w.Kaydet();
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QDir::toNativeSeparators(klasor)))
        << m_diyalog.lastMessage().message.text.toStdString();
}

TEST_F(FotografTarama, OgretmenFotografiAdSoyadBitisik)
{
    Frm_resimtarama_ogrt w;
    w.DosyaYukle(resimYaz(QStringLiteral("r.jpg"), {1000, 500}));
    // Nothing cropped yet: said so, nothing written.
    w.Text1()->setText(QStringLiteral("Ali"));
    w.Text2()->setText(QStringLiteral("Can"));
    w.Kaydet();
    EXPECT_EQ(m_diyalog.messages().size(), 1);
    // Either result means that nothing was written: an empty path, or a path with no file behind
    // it.
    EXPECT_TRUE(OgretmenFotoYolu(QStringLiteral("Ali"), QStringLiteral("Can")).isEmpty() ||
                !QFileInfo::exists(OgretmenFotoYolu(QStringLiteral("Ali"), QStringLiteral("Can"))));

    kes(w, {10, 10}, {60, 80});
    m_diyalog.clear();
    w.Text1()->setText(QStringLiteral(" "));
    w.Kaydet();
    EXPECT_EQ(metinler(), QStringList{QStringLiteral("Öğretmen AdSoyad Girmediniz")});

    m_diyalog.clear();
    w.Text1()->setText(QStringLiteral(" Ali "));
    w.Text2()->setText(QStringLiteral("Can  "));
    // Blanks around each name are dropped before the two are joined, so " Ali " and "Can  " give
    // AliCan.jpg.
    w.Kaydet();
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
    EXPECT_TRUE(QFileInfo(QDir(OgretmenResimKlasoru()).filePath(QStringLiteral("AliCan.jpg"))).isFile());
    EXPECT_FALSE(w.Text1()->isEnabled());
}

}  // namespace
}  // namespace nuvri::test::ogrenci
