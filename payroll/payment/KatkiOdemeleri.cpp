// The month's contribution payments.
#include "payroll/payment/KatkiOdemeleri.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KatkiPayiAyi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/KurumSecimi.h"
#include "core/startup/OkulGecisi.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "payroll/contribution/KatkiDonemi.h"
#include "payroll/contribution/KatkiKayitlari.h"
#include "payroll/contribution/KatkiListeleri.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"

namespace nuvri {

namespace {

// The month's UPDATE statements below end in this condition. Its placeholders are positional and
// are filled by ay(): the year first, the month second.
const QString kAyKosulu = QStringLiteral("IslemYili = ? AND IslemAyi = ?");

// Reads the session at each call and returns the values in the order of kAyKosulu's placeholders.
// A change of order in one needs the same change in the other.
QVariantList ay()
{
    return {oturum().gIslemYili, oturum().gIslemAyi};
}

// The text tells the user that no payment record was changed, so it belongs only where the
// transaction did not commit. Both callers use it in the catch around their transaction.
void hataGoster(const QString& baslik, const db::Error& e)
{
    // The busy state ends first, as the box then waits for the user's answer.
    ui::dialogs().resetBusy();
    ui::messageBox(
        baslik + QStringLiteral("\n\n") + e.message() +
            QStringLiteral("\n\nKurum.mdb'deki ödeme kayıtlarının hiçbiri değiştirilmedi."),
        ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Uyarı"));
}

// Sets the month's payment lock; the month's lock row must be there.
void odemeKilidiYaz(db::Database& kurum, bool kilitli)
{
    // No row updated means the month has no lock row. The throw leaves the caller before its
    // commit(), so payments updated earlier in the same transaction are not kept either.
    if (kurum.execute(QStringLiteral("UPDATE KatkiPaylariKurumlari SET OdemeYapildi = ? WHERE ") +
                          kAyKosulu,
                      QVariantList{kilitli ? 1 : 0} + ay()) == 0)
        throw db::Error(
            db::ErrorKind::NotFound,
            QStringLiteral("Dönemin katkı payı kaydı (KatkiPaylariKurumlari) bulunamadı."));
}

} // namespace

// Takes the lock state first and the schools only when the month is stored. For a month that is
// not, okullar comes back empty while the lock row and the padded codes are still filled.
OdemeDonemi OdemeDonemiOku()
{
    OdemeDonemi d;
    {
        // One state of the file for the state shown and the lock row compared (see KatkiDonemiOku).
        const db::ReadTransaction okuma(kurumDb());
        // Has to run before the fields are copied from katkiPayiAyi() below, as it loads the
        // month's state they show.
        KatkiPayiBilgisiYukle();
        d.kilit = KatkiKilidiOku(kurumDb(), QStringLiteral("KatkiPaylariKurumlari"));
    }
    const KatkiPayiAyi& k = katkiPayiAyi();
    d.kayitli = k.gKatkiKurumVar;
    d.kilitli = k.gKatkiOdemeYapildi;
    // Padded with blanks to nine characters, so the lookup by school number below finds a
    // character even when the stored text is shorter.
    d.kurumKodlari = k.gKatkiKurumKodlari.leftJustified(9, u' ');
    if (!d.kayitli)
        return d;
    const QString dersYili = oturum().gDersYili;
    const QMap<int, QString> liste = OkulListesi(kurumDb(), dersYili);
    for (auto it = liste.cbegin(); it != liste.cend(); ++it) {
        KatkiOkulu okul;
        okul.okulNo = it.key();
        okul.okulAdi = it.value();
        okul.veritabaniVar = OkulGecisi::YilVeritabaniVar(QString::number(okul.okulNo), dersYili);
        // Position okulNo - 1 holds the school's code, and a digit from 1 to 9 there ticks it.
        // With "1 3" stored, schools 1 and 3 are ticked; school 2 finds a blank and school 4 the
        // padding, so both stay unticked. A "0" does not tick either. A school whose number does
        // not fit the codes is still listed, unticked.
        if (okul.kodaSigar()) {
            const QChar c = d.kurumKodlari.at(okul.okulNo - 1);
            okul.isaretli = c > u'0' && c <= u'9';
        }
        d.okullar.push_back(okul);
    }
    return d;
}

QString DonemKaydedilmemisMesaji()
{
    return QStringLiteral("İŞLETME KATKI PAYI BORDROSU\n\nDÖNEM AYI KİLİTLENEREK ÇEKİLMEMİŞ.\n\n"
                          "BU YÜZDEN İŞLETME KATKI PAYLARI KAYDEDİLMEMİŞ.\n\n\n\n"
                          "İŞLETME KATKI PAYI BORDROSUNU\n\nDÖNEM AYINI KİLİTLEYEREK ÇEKİNİZ.\n\n");
}

// Collects the workplaces of the given schools, then looks up each one's stored row by name. The
// progress text counts the workplaces collected, so the result can hold fewer rows than the total
// shown.
std::vector<KatkiOdemeSatiri> KatkiOdemeleriniOku(const std::vector<KatkiOkulu>& okullar,
                                                  const KatkiIlerlemesi& ilerleme)
{
    const std::vector<KatkiIsletmesi> isletmeler =
        KatkiIsletmeleriniTopla(okullar, false, ilerleme);
    std::vector<KatkiOdemeSatiri> satirlar;
    const int n = static_cast<int>(isletmeler.size());
    for (int i = 0; i < n; ++i) {
        const KatkiIsletmesi& isletme = isletmeler[static_cast<std::size_t>(i)];
        ilerleme.etiketYaz(QStringLiteral("KATKI PAYI HESAPLANIYOR (%1/%2)").arg(i + 1).arg(n));
        const std::optional<KatkiIsletmeKaydi> kayit =
            IsletmeKaydiOku(kurumDb(), QStringLiteral("IsletmeKatkiPaylari"), isletme.ad);
        // A workplace without a stored row in the month has no payment to show and is left out; it
        // is not an error.
        if (!kayit)
            continue;
        KatkiOdemeSatiri s;
        s.isletme = isletme;
        // The whole row is kept beside the fields copied from it. The fields may be edited in the
        // grid, while this copy stays as read for a later save to compare with.
        s.kayit = *kayit;
        s.ogrenciSayisi = kayit->ogrenciSayisi;
        s.enAzUcret = kayit->enAzUcret;
        s.odenenUcret = kayit->ogrenciyeOdenen;
        s.katkiPayi = kayit->katkiPayi;
        // The names cross here: the record's odenenKatki is the contribution earned by the
        // payment, and katkiPayi above is the one to pay. Their difference is the remaining
        // contribution in OdemeSatiri.
        s.hakedilenKatki = kayit->odenenKatki;
        s.odemeYapildi = kayit->odemeYapildi;
        s.kurumKodlari = kayit->kurumKodlari;
        satirlar.push_back(s);
        ilerleme.nefes();
    }
    return satirlar;
}

// The order must match the cells of OdemeSatiri. OdemeBankaListesiSatiri and the payment payroll
// report also pick cells by position, so a column put in or moved here has to be followed in all
// three.
QStringList OdemeBasliklari()
{
    return {QString(),
            QStringLiteral("İşletme Adı"),
            QStringLiteral("SGK Sicil Numarası"),
            QStringLiteral("Banka Adı Ve Şubesi"),
            QStringLiteral("Banka IBAN Numarası"),
            QStringLiteral("Per. Say."),
            QStringLiteral("Öğr. Say."),
            QStringLiteral("Ödenmesi Gereken En Az Tutar"),
            QStringLiteral("İşletmenin Öğrenciye Ödediği Tutar"),
            QStringLiteral("İşletmeye Ödenecek Devlet Katkısı"),
            QStringLiteral("İşletmenin Hakettiği Devlet Katkısı"),
            QStringLiteral("Kalan Devlet Katkısı"),
            QStringLiteral("Ok"),
            QStringLiteral("Vergi Sicil No"),
            QStringLiteral("Agi Hariç Ücret Veriyor"),
            QStringLiteral("Kurum Kodları")};
}

// Builds the cells in the order of OdemeBasliklari. The first cell is the tick, starting at "0",
// and the cell under "Agi Hariç Ücret Veriyor" is left empty. The remaining contribution is not
// stored but worked out here: 1500.00 to pay and 1200.50 earned leave 299.50, rounded again
// because a difference of doubles may carry a stray fraction.
QStringList OdemeSatiri(const KatkiOdemeSatiri& s)
{
    const KatkiIsletmesi& i = s.isletme;
    return {QStringLiteral("0"),
            i.ad,
            i.sgkNo,
            i.bankaMetni,
            i.iban,
            QString::number(i.personelSayisi),
            QString::number(s.ogrenciSayisi),
            KatkiTutarMetni(s.enAzUcret),
            KatkiTutarMetni(s.odenenUcret),
            KatkiTutarMetni(s.katkiPayi),
            KatkiTutarMetni(s.hakedilenKatki),
            KatkiTutarMetni(IkiHaneYuvarla(s.katkiPayi - s.hakedilenKatki)),
            QString::number(s.odemeYapildi),
            i.vergiNo,
            QString(),
            s.kurumKodlari};
}

// Maps a grid row to the bank list's layout. The first seven cells, from the tick to the student
// count, keep their places; the tax number moves from index 13 to 9 and the earned contribution
// from index 10 to 13. The other cells stay empty. value() gives an empty text for a missing cell,
// so a short row is accepted.
QStringList OdemeBankaListesiSatiri(const QStringList& odemeSatiri)
{
    QStringList h(kIsletmeKolonSayisi);
    for (int kolon = 1; kolon <= 7; ++kolon)
        h[kolon - 1] = odemeSatiri.value(kolon - 1);
    h[9] = odemeSatiri.value(13);
    h[13] = odemeSatiri.value(10);
    return h;
}

// The boundary lies between 19 and 20: 19 staff take the small workplaces' rates, 20 the large
// ones'. The session's month index picks the entry in the tables, so the working month must be set
// before the call.
KatkiOranlari OdemeOranlari(qint64 personelSayisi)
{
    const DonemAyTablosu& t = donemAyTablosu();
    const int sira = oturum().gIslemAySirasi;
    if (personelSayisi > 19)
        return {t.gBuyukIsletmeDevletKatkisiOrani1[sira], t.gBuyukIsletmeDevletKatkisiOrani2[sira]};
    return {t.gKucukIsletmeDevletKatkisiOrani1[sira], t.gKucukIsletmeDevletKatkisiOrani2[sira]};
}

// The multiplication comes first and is done in double, so the whole-number rates lose nothing:
// 1000 paid at rates 2 and 3 gives 2000 / 3 = 666.67. Dividing the rates first would be an integer
// division and give 0.
std::optional<double> HakedilenKatki(double odenenUcret, const KatkiOranlari& oranlar)
{
    if (oranlar.payda == 0)
        return std::nullopt;
    // Rounded once, straight to cents: taking the product to four decimals first would carry
    // a product just below half a kuruş up to it (1000.00497 → 1000.0050 → 1000.01).
    return OndalikYuvarla(odenenUcret * oranlar.pay / oranlar.payda, 2);
}

// A missing snapshot decides the answer before anlik is read. The amounts are compared through
// AyniKurus rather than by ==, the payment mark exactly.
bool OdemeKaydi::degisti() const
{
    return !anlik || !AyniKurus(odenenUcret, anlik->ogrenciyeOdenen) ||
           !AyniKurus(hakedilenKatki, anlik->odenenKatki) || odemeYapildi != anlik->odemeYapildi;
}

namespace {

// Marks the result as a conflict and gives it the message built from the differences and the
// changes that were not made. The caller can so tell it from a refusal or a failure, which return
// an empty result.
KatkiKaydiSonucu cakisma(const BirlesmeOzeti& ozet)
{
    KatkiKaydiSonucu s;
    s.cakisti = true;
    s.mesaj = KatkiCakismaMesaji(ozet);
    return s;
}

} // namespace

// Works in two steps inside one transaction: first every comparison, gathered in ozet, then the
// writes. A conflict in one row therefore stops them all, and the message can list every
// difference at once rather than the first.
KatkiKaydiSonucu OdemeleriKaydet(const std::vector<OdemeKaydi>& odemeler, bool kilitle,
                                 const std::optional<KatkiKilidi>& kilit)
{
    if (!YazmaHakkiKontrol())
        return {};
    KatkiKaydiSonucu sonuc;
    try {
        db::Database& kurum = kurumDb();
        db::Transaction islem(kurum);
        BirlesmeOzeti ozet;
        // Holds pointers into odemeler, which stays unchanged for the whole call.
        std::vector<const OdemeKaydi*> yazilacak;
        for (const OdemeKaydi& o : odemeler) {
            const bool degisti = o.degisti();
            // Locked, the month keeps the payments as printed: each row shown must be stored so.
            if (o.anlik && (degisti || kilitle))
                IsletmeFarklariniEkle(
                    ozet, o.isletmeAdi,
                    IsletmeKaydiOku(kurum, QStringLiteral("IsletmeKatkiPaylari"), o.isletmeAdi),
                    *o.anlik);
            if (!degisti)
                continue;
            ozet.degisiklikler << DegisiklikSatiri(
                o.isletmeAdi + QStringLiteral(", İşletmenin Öğrenciye Ödediği Tutar"),
                KatkiTutarMetni(o.odenenUcret));
            yazilacak.push_back(&o);
        }
        // The lock row matters only when something will be written. A save with nothing changed
        // and no locking asked skips the comparison and still succeeds.
        if (kilit && (kilitle || !yazilacak.empty())) {
            KilitFarklariniEkle(ozet,
                                KatkiKilidiOku(kurum, QStringLiteral("KatkiPaylariKurumlari")),
                                *kilit, TumKilit);
            if (kilitle)
                ozet.degisiklikler
                    << DegisiklikSatiri(KatkiAyiAdi() + QStringLiteral(" ödemelerin kilidi"),
                                        QStringLiteral("kilitli"));
        }
        // Nothing has been written up to here, and the return leaves the transaction without a
        // commit.
        if (ozet.cakisti())
            return cakisma(ozet);
        // The values are bound in the order of the placeholders: the three payment fields, then
        // year and month, then the workplace name. Both amounts are rounded to cents before they
        // are stored.
        for (const OdemeKaydi* o : yazilacak)
            kurum.execute(QStringLiteral("UPDATE IsletmeKatkiPaylari SET OgrenciyeOdenenUcret = ?, "
                                         "OdenenKatkiPayi = ?, OdemeYapildi = ? WHERE ") +
                              kAyKosulu + QStringLiteral(" AND IsletmeAdi = ?"),
                          QVariantList{IkiHaneYuvarla(o->odenenUcret),
                                       IkiHaneYuvarla(o->hakedilenKatki), o->odemeYapildi} +
                              ay() + QVariantList{o->isletmeAdi});
        // Locked before the commit, so the payments and the lock take effect together. When the
        // lock row is missing, the throw drops the payments too.
        if (kilitle)
            odemeKilidiYaz(kurum, true);
        islem.commit();
    } catch (const db::Error& e) {
        hataGoster(kilitle ? QStringLiteral("ÖDEMELER KAYDEDİLEMEDİ, DÖNEM KİLİTLENMEDİ.")
                           : QStringLiteral("ÖDEMELER KAYDEDİLEMEDİ."),
                   e);
        return {};
    }
    sonuc.tamam = true;
    return sonuc;
}

// Asks before the transaction is opened, so none is held while the user decides. The lock row is
// compared after the answer and shows a change made while the question stood open.
KatkiKaydiSonucu OdemeKilidiniAc(const std::optional<KatkiKilidi>& kilit)
{
    if (!YazmaHakkiKontrol())
        return {};
    if (ui::messageBox(QStringLiteral("ÖDEMELER İÇİN DÖNEMİN KİLİTİ AÇILACAKTIR.\n\n"
                                      "DEVAM EDİLSİN Mİ ?\n\n"),
                       ui::Buttons::YesNoCancel, ui::Icon::Question,
                       QStringLiteral("DİKKAT")) != ui::Answer::Yes)
        return {};
    KatkiKaydiSonucu sonuc;
    try {
        db::Database& kurum = kurumDb();
        db::Transaction islem(kurum);
        // Without the lock row from the window there is nothing to compare, and the lock is opened
        // as it stands.
        if (kilit) {
            BirlesmeOzeti ozet;
            KilitFarklariniEkle(ozet,
                                KatkiKilidiOku(kurum, QStringLiteral("KatkiPaylariKurumlari")),
                                *kilit, TumKilit);
            if (ozet.cakisti()) {
                ozet.degisiklikler << DegisiklikSatiri(
                    KatkiAyiAdi() + QStringLiteral(" ödemelerin kilidi"), QStringLiteral("açık"));
                return cakisma(ozet);
            }
        }
        odemeKilidiYaz(kurum, false);
        islem.commit();
    } catch (const db::Error& e) {
        hataGoster(QStringLiteral("ÖDEMELER İÇİN DÖNEMİN KİLİTİ AÇILAMADI."), e);
        return {};
    }
    sonuc.tamam = true;
    return sonuc;
}

// Goes through the schools named by the codes, in the order KurumKodlariOkullari gives them.
// ogrenciDb() and the session's school name are read after OkulaGec, as both belong to the school
// just switched to; read before the loop, they would give every pass the same school.
OdemeOgrencileri OdemeOgrencileriniOku(const QString& isletmeAdi, const QString& kurumKodlari)
{
    OdemeOgrencileri sonuc;
    OkulGecisi gecis;
    for (int okulNo : KurumKodlariOkullari(kurumKodlari)) {
        if (!gecis.OkulaGec(QString::number(okulNo)))
            continue;
        // Each school's students under that school's own name.
        for (KatkiOgrenciSatiri& o :
             OkulunKatkiOgrencileri(ogrenciDb(), okulNo, oturum().gOkulAdi, isletmeAdi, 0)) {
            // Rounded after each addition, so the small errors of binary fractions do not build up
            // over a long list.
            sonuc.ucretToplami = IkiHaneYuvarla(sonuc.ucretToplami + o.ucret);
            sonuc.katkiToplami = IkiHaneYuvarla(sonuc.katkiToplami + o.katki);
            sonuc.ogrenciler.push_back(std::move(o));
        }
    }
    return sonuc;
}

} // namespace nuvri
