// Building the list of workplace periods of a student's month.
#include "insurance/IsyeriDonemleri.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/MotorYardimcilari.h"
#include "insurance/SigortaHesabi.h"

namespace nuvri {

namespace {

using Donem = SigortaHesabi::CalismaDonemi;

// Dates are compared as eight-character "yyyymmdd" texts; any other text is no date.
bool tarihVar(const QString& tarih)
{
    return tarih.size() == 8;
}

bool aralikta(const QString& tarih, const QString& baslangic, const QString& bitis)
{
    // With the year first and a fixed width, text order is date order; both ends belong to the
    // range.
    return tarihVar(tarih) && tarih >= baslangic && tarih <= bitis;
}

// The dates stay as stored and are compared directly with the period bounds, so they must already
// be "yyyymmdd", unlike the student row's "ddmmyyyy" dates.
struct OncekiIsyeri {
    QString isletmeAdi;
    QString iseGiris;
    QString istenCikis;
    bool istenCikti = false;
};

// The entry-date order carries over into the period list; _rowid_ settles equal dates.
std::vector<OncekiIsyeri> oncekiIsyerleriniOku(db::Database& db, const QString& tcKimlikNo)
{
    const std::vector<QVariantList> satirlar = db.rows(
        QStringLiteral("SELECT ISLETME_ADI, ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, ISTEN_CIKIS "
                       "FROM Ogrenci_OncekiIsyerleri WHERE TC_KIMLIK_NO = ?1 "
                       "ORDER BY ISE_GIRIS_TARIHI, _rowid_"),
        {tcKimlikNo});
    std::vector<OncekiIsyeri> liste;
    liste.reserve(satirlar.size());
    for (const QVariantList& s : satirlar)
        liste.push_back(
            {NullTrim(s.at(0)), NullTrim(s.at(1)), NullTrim(s.at(2)), NullToFalse(s.at(3))});
    return liste;
}

// Must run once the list is complete, since each period is added with SonDonem 0 and only the
// final one gets 1.
void sonDonemiIsaretle(std::vector<Donem>& liste)
{
    if (!liste.empty())
        liste.back().SonDonem = 1;
}

} // namespace

// Moves characters by position: "05032024" gives "2024", "03", "05", so "20240305". Only the
// length is checked, not that the characters are digits or form a real date.
QString NoktasizTarihYilAyGun(const QVariant& tarih)
{
    const QString metin = NullTrim(tarih);
    if (metin.size() != 8)
        return QString();
    const QChar* c = metin.constData();
    const QChar yilAyGun[8] = {c[4], c[5], c[6], c[7], c[2], c[3], c[0], c[1]};
    return QString(yilAyGun, 8);
}

// Earlier workplaces go in first and the current one last, so that the closing step marks the
// current one whenever it applies. The message is cleared at the start and set only while the list
// is still empty.
void IsyeriDonemleriniHazirla()
{
    SigortaHesabi& h = sigortaHesabi();
    const KurumAyarlari& k = kurumAyarlari();
    h.gHesapHataMesaji.clear();
    h.gCalismaDonemleri.clear();

    db::Database& db = ogrenciDb();
    const std::optional<sigortamotoru::OgrenciKaydi> ogrenci =
        sigortamotoru::ogrenciKaydiOku(db, h.gHesapOgrNo, h.gHesapOgrSoyadi, h.gHesapOgrAdi);
    // Without a student row this stays empty, fails the range test below, and the secimA loop adds
    // nothing.
    const QString okulBaslangic =
        ogrenci ? NoktasizTarihYilAyGun(ogrenci->okulSgkBaslama) : QString();
    const QString& p1 = k.gIslemDonemiBaslangic;
    const QString& p2 = k.gIslemDonemiBitis;

    const bool secimA = k.gSgkIsletmeOkul == 1;
    // Payroll mode takes the ordinary case whatever the insuring party is.
    const bool secimB = h.gBordroHesabi || k.gSgkIsletmeOkul == 0;
    if (secimA || secimB) {
        const std::vector<OncekiIsyeri> onceki = oncekiIsyerleriniOku(db, h.gHesapTcKimlikNo);
        // An earlier workplace followed by the school's own insurance: taken only when the
        // student left it and the school insurance began within the month.
        if (secimA) {
            // For March 2024, a leaving date of 20240310 with school insurance from 20240311 is
            // taken; a school start of 20240401 is not.
            for (const OncekiIsyeri& o : onceki)
                if (!o.isletmeAdi.isEmpty() && o.istenCikti && aralikta(o.istenCikis, p1, p2) &&
                    aralikta(okulBaslangic, p1, p2))
                    h.gCalismaDonemleri.push_back({o.isletmeAdi, o.iseGiris, o.istenCikis, 0});
        }
        // The ordinary case: every earlier workplace whose employment touches the month.
        if (secimB) {
            // A missing entry date counts as already begun, but a missing leaving date drops the
            // row. With p1 20240301, a job left on 20240301 still counts and one left on 20240229
            // does not.
            for (const OncekiIsyeri& o : onceki)
                if (!o.isletmeAdi.isEmpty() && !(tarihVar(o.iseGiris) && o.iseGiris > p2) &&
                    tarihVar(o.istenCikis) && o.istenCikis >= p1)
                    h.gCalismaDonemleri.push_back({o.isletmeAdi, o.iseGiris, o.istenCikis, 0});
        }
    }

    if (ogrenci) {
        // An earlier workplace already in the list is enough to compute with, so the reason is
        // then dropped; this relies on the loops above having run first.
        const auto hata = [&h](const QString& metin) {
            if (h.gCalismaDonemleri.empty())
                h.gHesapHataMesaji = metin;
        };
        // In payroll mode the workplace's own name and dates are used even when the school
        // insures.
        const bool okulSigortali = k.gSgkIsletmeOkul != 0 && !h.gBordroHesabi;
        // The workplace name is required even when the school's name would be the one listed.
        if (ogrenci->isyeriAdi.isEmpty()) {
            hata(QStringLiteral("İşletme Girilmemiş"));
        } else {
            const QString giris = NoktasizTarihYilAyGun(okulSigortali ? ogrenci->okulSgkBaslama
                                                                      : ogrenci->iseGirisTarihi);
            const QString cikis = NoktasizTarihYilAyGun(okulSigortali ? ogrenci->okulSgkBitis
                                                                      : ogrenci->istenCikisTarihi);
            // Empty dates pass both tests, so a student with no leaving date is still employed.
            // Starting on the last day or leaving on the first day of the period also counts.
            if (!giris.isEmpty() && giris > p2)
                hata(QStringLiteral("Giriş Tarihi, İşlem Yapılan Dönemden Büyük"));
            else if (!cikis.isEmpty() && cikis < p1)
                hata(QStringLiteral("Son Çalıştığı İşletmedem Ayrılmış"));
            else
                h.gCalismaDonemleri.push_back(
                    {okulSigortali ? oturum().gOkulAdi : ogrenci->isyeriAdi, giris, cikis, 0});
        }
    }
    sonDonemiIsaretle(h.gCalismaDonemleri);
}

// Reads the stored rows only: the student row, the period bounds and the insuring party play no
// part, and no message is set when nothing is found.
void KayitliIsyeriDonemleriniOku()
{
    SigortaHesabi& h = sigortaHesabi();
    const OturumBilgisi& o = oturum();
    h.gHesapHataMesaji.clear();
    h.gCalismaDonemleri.clear();

    const std::vector<QVariantList> satirlar = sigortamotoru::sgkAySatirlari(
        ogrenciDb(), QStringLiteral("ISLETME_ADI, ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI"),
        h.gHesapTcKimlikNo, o.gIslemYili, o.gIslemAyi);
    // Taken as stored, so that the period finds its own row again.
    const auto metin = [](const QVariant& v) { return NullTrim(v, kirpmadan).toString(); };
    // The positions follow the column list above, and the rows arrive in entry-date order, so the
    // latest entry is the one marked as last.
    for (const QVariantList& s : satirlar)
        h.gCalismaDonemleri.push_back({metin(s.at(0)), metin(s.at(1)), metin(s.at(2)), 0});
    sonDonemiIsaretle(h.gCalismaDonemleri);
}

} // namespace nuvri
