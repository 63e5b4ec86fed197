// Small data for the workplace tests: workplaces, students, and the other rows that carry a
// workplace's name, written straight into the year database and Kurum.mdb of the context.
#pragma once

#include "platform/ui/ScriptedDialogs.h"
#include "tests/settings/SettingsTestSupport.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace nuvri::test::isletme {

void isletmeEkle(const QString& ad, const QString& semt = QString(), int tip = 0);
void ogrenciEkle(const QString& numara, const QString& ad, const QString& soyad, const QString& isletme,
                 const QString& cinsiyet = QString(), const QString& koordinator = QString(),
                 const QString& sinif = QStringLiteral("11A"));
// A workplace with two students, stored counts, a tracked form, a duty row, an insurance row, a
// previous-workplace row and a row in Kurum.mdb's contribution payroll.
void adTasiyanSatirlar(const QString& ad);

// Rows whose column equals the value exactly (binary comparison, trailing blanks count).
int sayi(const QString& tablo, const QString& sutun, const QString& deger, bool kurum = false);
// Every row of the tables a workplace's name reaches, as text, to compare before and after.
QStringList dokum();
// A value of one column of the first row that matches.
QVariant deger(const QString& sql, const QVariantList& parametreler = {});

// A working context with the write right and scripted dialogs.
class IsletmeTesti : public AyarTesti {
protected:
    ui::ScriptedDialogs m_diyalog;
    ui::ScopedDialogs m_kapsam{m_diyalog};
};

}  // namespace nuvri::test::isletme
