// The working context of the chart tests: the duty tests' context, the lesson periods kept in
// the program folder's lesson-hour file (so a reload of the settings keeps them), the school's
// settings records restored after each test, and writers of workplaces and calendar days.
#pragma once

#include "coordination/duty/GorevTablosu.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "tests/coordination/GorevTestOrtami.h"

#include <QDate>
#include <QList>
#include <QPair>

namespace nuvri::test {

class CizelgeTesti : public GorevTesti {
protected:
    void SetUp() override;
    void TearDown() override;

    static void isletme(const QString& ad, const QString& telefon = QString(), const QString& cep = QString(),
                        const QString& adres = QString(), const QString& semt = QString());
    // The calendar of the school year 2024-2025 with its weekends, and the given days marked
    // with a day code ("T", "Y", "C", ...).
    static void takvim(const QList<QPair<QDate, QChar>>& gunler = {});
    static void model(GorevModeli m);

private:
    KurumAyarlari m_eskiAyarlar;
    OnayBasliklari m_eskiBasliklar;
    DonemAyTablosu m_eskiAylar;
};

}  // namespace nuvri::test
