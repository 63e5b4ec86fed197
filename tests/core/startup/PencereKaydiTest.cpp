/*
 * Checks the registry that makes windows by name from registered functions, whatever the letter
 * case of the name. An ordinary name gives a new window at each request, while a single-instance
 * name gives the same window until it is destroyed. The registrations are shared by the whole
 * process, so each test clears them at its start and end.
 */
#include "core/startup/PencereKaydi.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>

#include <memory>

using namespace nuvri;

TEST(PencereKaydi, RegisteredWindowsAreMadeByNameWithTheirProperties)
{
    PencereKayitlariniTemizle();
    EXPECT_EQ(PencereOlustur(QStringLiteral("Frm_Tanimlama"), nullptr), nullptr);

    PencereKaydet(QStringLiteral("Frm_Tanimlama"), [](QWidget* parent) {
        auto* d = new QDialog(parent);
        d->setObjectName(QStringLiteral("Frm_Tanimlama"));
        return d;
    });
    EXPECT_TRUE(PencereKayitliMi(QStringLiteral("frm_tanimlama")));

    QWidget sahip;
    // The pairs become properties of the new window, which is how a caller hands values to it.
    QWidget* w = PencereOlustur(QStringLiteral("FRM_TANIMLAMA"), &sahip,
                                {{QStringLiteral("Tanimlama_Turu"), QStringLiteral("SEMT")}});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parent(), &sahip);
    EXPECT_EQ(w->property("Tanimlama_Turu").toString(), QStringLiteral("SEMT"));
    PencereKayitlariniTemizle();
    EXPECT_FALSE(PencereKayitliMi(QStringLiteral("Frm_Tanimlama")));
}

TEST(PencereKaydi, ASingleInstanceWindowIsHandedOutUntilItIsDestroyed)
{
    PencereKayitlariniTemizle();
    int yapilan = 0;
    TekPencereKaydet(QStringLiteral("Frm_IseGirisCikisXML"), [&yapilan](QWidget* parent) {
        ++yapilan;
        return new QDialog(parent);
    });
    EXPECT_TRUE(TekPencereMi(QStringLiteral("frm_isegiriscikisxml")));

    QWidget* ilk = PencereOlustur(QStringLiteral("Frm_IseGirisCikisXML"), nullptr,
                                  {{QStringLiteral("IsWindows11"), true}});
    QWidget* ikinci = PencereOlustur(QStringLiteral("Frm_IseGirisCikisXML"), nullptr);
    EXPECT_EQ(ilk, ikinci);
    EXPECT_EQ(yapilan, 1);
    EXPECT_TRUE(ikinci->property("IsWindows11").toBool()) << "a later use finds what an earlier one set";
    EXPECT_TRUE(TekPencereOrnegiMi(ilk));

    // The registry must notice a deletion it did not do itself, or it would hand out a dangling
    // pointer. The next request runs the function again: the count goes from 1 to 2 and the old
    // property is gone.
    delete ilk;
    QWidget* yeni = PencereOlustur(QStringLiteral("Frm_IseGirisCikisXML"), nullptr);
    ASSERT_NE(yeni, nullptr);
    EXPECT_EQ(yapilan, 2);
    EXPECT_FALSE(yeni->property("IsWindows11").isValid());

    // An ordinary window is a new one each time.
    PencereKaydet(QStringLiteral("Frm_Takvim"), [](QWidget* parent) { return new QDialog(parent); });
    // Made without a parent, so the test must delete these two itself; the single instance below
    // is deleted by clearing the registrations.
    std::unique_ptr<QWidget> a(PencereOlustur(QStringLiteral("Frm_Takvim"), nullptr));
    std::unique_ptr<QWidget> b(PencereOlustur(QStringLiteral("Frm_Takvim"), nullptr));
    EXPECT_NE(a.get(), b.get());
    EXPECT_FALSE(TekPencereOrnegiMi(a.get()));
    EXPECT_FALSE(TekPencereMi(QStringLiteral("Frm_Takvim")));

    QPointer<QWidget> kalan(yeni);
    PencereKayitlariniTemizle();
    EXPECT_TRUE(kalan.isNull()) << "the single instances go with the registrations";
}
