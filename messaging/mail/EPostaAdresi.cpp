/*
 * Checks e-mail addresses by their domain and cuts delimited address texts into lists. The list
 * check splits the text and passes each piece to the single check, which counts "@" and hands what
 * follows it to the domain check. Splitting for use is separate from checking: it cleans the
 * pieces but rejects none.
 */
#include "messaging/mail/EPostaAdresi.h"

#include <QSet>

namespace nuvri {

namespace {

const QSet<QString>& ustAlanAdlari()
{
    // Built on the first call and shared afterwards, so later checks cost one hash lookup.
    static const QSet<QString> adlar = [] {
        const QString liste = QStringLiteral(
            "AERO BIZ COM COOP EDU GOV INFO INT MIL MUSEUM NAME NET ORG PRO AC AD AE AF AG AI AL AM "
            "AN AO AQ AR AS AT AU AW AZ BA BB BD BE BF BG BH BI BJ BM BN BO BR BS BT BV BW BY BZ CA "
            "CC CD CF CG CH CI CK CL CM CN CO CR CU CV CX CY CZ DE DJ DK DM DO DZ EC EE EG EH ER ES "
            "ET FI FJ FK FM FO FR GA GD GE GF GG GH GI GL GM GN GP GQ GR GS GT GU GW GY HK HM HN HR "
            "HT HU ID IE IL IM IN IO IQ IR IS IT JE JM JO JP KE KG KH KI KM KN KP KR KW KY KZ LA LB "
            "LC LI LK LR LS LT LU LV LY MA MC MD MG MH MK ML MM MN MO MP MQ MR MS MT MU MV MW MX MY "
            "MZ NA NC NE NF NG NI NL NO NP NR NU NZ OM PA PE PF PG PH PK PL PM PN PR PS PT PW PY QA "
            "RE RO RU RW SA SB SC SD SE SG SH SI SJ SK SL SM SN SO SR ST SV SY SZ TC TD TF TG TH TJ "
            "TK TM TN TO TP TR TT TV TW TZ UA UG UK UM US UY UZ VA VC VE VG VI VN VU WF WS YE YT YU "
            "ZA ZM ZW");
        const QStringList parcalar = liste.split(u' ');
        return QSet<QString>(parcalar.begin(), parcalar.end());
    }();
    return adlar;
}

// A part of an IPv4 literal: digits only, its value or -1.
long long ipParcasi(const QString& parca)
{
    // Nine digits always fit the result, so the conversion below cannot overflow; a longer part is
    // refused even when it is only leading zeros.
    if (parca.isEmpty() || parca.size() > 9)
        return -1;
    for (const QChar c : parca)
        if (c < u'0' || c > u'9')
            return -1;
    return parca.toLongLong();
}

} // namespace

bool EPostaAlanAdiGecerli(const QString& alanAdi)
{
    // Qt's upper case is the same in every locale, so "i" stays a match for "I".
    const QString alan = alanAdi.trimmed().toUpper();
    if (alan.isEmpty())
        return false;
    const QStringList parcalar = alan.split(u'.');
    if (parcalar.size() == 4) {
        bool uygun = true;
        for (int i = 0; i < 4; ++i) {
            const long long deger = ipParcasi(parcalar.at(i));
            uygun = uygun && deger >= 0 && deger <= (i == 0 ? 239 : 255);
        }
        if (uygun)
            return true;
    }
    // "okul.k12.tr" passes through its last label, "TR"; "localhost" has one label and fails.
    return parcalar.size() >= 2 && ustAlanAdlari().contains(parcalar.last());
}

bool IsValidEmailAddress(const QString& adres)
{
    if (adres.count(u'@') != 1)
        return false;
    return EPostaAlanAdiGecerli(adres.mid(adres.indexOf(u'@') + 1));
}

bool EPostaAdresleriGecerli(const QString& deger, const QString& ayirici)
{
    if (deger.isEmpty())
        return true;
    const QStringList parcalar = ayirici.isEmpty() ? QStringList{deger} : deger.split(ayirici);
    for (const QString& parca : parcalar)
        if (!IsValidEmailAddress(parca))
            return false;
    return true;
}

QStringList EPostaListesineBol(const QString& deger, const QString& ayirici)
{
    if (deger.isEmpty())
        return {};
    QStringList liste = ayirici.isEmpty() ? QStringList{deger} : deger.split(ayirici);
    for (QString& parca : liste)
        parca = parca.trimmed().remove(QStringLiteral("\r\n")).remove(u'\t');
    return liste;
}

} // namespace nuvri
