/*
 * Checks the helpers that show progress, search a list, move the focus and run a long job that the
 * user can stop. The bar is drawn into a label's pixmap, so its tests count pixels by colour and
 * read the caption from the accessible name. The long job is tried both in a separate wait window,
 * played by scripted dialogs, and inside a frame of an existing window. In both, the caller
 * reports each step through adim and goes on while it returns true; leaving the scope ends the
 * run.
 */
#include "core/lib/ProgressHelpers.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace nuvri {
namespace {

TEST(IlerlemeGoster, PercentageAndCaption)
{
    struct Case {
        double oran;
        bool sifirOlabilir;
        int mod;
        QString beklenen;
    };
    // Percentages round to the nearest whole number, so 0.994 is 99% and 0.995 is already 100%.
    // The floor of 1% applies unless sifirOlabilir is set, and nothing caps the top: 1.5 reads
    // 150%. In modes 1 and 2 the value is a count, written without thousands grouping and with a
    // decimal comma.
    const Case cases[] = {
        {0.0, false, 0, QStringLiteral("1%")},  // a running loop never shows 0
        {0.0, true, 0, QStringLiteral("0%")},
        {0.004, false, 0, QStringLiteral("1%")},
        {0.005, false, 0, QStringLiteral("1%")},
        {0.37, false, 0, QStringLiteral("37%")},
        {0.994, false, 0, QStringLiteral("99%")},
        {0.995, false, 0, QStringLiteral("100%")},
        {1.0, false, 0, QStringLiteral("100%")},
        {1.5, false, 0, QStringLiteral("150%")},
        {1234.0, false, 1, QStringLiteral("Kayıt Sayısı = 1234")},
        {12.5, false, 2, QStringLiteral("Kayıt Sayısı = 12,5")},
        {123456.0, false, 1, QStringLiteral("Kayıt Sayısı = 123456")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oran);
        EXPECT_EQ(IlerlemeMetni(c.oran, c.sifirOlabilir, c.mod), c.beklenen);
    }
    EXPECT_EQ(IlerlemeYuzdesi(0.0), 1);
    EXPECT_EQ(IlerlemeYuzdesi(0.0, true), 0);
}

// Pixel tallies for one rectangle. A pixel that is neither the exact bar colour, nor pure white,
// nor dark is left out, so the three need not add up to the area.
struct Renkler {
    int bar = 0, beyaz = 0, koyu = 0;
};

Renkler say(const QImage& resim, const QRect& alan)
{
    Renkler r;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
    // inclusive comparisons.
    for (int y = alan.top(); y <= alan.bottom(); ++y) {
        for (int x = alan.left(); x <= alan.right(); ++x) {
            const QColor c = resim.pixelColor(x, y);
            if (c == QColor(255, 128, 128))
                ++r.bar;
            else if (c == QColor(Qt::white))
                ++r.beyaz;
            else if (c.red() < 128)
                ++r.koyu;
        }
    }
    return r;
}

TEST(IlerlemeGoster, DrawsTheBarWithAReadableCaption)
{
    QLabel kutu;
    kutu.resize(300, 24);
    kutu.setContentsMargins(0, 0, 0, 0);

    IlerlemeGoster(&kutu, 0.5);
    QImage resim = kutu.pixmap().toImage();
    // The rectangles below are given in pixels of a 300 by 24 image, where 50% ends at column 150;
    // with any other size they would sample the wrong places, so the test stops here.
    ASSERT_EQ(resim.size(), QSize(300, 24));
    EXPECT_EQ(kutu.accessibleName(), QStringLiteral("50%"));
    // Left half is the bar, the right half stays white, away from the centred caption.
    EXPECT_EQ(say(resim, QRect(0, 0, 100, 24)).bar, 100 * 24);
    EXPECT_EQ(say(resim, QRect(200, 0, 100, 24)).beyaz, 100 * 24);
    // The caption straddles the bar's end: dark strokes on both sides.
    EXPECT_GT(say(resim, QRect(120, 0, 30, 24)).koyu, 0);
    EXPECT_GT(say(resim, QRect(150, 0, 30, 24)).koyu, 0);

    IlerlemeGoster(&kutu, 0.0, true);  // the reset before a loop: a cleared box with "0%"
    resim = kutu.pixmap().toImage();
    EXPECT_EQ(kutu.accessibleName(), QStringLiteral("0%"));
    EXPECT_EQ(say(resim, resim.rect()).bar, 0);
    EXPECT_GT(say(resim, resim.rect()).koyu, 0);

    // Above 100% the caption tells the true figure while the bar just fills the box, up to both
    // edges.
    IlerlemeGoster(&kutu, 1.5);
    resim = kutu.pixmap().toImage();
    EXPECT_EQ(kutu.accessibleName(), QStringLiteral("150%"));
    EXPECT_EQ(say(resim, QRect(0, 0, 60, 24)).bar, 60 * 24);
    EXPECT_EQ(say(resim, QRect(240, 0, 60, 24)).bar, 60 * 24);

    IlerlemeGoster(&kutu, 42.0, false, 1);  // a count: caption only
    resim = kutu.pixmap().toImage();
    EXPECT_EQ(kutu.accessibleName(), QStringLiteral("Kayıt Sayısı = 42"));
    EXPECT_EQ(say(resim, resim.rect()).bar, 0);
}

TEST(ListedeBul, SearchesFromTheSecondItemAndComparesTrimmedFiftyCharacters)
{
    // The result is an index, and 0 stands for "not found". Since the search skips item 0, looking
    // for "A" gives the same 0 as looking for "Z", and a caller can't tell the two apart.
    const QStringList abc = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    EXPECT_EQ(ListedeBul(abc, QStringLiteral("B")), 1);
    EXPECT_EQ(ListedeBul(abc, QStringLiteral("C")), 2);
    EXPECT_EQ(ListedeBul(abc, QStringLiteral("A")), 0);  // item 0 is never compared
    EXPECT_EQ(ListedeBul(abc, QStringLiteral("Z")), 0);
    EXPECT_EQ(ListedeBul(abc, QStringLiteral("  B ")), 1);
    EXPECT_EQ(ListedeBul(abc, QStringLiteral("b")), 0);  // letter case counts
    EXPECT_EQ(ListedeBul(abc, QString()), 0);

    // Both long entries share their first fifty characters and differ only after them, so a search
    // for the second stops at the first, index 1. The empty string fills the slot that is never
    // compared.
    const QString uzun(50, QLatin1Char('x'));
    const QStringList uzunlar = {QString(), uzun + QStringLiteral("-birinci"),
                                 uzun + QStringLiteral("-ikinci")};
    EXPECT_EQ(ListedeBul(uzunlar, uzun + QStringLiteral("-ikinci")), 1);

    QListWidget liste;
    liste.addItems(abc);
    EXPECT_EQ(ListedeBul(&liste, QStringLiteral("C")), 2);
    EXPECT_EQ(ListedeBul(&liste, QStringLiteral("A")), 0);
}

TEST(EnterToTab, EnterMovesTheFocusOtherKeysDoNothing)
{
    QWidget pencere;
    auto* yerlesim = new QVBoxLayout(&pencere);
    auto* a = new QLineEdit(&pencere);
    auto* b = new QLineEdit(&pencere);
    auto* gizli = new QLineEdit(&pencere);
    auto* c = new QLineEdit(&pencere);
    for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b),
                       static_cast<QWidget*>(gizli), static_cast<QWidget*>(c)})
        yerlesim->addWidget(w);
    gizli->setEnabled(false);
    pencere.show();
    // QApplication::focusWidget() reports a widget only in the active window, so the window is
    // activated and the events are processed before the starting focus is checked.
    QApplication::setActiveWindow(&pencere);
    a->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), a);

    // The function is handed a key code and no event is sent, so even Tab must leave the focus
    // where it is.
    for (int tus : {int(Qt::Key_Tab), int(Qt::Key_Down), int(Qt::Key_Right), int(Qt::Key_A)}) {
        EnterToTab(tus);
        EXPECT_EQ(QApplication::focusWidget(), a) << tus;
    }
    EnterToTab(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), b);
    EnterToTab(Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), c);  // the disabled box is passed over
    // 13 is the carriage return character code, a different number from Qt::Key_Return, and counts
    // as Enter too. From the last box the focus goes round to the first.
    EnterToTab(13);
    EXPECT_EQ(QApplication::focusWidget(), a);
}

TEST(TumunuSec, SelectsTheWholeText)
{
    QLineEdit kutu;
    kutu.setText(QStringLiteral("Öğrenci Adı"));
    // The cursor is put inside the text first, so a selection that merely ran from the cursor to
    // the end would fail.
    kutu.setCursorPosition(3);
    TumunuSec(&kutu);
    EXPECT_EQ(kutu.selectionStart(), 0);
    EXPECT_EQ(kutu.selectedText(), QStringLiteral("Öğrenci Adı"));
}

}  // namespace
}  // namespace nuvri

namespace nuvri {
namespace {

// A press and release of the left button in the middle of the widget, as the user clicks it.
void tikla(QWidget& w)
{
    const QPointF orta = QRectF(w.rect()).center();
    // A button emits clicked only after a press and a release inside it. The release lists no held
    // buttons because by then the left one is up.
    QMouseEvent basma(QEvent::MouseButtonPress, orta, w.mapToGlobal(orta), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent birakma(QEvent::MouseButtonRelease, orta, w.mapToGlobal(orta), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once and still goes through the application's event filters, which a
    // direct call to click() would bypass.
    QApplication::sendEvent(&w, &basma);
    QApplication::sendEvent(&w, &birakma);
}

TEST(UzunIslem, InThePleaseWaitWindowItCountsAndStopsWhenTheClerkSays)
{
    ui::ScriptedDialogs d;
    ui::ScopedDialogs kapsam(d);
    // The stop has to be queued before the run starts. It makes the third step return false.
    d.queueRunStop(3);
    int yapilan = 0;
    {
        UzunIslem islem(QStringLiteral("Sayfalar hazırlanıyor..."), 10);
        // The loop's increment runs only after a step that returned true, so yapilan stays at 3,
        // the step that was refused. That step's text is still recorded, as the last check shows.
        for (yapilan = 1; islem.adim(yapilan, QStringLiteral("Öğrenci %1").arg(yapilan));
             ++yapilan) {
        }
        EXPECT_TRUE(islem.durduruldu());
    }
    EXPECT_EQ(yapilan, 3);
    // The run is over once islem has left its scope, while the record that a wait window was used
    // stays readable.
    EXPECT_FALSE(d.runActive());
    EXPECT_TRUE(d.runWindow());
    EXPECT_EQ(d.runTotal(), 10);
    EXPECT_EQ(d.runSteps().last().text, QStringLiteral("Öğrenci 3"));
}

TEST(UzunIslem, InAFrameOfTheWindowOnlyItsCancelButtonAndEscapeAreHeard)
{
    ui::ScriptedDialogs d;
    ui::ScopedDialogs kapsam(d);
    QWidget pencere;
    auto* baska = new QPushButton(QStringLiteral("Yazdır"), &pencere);
    auto* cerceve = new QWidget(&pencere);
    auto* cubuk = new QLabel(cerceve);
    auto* durum = new QLabel(cerceve);
    auto* iptal = new QPushButton(QStringLiteral("İptal"), cerceve);
    auto* duzen = new QVBoxLayout(&pencere);
    duzen->addWidget(baska);
    duzen->addWidget(cerceve);
    auto* ic = new QVBoxLayout(cerceve);
    ic->addWidget(cubuk);
    ic->addWidget(durum);
    ic->addWidget(iptal);
    cubuk->setMinimumSize(200, 20);
    // The frame starts hidden, so its being visible during the run and hidden afterwards is the
    // work of UzunIslem.
    cerceve->hide();
    pencere.show();
    int baskaTiklama = 0;
    QObject::connect(baska, &QPushButton::clicked, [&] { ++baskaTiklama; });

    {
        UzunIslem islem({cerceve, cubuk, durum, iptal}, 4, QStringLiteral("LİSTE ÇEKİLİYOR"));
        EXPECT_TRUE(cerceve->isVisible());
        EXPECT_EQ(cubuk->accessibleName(), QStringLiteral("0%"));
        // Given a frame of its own, the run opens no separate wait window.
        EXPECT_FALSE(d.runWindow());
        EXPECT_TRUE(islem.adim(1, QStringLiteral("11-A")));
        EXPECT_EQ(durum->text(), QStringLiteral("11-A"));
        // The window's other buttons wait for the run; a window the run opens (a question) is
        // heard.
        tikla(*baska);
        EXPECT_EQ(baskaTiklama, 0);
        // This button has no parent and is therefore a window of its own, outside the one whose
        // buttons are held back.
        QPushButton soru(QStringLiteral("Evet"));
        soru.show();
        int evet = 0;
        QObject::connect(&soru, &QPushButton::clicked, [&] { ++evet; });
        tikla(soru);
        EXPECT_EQ(evet, 1);
        EXPECT_TRUE(islem.adim(2, QStringLiteral("11-B")));
        // The click only marks the run as stopped; the loop learns of it from the next adim, which
        // returns false.
        tikla(*iptal);
        EXPECT_FALSE(islem.adim(3, QStringLiteral("11-C")));
    }
    // Ending the run puts the frame back as it was: hidden, with the status text empty and the bar
    // at 0%. The other button's clicks count again, and the one made during the run isn't
    // replayed, so the total is 1.
    EXPECT_FALSE(cerceve->isVisible());
    EXPECT_TRUE(durum->text().isEmpty());
    EXPECT_EQ(cubuk->accessibleName(), QStringLiteral("0%"));
    tikla(*baska);
    EXPECT_EQ(baskaTiklama, 1);

    {
        // The same widgets serve a second run, this time without an opening caption.
        UzunIslem islem({cerceve, cubuk, durum, iptal}, 4);
        EXPECT_TRUE(islem.adim(4, QStringLiteral("12-A")));
        // At the last step the bar shows the whole run.
        EXPECT_EQ(cubuk->accessibleName(), QStringLiteral("100%"));
        QKeyEvent kacis(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Escape is sent to a button outside the frame and still stops the run. durduruldu()
        // reports it straight away, with no further step needed.
        QApplication::sendEvent(baska, &kacis);
        EXPECT_TRUE(islem.durduruldu());
    }
}

} // namespace
} // namespace nuvri
