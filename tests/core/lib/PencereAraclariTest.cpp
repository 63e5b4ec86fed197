// A window's opening size on the clerks' 1366×768 screen: no larger than the screen leaves
// free, its content scrolled when it needs more room, its button row kept in view; and the
// windows' buttons under the keys the program installs at start-up.
#include "core/lib/PencereAraclari.h"
#include "platform/ui/Keyboard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace nuvri {
namespace {

// A window whose body needs `govde` pixels, with a row of buttons under it.
struct Pencere {
    QDialog pencere;
    QWidget* govdeKutusu = nullptr;
    QWidget* dugmeler = nullptr;
    QPushButton* kaydet = nullptr;
    QGroupBox* yuzen = nullptr;

    explicit Pencere(QSize govde)
    {
        auto* duzen = new QVBoxLayout(&pencere);
        govdeKutusu = new QWidget(&pencere);
        govdeKutusu->setMinimumSize(govde);
        duzen->addWidget(govdeKutusu, 1);
        dugmeler = new QWidget(&pencere);
        auto* satir = new QHBoxLayout(dugmeler);
        kaydet = new QPushButton(QStringLiteral("&Kaydet"), dugmeler);
        satir->addWidget(kaydet);
        duzen->addWidget(dugmeler);
        // A frame the window shows over its content by hand.
        yuzen = new QGroupBox(QStringLiteral("Liste"), &pencere);
        yuzen->setGeometry(20, 20, 200, 100);
    }
};

TEST(PencereAraclari, AWindowThatFitsGetsTheSizeAskedForAndKeepsItsLayout)
{
    Pencere p(QSize(600, 400));
    QLayout* duzen = p.pencere.layout();
    PencereBoyutu(&p.pencere, 900, 600, p.dugmeler);
    EXPECT_EQ(p.pencere.size(), QSize(900, 600));
    EXPECT_EQ(p.pencere.layout(), duzen);
    EXPECT_EQ(p.pencere.findChild<QScrollArea*>(), nullptr);
}

TEST(PencereAraclari, ALargerSizeIsCutToTheScreen)
{
    Pencere p(QSize(600, 400));
    PencereBoyutu(&p.pencere, 1500, 900, p.dugmeler);
    const QSize alan = PencereAlani(&p.pencere);
    EXPECT_EQ(p.pencere.size(), alan);
    EXPECT_EQ(p.pencere.findChild<QScrollArea*>(), nullptr);  // the content fits: no scrolling
}

TEST(PencereAraclari, ContentLargerThanTheScreenScrollsAndTheButtonRowStaysInView)
{
    const QSize alan = PencereAlani(nullptr);
    Pencere p(QSize(alan.width() + 300, alan.height() + 400));
    QWidget* odak = p.kaydet;
    odak->setFocus();
    PencereBoyutu(&p.pencere, 1440, 860, p.dugmeler);
    p.pencere.show();
    QApplication::processEvents();

    EXPECT_LE(p.pencere.width(), alan.width());
    EXPECT_LE(p.pencere.height(), alan.height());
    auto* kaydirma = p.pencere.findChild<QScrollArea*>();
    ASSERT_NE(kaydirma, nullptr);
    EXPECT_TRUE(kaydirma->widget()->isAncestorOf(p.govdeKutusu));
    EXPECT_FALSE(kaydirma->isAncestorOf(p.dugmeler));
    // The button row lies wholly inside the window, below the scrolled body.
    EXPECT_TRUE(p.pencere.rect().contains(p.dugmeler->geometry())) << p.dugmeler->geometry().y();
    EXPECT_TRUE(p.dugmeler->isVisible());
    EXPECT_GE(p.dugmeler->y(), kaydirma->geometry().bottom());
    // The body scrolls both ways and keeps its size.
    EXPECT_GE(p.govdeKutusu->width(), alan.width() + 300);
    EXPECT_TRUE(kaydirma->verticalScrollBar()->isVisible());
    EXPECT_TRUE(kaydirma->horizontalScrollBar()->isVisible());
    // The frame shown over the content by hand is still in front of it.
    EXPECT_EQ(p.yuzen->parentWidget(), &p.pencere);
    const QObjectList& katmanlar = p.pencere.children();
    EXPECT_GT(katmanlar.indexOf(p.yuzen), katmanlar.indexOf(kaydirma));
    EXPECT_EQ(p.pencere.focusWidget(), odak);
}

TEST(PencereAraclari, WithoutAFixedRowTheWholeContentScrolls)
{
    const QSize alan = PencereAlani(nullptr);
    Pencere p(QSize(400, alan.height() + 200));
    PencereBoyutu(&p.pencere, 800, 900);
    auto* kaydirma = p.pencere.findChild<QScrollArea*>();
    ASSERT_NE(kaydirma, nullptr);
    EXPECT_TRUE(kaydirma->widget()->isAncestorOf(p.dugmeler));
    EXPECT_EQ(p.pencere.size(), QSize(800, alan.height()));
}

// Enter on the focused button presses that button, whichever it is; Enter in a box presses
// none, not even the first button of the dialog.
TEST(PencereAraclari, EnterPressesTheFocusedButtonAndNoButtonFromABox)
{
    ui::installButtonKeys();  // as the program's start-up does
    QDialog pencere;
    auto* duzen = new QVBoxLayout(&pencere);
    QLineEdit* kutu = KutuOlustur(&pencere, QStringLiteral("TXT_ADI"), 20);
    QPushButton* kaydet = DugmeOlustur(&pencere, QStringLiteral("&Kaydet"), QStringLiteral("CMD_KAYDET"));
    QPushButton* cikis = DugmeOlustur(&pencere, QStringLiteral("Ç&ıkış"), QStringLiteral("CMD_CIKIS"));
    for (QWidget* w : {static_cast<QWidget*>(kutu), static_cast<QWidget*>(kaydet), static_cast<QWidget*>(cikis)})
        duzen->addWidget(w);
    EXPECT_EQ(kutu->maxLength(), 20);
    EXPECT_EQ(kaydet->objectName(), QStringLiteral("CMD_KAYDET"));
    EXPECT_EQ(kaydet->text(), QStringLiteral("&Kaydet"));
    QStringList basilan;
    QObject::connect(kaydet, &QPushButton::clicked, [&] { basilan << kaydet->objectName(); });
    QObject::connect(cikis, &QPushButton::clicked, [&] { basilan << cikis->objectName(); });
    pencere.show();
    QApplication::setActiveWindow(&pencere);

    const auto enter = [](QWidget* w) {
        w->setFocus();
        QApplication::processEvents();
        QKeyEvent bas(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &bas);
    };
    enter(kutu);
    EXPECT_TRUE(basilan.isEmpty());
    enter(cikis);
    enter(kaydet);
    EXPECT_EQ(basilan, (QStringList{QStringLiteral("CMD_CIKIS"), QStringLiteral("CMD_KAYDET")}));
    EXPECT_FALSE(kaydet->isDefault());
    EXPECT_FALSE(cikis->isDefault());
}

}  // namespace
}  // namespace nuvri

namespace nuvri {
namespace {

// Finding many names in one walk gives, for each, what findChild gives: the first of that name
// in its order (a parent's children before their own), a widget of another kind under the same
// name passed over, a name nothing carries left out.
TEST(AdlarlaBul, HerAdIcinFindChildinVerdiginiVerir)
{
    QWidget kok;
    auto* ic = new QWidget(&kok);
    auto* derin = new QWidget(ic);
    auto* derindeki = new QPushButton(derin);
    derindeki->setObjectName(QStringLiteral("a"));
    auto* ustteki = new QPushButton(&kok); // made later, but a child of the root: found first
    ustteki->setObjectName(QStringLiteral("a"));
    auto* kutu = new QLineEdit(ic);
    kutu->setObjectName(QStringLiteral("b"));
    auto* dugme = new QPushButton(derin);
    dugme->setObjectName(QStringLiteral("b"));
    auto* ikinci = new QPushButton(ic);
    ikinci->setObjectName(QStringLiteral("c"));
    const QSet<QString> adlar{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                              QStringLiteral("yok")};
    for (const QMetaObject* tur : {&QWidget::staticMetaObject, &QPushButton::staticMetaObject,
                                   &QLineEdit::staticMetaObject}) {
        SCOPED_TRACE(tur->className());
        const QHash<QString, QObject*> bulunan = AdlarlaBul(&kok, adlar, *tur);
        for (const QString& ad : adlar) {
            QObject* beklenen = nullptr;
            if (tur == &QWidget::staticMetaObject)
                beklenen = kok.findChild<QWidget*>(ad);
            else if (tur == &QPushButton::staticMetaObject)
                beklenen = kok.findChild<QPushButton*>(ad);
            else
                beklenen = kok.findChild<QLineEdit*>(ad);
            EXPECT_EQ(bulunan.value(ad), beklenen) << ad.toStdString();
            EXPECT_EQ(bulunan.contains(ad), beklenen != nullptr) << ad.toStdString();
        }
    }
    EXPECT_EQ(AdlarlaBul(&kok, adlar, QPushButton::staticMetaObject).value(QStringLiteral("a")),
              ustteki);
    EXPECT_EQ(AdlarlaBul(&kok, adlar, QPushButton::staticMetaObject).value(QStringLiteral("b")),
              dugme);
}

} // namespace
} // namespace nuvri
