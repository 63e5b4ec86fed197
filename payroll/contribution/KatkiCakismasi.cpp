// The lock row and the workplaces' stored rows as a window read them, against the stored ones.
#include "payroll/contribution/KatkiCakismasi.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/KatkiPayiAyi.h"
#include "core/startup/OturumBilgisi.h"
#include "payroll/contribution/KatkiListeleri.h"
#include "platform/db/Database.h"

#include <QPair>
#include <QtMath>

namespace nuvri {

namespace {

// Reads the working month's stored lock, workplace and student records and finds where they differ
// from what a window showed. A caller reads the stored record with one of the read functions, then
// passes it with the window's copy to the matching compare function. Both are turned into lists of
// labelled texts, and each differing pair adds a line to the BirlesmeOzeti, from which
// KatkiCakismaMesaji makes the message. Nothing is written to the database here. The month is
// taken from the session at each call, so it must stay the same from reading to message.
QVariantList ay()
{
    return {oturum().gIslemYili, oturum().gIslemAyi};
}

// Brings the codes to exactly nine characters: "12" gets seven spaces after it, an empty text
// becomes nine spaces, and anything beyond the ninth character is cut off.
QString kodlar(const QVariant& deger)
{
    return NullTrim(deger, kirpmadan).toString().leftJustified(9, u' ', true);
}

using Alanlar = QList<QPair<QString, QString>>;

// A line for each field whose text differs, the fields named after `ne`.
void farklariEkle(BirlesmeOzeti& ozet, const QString& ne, const Alanlar& kayitli,
                  const Alanlar& ekrandaki)
{
    // Fields are paired by position and the label comes from the stored side, so both lists must
    // be built by the same function with the same choice of fields. Otherwise unrelated values
    // would be compared.
    for (qsizetype i = 0; i < kayitli.size() && i < ekrandaki.size(); ++i)
        if (kayitli.at(i).second != ekrandaki.at(i).second)
            ozet.cakismalar << GorulenDegerSatiri(ne + kayitli.at(i).first, kayitli.at(i).second,
                                                  ekrandaki.at(i).second);
}

// The row the window showed is no longer stored: the month was computed again without it, or
// the student was deleted.
void kayitYokEkle(BirlesmeOzeti& ozet, const QString& ne)
{
    ozet.cakismalar << GorulenDegerSatiri(ne + QStringLiteral(", ayın katkı payı kaydı"),
                                          QStringLiteral("yok"), QStringLiteral("var"));
}

// The school numbers are part of the text, so two locks held for different schools count as a
// difference. Schools 1 and 3 give "kilitli (1, 3 numaralı okullar)". For an open month the codes
// are left out, and two open months compare alike whatever their codes.
QString durumMetni(const KatkiKilidi& k)
{
    if (!k.kilitli)
        return QStringLiteral("açık");
    QStringList okullar;
    for (int no : KurumKodlariOkullari(k.kurumKodlari))
        okullar << QString::number(no);
    return QStringLiteral("kilitli (%1 numaralı %2)")
        .arg(okullar.join(QStringLiteral(", ")),
             okullar.size() == 1 ? QStringLiteral("okul") : QStringLiteral("okullar"));
}

// Only the options that are set are named. With none set the text is empty, which KilitDegisikligi
// checks for.
QString secenekMetni(const KatkiSecenekleri& s)
{
    QStringList adlar;
    if (s.ay30Gun)
        adlar << QStringLiteral("Devamsızlık Hesabında Ay 30 Gün Sayılsın");
    if (s.faaliyetDahil)
        adlar << QStringLiteral("Devamsızlık Hesabında Faaliyetler Düşülsün");
    if (s.okulDevamDahil)
        adlar << QStringLiteral("Devamsızlık Hesabında Okul Devamsızlıkları Düşülsün");
    return adlar.join(QStringLiteral(", "));
}

// Each bit of `alanlar` adds one entry, in a fixed order. KilitDurumu | OdemeKilidi, 1 + 4 = 5,
// gives two entries, the lock and the payment lock. The labels begin with a space because they are
// set right after the month's name.
Alanlar kilitAlanlari(const KatkiKilidi& k, unsigned alanlar)
{
    Alanlar a;
    if (alanlar & KilitDurumu)
        a << qMakePair(QStringLiteral(" dönem kilidi"), durumMetni(k));
    if (alanlar & KilitSecenekleri)
        a << qMakePair(QStringLiteral(" hesaplama seçenekleri"), secenekMetni(k.secenekler));
    if (alanlar & OdemeKilidi)
        a << qMakePair(QStringLiteral(" ödemelerin kilidi"),
                       k.odemeKilitli ? QStringLiteral("kilitli") : QStringLiteral("açık"));
    return a;
}

// Amounts are compared as they are displayed. The codes are trimmed, so padding alone is no
// difference, while the receipt mark is shown as its number, so 1 and 2 are told apart.
Alanlar isletmeAlanlari(const KatkiIsletmeKaydi& k)
{
    return {{QStringLiteral(", Personel Sayısı"), QString::number(k.personelSayisi)},
            {QStringLiteral(", Öğrenci Sayısı"), QString::number(k.ogrenciSayisi)},
            {QStringLiteral(", Ödenmesi Gereken En Az Tutar"), KatkiTutarMetni(k.enAzUcret)},
            {QStringLiteral(", İşletmeye Ödenecek Devlet Katkısı"), KatkiTutarMetni(k.katkiPayi)},
            {QStringLiteral(", Kurum Kodları"), k.kurumKodlari.trimmed()},
            {QStringLiteral(", İşletmenin Öğrenciye Ödediği Tutar"),
             KatkiTutarMetni(k.ogrenciyeOdenen)},
            {QStringLiteral(", Yapılacak Ödeme"), KatkiTutarMetni(k.odenenKatki)},
            {QStringLiteral(", Ödeme Dekontu Geldi"), QString::number(k.odemeYapildi)}};
}

} // namespace

// `tablo` becomes part of the SQL text, since a table name cannot be bound; it must come from the
// program and not from input. Year and month are bound in the order ay() gives them.
KatkiKilidi KatkiKilidiOku(db::Database& db, const QString& tablo)
{
    KatkiKilidi k;
    const std::vector<QVariantList> satir = db.rows(
        QStringLiteral("SELECT KurumKodlari, OdemeYapildi, KatkiAyi30Gun, "
                       "KatkiFaaliyetDahil, KatkiOkulDevamDahil FROM ") +
            tablo + QStringLiteral(" WHERE IslemYili = ? AND IslemAyi = ? ORDER BY rowid LIMIT 1"),
        ay());
    // A month without a lock row yields the default KatkiKilidi and not an error, so the caller
    // cannot tell the two apart from the result.
    if (satir.empty())
        return k;
    const QVariantList& s = satir.front();
    k.kurumKodlari = kodlar(s.at(0));
    // The lock has no column of its own in this query: it is worked out from the school codes,
    // after they are brought to nine characters.
    k.kilitli = KatkiKodlariKilitli(k.kurumKodlari);
    k.odemeKilitli = NullToZero(s.at(1)) != 0;
    // An open month's options are not kept for anything.
    if (k.kilitli) {
        // For an open month these stay at their defaults, so leftover values in the columns cannot
        // appear as a clash of options.
        k.secenekler.ay30Gun = NullToZero(s.at(2)) != 0;
        k.secenekler.faaliyetDahil = NullToZero(s.at(3)) != 0;
        k.secenekler.okulDevamDahil = NullToZero(s.at(4)) != 0;
    }
    return k;
}

void KilitFarklariniEkle(BirlesmeOzeti& ozet, const KatkiKilidi& kayitli,
                         const KatkiKilidi& ekrandaki, unsigned alanlar)
{
    farklariEkle(ozet, KatkiAyiAdi(), kilitAlanlari(kayitli, alanlar),
                 kilitAlanlari(ekrandaki, alanlar));
}

QString KilitDegisikligi(const KatkiKilidi& kilit)
{
    const Alanlar a = kilitAlanlari(kilit, KilitDurumu | KilitSecenekleri);
    // Positions 0 and 1 exist because both bits are always asked for above: first the lock, then
    // the options. With school 2 and one option the text reads "kilitli (2 numaralı okul);
    // Devamsızlık Hesabında Ay 30 Gün Sayılsın".
    QString metin = a.at(0).second;
    if (!a.at(1).second.isEmpty())
        metin += QStringLiteral("; ") + a.at(1).second;
    return DegisiklikSatiri(KatkiAyiAdi() + a.at(0).first, metin);
}

std::optional<KatkiIsletmeKaydi> IsletmeKaydiOku(db::Database& db, const QString& tablo,
                                                 const QString& isletmeAdi)
{
    // Should the month hold several rows for the workplace, the one with the lowest rowid is
    // taken, so repeated reads agree. ay() returns a new list each time, to which the name is
    // added as the third bound value.
    const std::vector<QVariantList> satir = db.rows(
        QStringLiteral("SELECT PersonelSayisi, OgrenciSayisi, EnAzUcret, KatkiPayi, KurumKodlari, "
                       "OgrenciyeOdenenUcret, OdenenKatkiPayi, OdemeYapildi FROM ") +
            tablo +
            QStringLiteral(" WHERE IslemYili = ? AND IslemAyi = ? AND IsletmeAdi = ? ORDER BY "
                           "rowid LIMIT 1"),
        ay() << isletmeAdi);
    // No row is kept apart from a row of zeros: the comparison reports the first as a missing
    // record.
    if (satir.empty())
        return std::nullopt;
    const QVariantList& r = satir.front();
    KatkiIsletmeKaydi k;
    k.personelSayisi = static_cast<qint64>(NullToZero(r.at(0)));
    k.ogrenciSayisi = static_cast<int>(NullToZero(r.at(1)));
    // Amounts are rounded to two decimals on reading, so tiny remainders in the stored numbers do
    // not reach the comparison.
    k.enAzUcret = IkiHaneYuvarla(NullToZero(r.at(2)));
    k.katkiPayi = IkiHaneYuvarla(NullToZero(r.at(3)));
    k.kurumKodlari = kodlar(r.at(4));
    k.ogrenciyeOdenen = IkiHaneYuvarla(NullToZero(r.at(5)));
    k.odenenKatki = IkiHaneYuvarla(NullToZero(r.at(6)));
    k.odemeYapildi = static_cast<int>(NullToZero(r.at(7)));
    return k;
}

void IsletmeFarklariniEkle(BirlesmeOzeti& ozet, const QString& isletmeAdi,
                           const std::optional<KatkiIsletmeKaydi>& kayitli,
                           const KatkiIsletmeKaydi& ekrandaki)
{
    // A missing row gives a single line saying so; there are no stored fields to set against the
    // window's.
    if (!kayitli) {
        kayitYokEkle(ozet, isletmeAdi);
        return;
    }
    farklariEkle(ozet, isletmeAdi, isletmeAlanlari(*kayitli), isletmeAlanlari(ekrandaki));
}

// The row is looked up by workplace as well as identity number, so a student's row at another
// workplace in the same month is not mistaken for this one.
std::optional<KatkiOgrenciKaydi> OgrenciKaydiOku(db::Database& db, const QString& tablo,
                                                 const QString& isletmeAdi,
                                                 const QString& tcKimlikNo)
{
    const std::vector<QVariantList> satir =
        db.rows(QStringLiteral("SELECT OdemeYapildi, KatkiPayi, IslemGunSayisi FROM ") + tablo +
                    QStringLiteral(" WHERE IslemYili = ? AND IslemAyi = ? AND IsletmeAdi = ? AND "
                                   "TCKimlikNo = ? ORDER BY rowid LIMIT 1"),
                ay() << isletmeAdi << tcKimlikNo);
    if (satir.empty())
        return std::nullopt;
    const QVariantList& r = satir.front();
    // Filled by position, so the columns in the SELECT must keep the order of the struct's
    // members: mark, contribution, days.
    return KatkiOgrenciKaydi{static_cast<int>(NullToZero(r.at(0))),
                             IkiHaneYuvarla(NullToZero(r.at(1))),
                             static_cast<int>(NullToZero(r.at(2)))};
}

void OgrenciFarklariniEkle(BirlesmeOzeti& ozet, const QString& ogrenci,
                           const std::optional<KatkiOgrenciKaydi>& kayitli,
                           const KatkiOgrenciKaydi& ekrandaki)
{
    if (!kayitli) {
        kayitYokEkle(ozet, ogrenci);
        return;
    }
    // One function builds both sides, which keeps labels and order alike, as farklariEkle needs.
    const auto alanlar = [](const KatkiOgrenciKaydi& k) {
        return Alanlar{
            {QStringLiteral(", Ödeme Dekontu Geldi"), QString::number(k.isaret)},
            {QStringLiteral(", İşletmeye Ödenecek Devlet Katkısı"), KatkiTutarMetni(k.katki)},
            {QStringLiteral(", Ödeme Gün Sayısı"), QString::number(k.gun)}};
    };
    farklariEkle(ozet, ogrenci, alanlar(*kayitli), alanlar(ekrandaki));
}

// Compares whole cents instead of doubles: 0.1 + 0.2 and 0.3 differ as doubles but both give 30.
// The second rounding matters too, as 0.29 * 100 falls just below 29 and cutting it off would lose
// a cent.
bool AyniKurus(double a, double b)
{
    return qRound64(IkiHaneYuvarla(a) * 100) == qRound64(IkiHaneYuvarla(b) * 100);
}

QString KatkiAyiAdi()
{
    return QString::number(oturum().gIslemYili) + u'/' + AyAdi(oturum().gIslemAyi);
}

ui::Message KatkiCakismaMesaji(const BirlesmeOzeti& ozet)
{
    return CakismaMesaji(QStringLiteral("İşletme Devlet Katkısı: ") + KatkiAyiAdi(), ozet);
}

} // namespace nuvri
