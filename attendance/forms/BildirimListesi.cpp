// The student lines of the attendance notification form.
#include "attendance/forms/BildirimListesi.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/EvrakBarkodu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/db/TurkishCollation.h"

#include <QVariantList>


namespace nuvri {

// Turns a teacher's name and a quoted text of workplace names into the student lines of the
// notification form. The names are parsed out of the text, the teacher's rows at those workplaces
// come from a query or from the one read kept in memory, and satirEkle filters a row, gives it a
// barcode and places it in a group of five. XSIRA and SAYFA_BOLUM carry the place between calls:
// DolguSatirlariEkle has to run after ogrencileri_goster and before its next call, which sets
// XSIRA back to 0.
QString TirnakliAd(const QString& ad)
{
    QString sonuc = ad;
    sonuc.replace(u'\'', QStringLiteral("''"));
    return u'\'' + sonuc + u'\'';
}

// Walks the text once with a single index, which stays outside quotes in the outer loop and inside
// a name in the inner one. A name whose closing quote is absent runs to the end of the text, and
// an empty pair of quotes gives an empty name.
QStringList TirnakliListeAdlari(const QString& liste)
{
    QStringList adlar;
    const qsizetype n = liste.size();
    qsizetype i = 0;
    while (i < n) {
        if (liste.at(i) != u'\'') {
            ++i;
            continue;
        }
        QString ad;
        ++i;
        while (i < n) {
            if (liste.at(i) == u'\'') {
                // A quote directly followed by another belongs to the name, so both are consumed;
                // otherwise the second would be taken for the opening of a new name. The bound
                // check covers a closing quote that is the last character.
                if (i + 1 < n && liste.at(i + 1) == u'\'') {
                    ad += u'\'';
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            ad += liste.at(i++);
        }
        adlar << ad;
    }
    return adlar;
}

bool OgretmenAlaniSecili(const QString& ogretmenAlani, const QStringList& secilenAlanlar)
{
    const QString alan = TurkceBuyukHarf(ogretmenAlani.trimmed());
    if (alan.isEmpty())
        return true;
    for (const QString& secilen : secilenAlanlar)
        if (TurkceBuyukHarf(secilen.trimmed()) == alan)
            return true;
    return false;
}

bool AyrilisAyindaListelenir(const QString& ayrilisTarihi, const QString& ayAnahtari)
{
    QString t = ayrilisTarihi.trimmed();
    t.remove(u'.');
    t.remove(u'/');
    t.remove(u'-');
    if (t.isEmpty())
        return true;
    if (t.size() < 8)
        return true; // not a date: nothing says the student has left
    // "15.03.2024" has become "15032024" here, giving "2024" + "03" = "202403"; against the key
    // "202404" that is smaller, so the student is left out. Comparing as text works because the
    // year comes first and both sides have six characters.
    return t.mid(4, 4) + t.mid(2, 2) >= ayAnahtari;
}

void DevamsizlikBildirimListesi::ISLETME_DOLDUR(const std::vector<IsletmeSecimi>& isletmeler)
{
    Isletmeler.clear();
    for (const IsletmeSecimi& i : isletmeler) {
        if (!i.isaretli || i.ad.trimmed().isEmpty())
            continue;
        // The name goes in untrimmed; readers of the list trim it after parsing.
        Isletmeler += TirnakliAd(i.ad) + u',';
    }
}

namespace {

// The listing's columns and order; the number's text form decides among the students of a
// workplace and teacher, the row itself among two rows of one number.
const QString kListeSutunlari = QStringLiteral(
    "Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Koordinator_Ogretmen, Ogr_Bolum_Adi, Ogr_Dali, "
    "Ogr_calistigi_isyerinin_adi, Ogr_calistigi_isden_ayrilis_tarihi");
const QString kListeSirasi = QStringLiteral(
    " ORDER BY Ogr_calistigi_isyerinin_adi, Ogr_Koordinator_Ogretmen, CAST(Ogr_Numarasi AS TEXT), rowid");
// The listing columns fill positions 0 to 8, so the two trimmed names follow at 9 and 10. A column
// added to kListeSutunlari shifts these, and satirEkle reads the same columns by number.
constexpr int kOkunanOgretmen = 9; // TRIM(Ogr_Koordinator_Ogretmen) in the one read
constexpr int kOkunanIsletme = 10; // TRIM(Ogr_calistigi_isyerinin_adi)

} // namespace

bool BildirimAdSirasi::operator()(const QString& a, const QString& b) const
{
    // Strictly less than zero: the map and the set need equal names to compare false both ways, or
    // find and count would miss them.
    return db::compareTurkish(a, b) < 0;
}

// Groups the rows by teacher while keeping the query's order within a teacher, since rows are
// appended as they arrive. Changes made in the database afterwards are not seen until this runs
// again. The flag is set last, so a first read that throws leaves ogrencileri_goster querying for
// itself.
void DevamsizlikBildirimListesi::OgrencileriBirKezOku()
{
    m_ogretmenOgrencileri.clear();
    const std::vector<QVariantList> kayitlar =
        ogrenciDb().rows(QStringLiteral("SELECT ") + kListeSutunlari +
                         QStringLiteral(", TRIM(Ogr_Koordinator_Ogretmen), TRIM(Ogr_calistigi_isyerinin_adi) "
                                        "FROM OgrenciBilgisi") +
                         kListeSirasi);
    for (const QVariantList& k : kayitlar) {
        // A row without a teacher or a workplace matches no name.
        if (k.at(kOkunanOgretmen).isNull() || k.at(kOkunanIsletme).isNull())
            continue;
        m_ogretmenOgrencileri[k.at(kOkunanOgretmen).toString()].push_back({k, k.at(kOkunanIsletme).toString()});
    }
    m_birKezOkundu = true;
}

int DevamsizlikBildirimListesi::ogrencileri_goster()
{
    // Reset before the early returns, so a teacher without students leaves 0 and
    // DolguSatirlariEkle then adds nothing.
    XSIRA = 0;
    const OturumBilgisi& o = oturum();
    // Year 2024 and month 3 give "202403". The zero matters because the key is compared as text,
    // where "20243" would sort after "202410".
    const QString ayAnahtari =
        QString::number(o.gIslemYili).rightJustified(4, u'0') + QString::number(o.gIslemAyi).rightJustified(2, u'0');
    const QDate barkodTarihi(o.gIslemYili, o.gIslemAyi, 1);

    const QString ogretmen = OGRETMEN_ADI_SOYADI.trimmed();
    int eklenen = 0;
    if (m_birKezOkundu) {
        // A run lists teacher after teacher at the same workplaces: their names are taken out
        // of the text once.
        if (m_sonIsletmeler.isNull() || Isletmeler != m_sonIsletmeler) {
            m_sonIsletmeAdlari.clear();
            for (const QString& ad : TirnakliListeAdlari(Isletmeler))
                m_sonIsletmeAdlari.insert(ad.trimmed());
            // A null m_sonIsletmeler means that no text has been parsed yet. A null Isletmeler is
            // therefore stored as an empty, non-null text, or the names would be parsed again for
            // each teacher.
            m_sonIsletmeler = Isletmeler.isNull() ? QStringLiteral("") : Isletmeler;
        }
        const auto ogrenciler = m_ogretmenOgrencileri.find(ogretmen);
        if (m_sonIsletmeAdlari.empty() || ogrenciler == m_ogretmenOgrencileri.end())
            return 0;
        for (const OkunanOgrenci& ogrenci : ogrenciler->second)
            if (m_sonIsletmeAdlari.count(ogrenci.isletme) && satirEkle(ogrenci.kayit, ayAnahtari, barkodTarihi))
                ++eklenen;
        return eklenen;
    }

    const QStringList adlar = TirnakliListeAdlari(Isletmeler);
    if (adlar.isEmpty())
        return 0;

    // The teacher is bound first because its placeholder stands before those of the IN list; three
    // workplaces then give "?,?,?".
    QVariantList parametreler{ogretmen};
    QString yerler;
    for (const QString& ad : adlar) {
        yerler += yerler.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
        parametreler << ad.trimmed();
    }
    const std::vector<QVariantList> kayitlar = ogrenciDb().rows(
        QStringLiteral("SELECT ") + kListeSutunlari +
            QStringLiteral(" FROM OgrenciBilgisi WHERE TRIM(Ogr_Koordinator_Ogretmen) = ? COLLATE TR "
                           "AND TRIM(Ogr_calistigi_isyerinin_adi) COLLATE TR IN (") +
            yerler + u')' + kListeSirasi,
        parametreler);
    for (const QVariantList& k : kayitlar)
        if (satirEkle(k, ayAnahtari, barkodTarihi))
            ++eklenen;
    return eklenen;
}

bool DevamsizlikBildirimListesi::satirEkle(const QVariantList& k, const QString& ayAnahtari, const QDate& barkodTarihi)
{
    // Tested before anything is changed, so a student who is filtered out takes no place in the
    // group of five and no barcode.
    if (!ayrilanlarGosterilsin && !AyrilisAyindaListelenir(NullTrim(k.at(8)), ayAnahtari))
        return false;
    BildirimSatiri s;
    s.numara = NullTrim(k.at(0));
    s.adi = NullTrim(k.at(1));
    s.soyadi = NullTrim(k.at(2));
    s.sinif = NullTrim(k.at(3));
    s.koordinator = NullTrim(k.at(4));
    s.alan = NullTrim(k.at(5));
    const QString dal = NullTrim(k.at(6));
    if (!dal.isEmpty())
        s.alan += QStringLiteral(" / ") + dal;
    s.isletme = NullTrim(k.at(7));
    if (!s.koordinator.isEmpty()) {
        // The control character keeps the parts apart, so that "AB" + "C" and "A" + "BC" do not
        // become one key. The teacher comes from the form's members, not from the row.
        const QString anahtar = OGRETMEN_ADI + u'\x1f' + ogretmen_soyadi + u'\x1f' + s.isletme + u'\x1f' + ayAnahtari;
        auto bulunan = m_barkodlar.constFind(anahtar);
        if (bulunan == m_barkodlar.cend())
            bulunan = m_barkodlar.insert(
                anahtar, EvrakBarkodAl(QStringLiteral("04"), OGRETMEN_ADI, ogretmen_soyadi, s.isletme, barkodTarihi));
        s.barkod = *bulunan;
    }
    // The half page changes when a sixth line arrives, not when the fifth is placed: XSIRA goes
    // from 5 to 1 and SAYFA_BOLUM from 1 to 2. A group of exactly five thus stays current until
    // more lines come or DolguSatirlariEkle closes it.
    if (XSIRA == 5) {
        XSIRA = 1;
        SAYFA_BOLUM = SAYFA_BOLUM == 1 ? 2 : 1;
    } else {
        ++XSIRA;
    }
    s.sayfaBolum = SAYFA_BOLUM;
    s.ogretmenAdi = OGRETMEN_ADI;
    s.ogretmenSoyadi = ogretmen_soyadi;
    satirlar.push_back(std::move(s));
    return true;
}

void DevamsizlikBildirimListesi::DolguSatirlariEkle()
{
    if (XSIRA <= 0)
        return;
    // With XSIRA at 3 two fillers are added; with 5 none, yet the half page still changes below.
    // XSIRA itself is left as it was, so this is meant to run once per listing.
    for (int i = XSIRA; i < 5; ++i) {
        BildirimSatiri dolgu;
        dolgu.sayfaBolum = SAYFA_BOLUM;
        satirlar.push_back(dolgu);
    }
    SAYFA_BOLUM = SAYFA_BOLUM == 1 ? 2 : 1;
}

} // namespace nuvri
