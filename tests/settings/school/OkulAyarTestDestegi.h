// The fixture of the school settings tests: a context on a temporary folder with the month
// table of the school year built and loaded, and scripted dialogs.
#pragma once

#include "tests/settings/SettingsTestSupport.h"

#include "platform/ui/ScriptedDialogs.h"

#include <QString>
#include <QVariant>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace nuvri::test {

class OkulAyarTesti : public AyarTesti {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the fourteen months of gDersYili from `baslangicAyi` and reloads the settings.
    void aylariKur(int baslangicAyi = 9);

    // The one value of a query on the year database.
    QVariant deger(const QString& sql, const QVariantList& parametreler = {});

    template <typename T> T* bul(QWidget& pencere, const char* ad)
    {
        T* w = pencere.findChild<T*>(QString::fromLatin1(ad));
        EXPECT_NE(w, nullptr) << ad;
        return w;
    }

    ui::ScriptedDialogs m_dialogs;
    std::unique_ptr<ui::ScopedDialogs> m_dialogsScope;
};

} // namespace nuvri::test
