/*
 * Turns stored values into what a printed declaration needs and reads grid texts back as numbers,
 * with 0 standing for unreadable input. The functions are independent of each other; only the page
 * counter keeps state, moving forward one row per call.
 */
#include "insurance/declaration/BelgeCiktiOrtak.h"

#include "platform/report/NumberFormat.h"
#include "platform/report/Report.h"

#include <QLocale>

#include <cmath>

namespace nuvri {

BelgeDonemi BelgeDonemiBul(int islemYili, int islemAyi, bool oncekiAy)
{
    if (!oncekiAy)
        return {islemYili, islemAyi};
    if (islemAyi == 1)
        return {islemYili - 1, 12};
    return {islemYili, islemAyi - 1};
}

QStringList SicilKutulari(const QString& sicilNo, int kutuSayisi)
{
    QStringList kutular;
    for (QChar c : sicilNo) {
        if (kutular.size() == kutuSayisi)
            break;
        if (c != u'-')
            kutular << QString(c);
    }
    while (kutular.size() < kutuSayisi)
        kutular << QString();
    return kutular;
}

QString OranMetni(double oran)
{
    // Rates come from single-precision settings: seven significant digits give back what was typed.
    QString metin = QString::number(oran, 'g', 7);
    metin.replace(u'.', u',');
    return metin;
}

double IzgaraTutari(const QString& metin)
{
    double deger = 0;
    // Infinity and not-a-number are refused as well, so one bad cell cannot spoil a sum.
    if (!report::parseNumber(metin.trimmed(), &deger) || !std::isfinite(deger))
        return 0;
    return deger;
}

long IzgaraSayisi(const QString& metin)
{
    bool tamam = false;
    const long deger = metin.trimmed().toLong(&tamam);
    return tamam ? deger : 0;
}

bool SayfaBloklari::ilerle()
{
    // The first page has its own row limit. The row counter starts at 0, so with limits of at
    // least 1 the first call only moves to row 1.
    const int sinir = m_sayfa == 1 ? m_ilk : m_sonraki;
    if (m_satir < sinir) {
        ++m_satir;
        return false;
    }
    ++m_sayfa;
    m_satir = 1;
    return true;
}

int SayfaBloklari::sayfaSayisi(int satirSayisi) const
{
    if (satirSayisi <= m_ilk)
        return 1;
    // Rows beyond the first page are divided by the later page size, rounding up: with 10 and 20,
    // 31 rows give 1 + (21 + 19) / 20 = 3 pages.
    return 1 + (satirSayisi - m_ilk + m_sonraki - 1) / m_sonraki;
}

void BelgeAlaniniGoster(report::Report& rapor, const QString& ad, bool gorunur)
{
    if (report::Control* c = rapor.control(ad))
        c->setVisible(gorunur);
}

} // namespace nuvri
