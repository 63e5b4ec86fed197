#include "core/startup/PencereKaydi.h"

#include <gtest/gtest.h>

#include <QDialog>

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
    QWidget* w = PencereOlustur(QStringLiteral("FRM_TANIMLAMA"), &sahip,
                                {{QStringLiteral("Tanimlama_Turu"), QStringLiteral("SEMT")}});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parent(), &sahip);
    EXPECT_EQ(w->property("Tanimlama_Turu").toString(), QStringLiteral("SEMT"));
    PencereKayitlariniTemizle();
    EXPECT_FALSE(PencereKayitliMi(QStringLiteral("Frm_Tanimlama")));
}
